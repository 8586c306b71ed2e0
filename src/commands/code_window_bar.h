#pragma once
/// The add-in's entries on the IDE's "Code Window" bar (the code editor's context menu) and on its "Controls" bar
/// (the designer's): insert, snippets, undo, remove, security, add to library, sort, and Create Control Array.
/// Entries are found again by their tags, so that switching them off and on shows the same entries; a click runs
/// the entry's command from the code window.

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/tool_table.h"

namespace ide {
class CommandBar;
class CommandBarControl;
class Vbe;
}  // namespace ide

namespace commands {

/// What an entry runs besides a tool.
enum class BarCommand : int {
  None = 0,
  FavoriteSnip,  // with the slot, 0 to 9
  RecentSnip,    // with the slot, 0 to 9
  UndoInsert,
  Encrypt,
  Decrypt,
  AddToSnippets,
  AddToHandlers,
  AddToHeaders,
  ControlArray,
};

/// One entry of the bars, in build order.
struct BarEntry {
  /// The tag of the entry's parent popup; empty for the bar itself.
  QString parent;
  QString tag;
  bool popup = false;
  QString caption;
  /// Set when the entry is added; nullopt leaves the platform's default.
  std::optional<bool> begin_group;
  /// The theme icon of a button's face; empty for none.
  QString face;
  /// The tool it runs from the code window, or -1.
  int tool = -1;
  BarCommand command = BarCommand::None;
  int slot = -1;
  /// The caption is set again at every build.
  bool caption_every_build = false;
};

/// Every entry of the "Code Window" bar, in build order.
std::vector<BarEntry> CodeWindowEntries();
inline constexpr char kControlArrayTag[] = "Create Control Array...";

class CodeWindowBar {
 public:
  /// What the entries run, and whether they can.
  struct Hooks {
    /// Runs a tool from the code window.
    std::function<void(int tool)> run_tool;
    std::function<bool(int tool)> tool_enabled;
    std::function<void(BarCommand, int slot)> run;
    std::function<bool(BarCommand)> enabled;
  };
  CodeWindowBar(ide::Vbe& vbe, Hooks hooks);
  ~CodeWindowBar();

  /// Builds or finds the entries and shows them (`show`), or hides them and stops their clicks.
  void SetCodeWindowBar(bool show);
  /// Shows or hides by option 51; while the window is being made or torn down nothing is hidden.
  void Apply(bool use_code_window_menus, bool layout_suspended);
  bool Built() const { return built_; }
  bool Shown() const { return shown_; }
  /// Greys the entries whose commands cannot run yet, and gives the snippet entries their captions: an empty
  /// caption hides one.
  void Refresh(const std::function<QString(BarCommand, int slot)>& snip_caption = {});

  /// The entry of a tag on either bar; null when none.
  ide::CommandBarControl* Find(const QString& tag) const;

 private:
  void Build();
  void Bind(ide::CommandBarControl* control, const BarEntry& entry);
  void Unbind();

  ide::Vbe& vbe_;
  Hooks hooks_;
  std::vector<std::pair<QPointer<ide::CommandBarControl>, BarEntry>> controls_;
  std::vector<QMetaObject::Connection> clicks_;
  bool built_ = false;
  bool shown_ = false;
};

}  // namespace commands
