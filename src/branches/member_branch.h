#pragma once
/// The member branch of one code module as nodes: its procedures, property accessors, variables, events and
/// constants, in member-kind and handler-type folders as the options ask, sorted or in the module's order, followed
/// by its Enum and Type blocks. Every member the module declares appears once (each accessor of a property once).

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "branches/classification.h"
#include "branches/node_spec.h"

namespace branches {

/// The display options that shape the branch, by what they do.
struct MemberBranchOptions {
  bool constants = true;
  bool constant_values = false;
  bool events = true;
  bool folder_icons = false;
  bool local_variables = false;  // methods and accessors get a placeholder for their local variables
  bool member_folders = false;
  bool method_parameters = false;  // declarations in the texts, images and handler folders by kind
  bool methods = true;
  bool properties = true;
  bool sorted = false;
  bool variables = true;
  bool variable_types = false;
  bool enums = true;
  bool types = true;
  /// Which member-kind folders are used, by their number 1 to 7 (index 0 unused).
  std::array<bool, 8> member_folder_used{false, true, true, true, true, true, true, true};
  bool method_categories = false;  // the handler-type folders
  bool empty_folders = false;
  /// Called once for each member node made and after each stage of the build, for the progress bar; may be empty.
  std::function<void()> step;
};

struct MemberBranch {
  std::vector<NodeSpec> nodes;
  /// The member counter after the branch: keys stay unique until the tree is filled again.
  int next_counter = 0;
};

/// The branch below `parent_key`. Tags are the parent's tag, "%" and the member's name (with the object's name and
/// "@" before it when one is given); member keys are a kind prefix, "MB" and the counter, from `first_counter`.
MemberBranch BuildMemberBranch(const QString& parent_key, const QString& parent_tag, const QString& object_name,
                               const ModuleCode& code, const ComponentContext& context,
                               const MemberBranchOptions& options, int first_counter);

/// The captions of the member-kind folders 0 to 7 and of the handler-type folders 1 to 8.
QString MemberFolderCaption(MemberFolder folder);
QString HandlerFolderCaption(HandlerFolder folder);

}  // namespace branches
