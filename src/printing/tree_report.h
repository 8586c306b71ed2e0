#pragma once
/// The tree report: the main tree as it stands, one line a node, indented by a tab a level. Which part is printed
/// follows the Reports page: every root the options show, the branch of the selected node's root, or the selected
/// node's own branch. A branch that was never opened shows as its own node only: its placeholder is no node of the
/// report, told apart by its kind, so a real node of any name is listed.

#include <QString>

#include "core/options.h"
#include "platform/controls/tree_model.h"

namespace printing {

enum class ReportDepth : int { All = 0, Main = 1, Current = 2 };

/// The lines of every node below `node` (not the node itself), its children without indent.
QString TreeBranchText(const controls::TreeModel& nodes, const controls::NodeHandle& node);

/// The report's text; none when nothing is to be reported (Report Current without a selection, a depth that is not
/// one of the three).
std::optional<QString> TreeReportText(const controls::TreeModel& nodes, int depth, const core::OptionFlags& options);

}  // namespace printing
