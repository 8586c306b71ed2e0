#pragma once
/// Which popup a node of the main tree shows, and how its items are set for that node: what is shown, enabled and
/// checked and what the node-dependent captions read. A rule from the node's facts to a plan; the menus apply it.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "commands/menu_tables.h"
#include "core/settings.h"
#include "platform/ide/kinds.h"

namespace commands {

enum class PopupKind : int {
  None = 0,
  Main = 1,
  Method = 2,
  Addin = 3,
  Windows = 4,
  TreeView = 5,
  Favorites = 6,
  Tasks = 7
};

/// What the rules read of a node: its kind and where it stands. Kinds are the tree's own (`tree::NodeKind`) and those
/// the branches and tasks add, as the node carries them.
struct NodeFacts {
  int kind = 0;
  int parent_kind = 0;
  /// The node itself, or for a line that only tells something (an information line, a detail, a placeholder) the
  /// nearest node above it that is none: the lines take the popup of what they tell about.
  int owner_kind = 0;
  /// A member node that names a method (a procedure or an external declaration) of its module.
  bool is_method = false;
  /// A component: the name its file goes by (the file's name, or the component's while it is unsaved) and the IDE's
  /// type; empty and -1 for any other node.
  QString component_name;
  int component_type = -1;
  /// A favourites folder: its number of children, 0 when the only one says there are none. A favourite entry: the
  /// number of its parent's children.
  int favorites_count = 0;
  bool use_member_folders = false;
  bool method_categories = false;
  /// Option 52 and a connected source-control add-in.
  bool source_control = false;
};

/// One item's settings for this node; what is not given keeps its state.
struct ItemState {
  Menu menu;
  int index;
  std::optional<bool> visible;
  std::optional<bool> enabled;
  std::optional<QString> caption;
};

struct PopupPlan {
  PopupKind kind = PopupKind::None;
  std::vector<ItemState> items;
  /// Commands from this popup act on the node's procedure (an event of a control).
  bool object_procedure = false;

  /// The last setting made for the item, merged; empty fields were never set.
  ItemState StateOf(Menu menu, int index) const;
};

/// The node-dependent items of every popup, hidden, with "Set as Startup" hidden and Remove enabled: the state that
/// every request starts from.
std::vector<ItemState> ResetStates();
/// The plan for a node: the reset states first, then the node's own changes.
PopupPlan PlanPopup(const NodeFacts& node);
/// The menu that shows for a kind.
Menu MenuOf(PopupKind kind);

/// The favourites in menu order: used slots by title, without regard to case, then the empty ones.
std::array<core::SnipRef, core::kSnipSlotCount> SortedFavorites(
    const std::array<core::SnipRef, core::kSnipSlotCount>& snips);
/// The caption of a used slot: "&", its number and its title; empty for an empty slot.
QString SnipCaption(int slot, const core::SnipRef& snip);

/// What the Add menu allows for a project of the IDE's type that does or does not hold an MDI form already.
struct AddAllowance {
  bool mdi_form = false;
  bool user_document = false;
};
AddAllowance AllowedAdds(ide::ProjectType type, bool has_mdi_form);

}  // namespace commands
