#pragma once
/// What the tree reads of the add-in's settings: the display options by number and the intervals of its timers.
/// The owner of the settings lends the tree one of these; the tree never changes it.

#include <bitset>

namespace tree {

/// The display and behaviour options that the tree reads, by their stored number.
enum class Option : int {
  AddIns = 0,
  CodePanes = 1,
  ComponentFolders = 2,
  ComponentProperties = 3,
  ContainedControls = 6,
  ActiveXControls = 8,
  SyncProjectEvents = 10,
  SyncComponentEvents = 11,
  SyncReferenceEvents = 12,
  SyncControlEvents = 13,
  UseFolderIcons = 16,
  AutoScrollOnExpand = 28,
  IdeWindows = 31,
  VbIde = 32,
  ComponentProcedures = 36,
  MenuControls = 39,
  Projects = 40,
  GlobalTasks = 53,
  UseIntelliSync = 65,
  ShowProgressBar = 68,
  AutoExpandComponent = 71,
  AutoBackup = 76,
  ProjectTasks = 79,
  ProjectFavorites = 80,
};

inline constexpr int kOptionCount = 84;

struct TreeSettings {
  std::bitset<kOptionCount> options;
  /// Milliseconds between two IntelliSync polls.
  int sync_interval = 1000;
  /// Minutes between two timed backups.
  int auto_backup = 15;

  bool On(Option option) const { return options.test(std::size_t(option)); }
  void Set(Option option, bool on) { options.set(std::size_t(option), on); }
};

}  // namespace tree
