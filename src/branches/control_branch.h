#pragma once
/// The nodes of a controls branch: one per control with its text, key and picture, gathered under one node per
/// control array when asked, sorted by text when asked, each with its Contained Controls, Properties and Procedures
/// children and four lines about the control.

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "branches/node_spec.h"
#include "platform/ide/designer.h"

namespace branches {

/// What a control node shows of a designer control.
struct ControlValues {
  QString name;
  int index = -1;  // the element of a control array; -1 for a single control
  QString class_name;
  QString prog_id;
  std::optional<QString> text;     // the Text of a TextBox
  std::optional<QString> caption;  // the Caption of a control that has one
  int contained = 0;
  int property_count = 0;
  QString type_text;  // "Lightweight", "Standard", "Container" or "Unknown"
};
ControlValues ControlValuesOf(const ide::Control& control);
QString ControlTypeText(ide::ControlType type);

/// "Command1(2) - [OK]", "Text1 - [Text1]", "Timer1 - Timer".
QString ControlNodeText(const ControlValues& control);

/// Where the branch stands: 1 the flat branch below Controls, 2 a Contained Controls branch.
enum class ControlBranchMode : int { Flat = 1, Contained = 2 };

struct ControlBranchOptions {
  bool array_folders = false;
  bool sorted = false;
  bool control_properties = false;
  bool component_procedures = false;
  bool folder_icons = false;
};

struct ControlBranch {
  std::vector<NodeSpec> nodes;
  int next_counter = 0;
  /// For each control node's key, the position of its control in the list given.
  QHash<QString, int> control_of_key;
};

/// The branch below the node `branch_key` (tagged `tag`, project ";" component). Control keys are the parent's key,
/// "AC" and the counter from `first_counter`; array nodes are the branch key, "CAX" and their number. `image_of`
/// gives a control class's picture.
ControlBranch ControlBranchNodes(const QString& branch_key, const QString& tag,
                                 const std::vector<ControlValues>& controls, ControlBranchMode mode,
                                 const ControlBranchOptions& options, int first_counter,
                                 const std::function<int(const ControlValues&)>& image_of);

}  // namespace branches
