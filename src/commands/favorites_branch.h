#pragma once
/// A project's Favorites folder in the main tree and the commands on it: adding a node, loading the project's
/// favourites file into the folder when it opens, and Clear, Delete, Refresh, Load and Save As. Every failure to
/// read or write the file is told; the folder always shows what the file holds.

#include <QString>

#include "commands/favorites_file.h"
#include "platform/controls/tree_model.h"

namespace core {
class Connect;
}
namespace tree {
class MainTree;
}
namespace ide {
class Project;
}

namespace commands {

class FavoritesBranch {
 public:
  /// Registers the folder's builder with the tree.
  FavoritesBranch(core::Connect& connect, tree::MainTree& tree);

  /// The folder a command on `node` works on: the folder itself, an entry's folder, or a project's folder; empty for
  /// any other node.
  controls::NodeHandle FolderOf(const controls::NodeHandle& node) const;
  /// Fills the folder from the project's file, sorted by text, and counts it in the caption.
  void Load(const controls::NodeHandle& folder);
  /// Only counts the project's favourites in the folder's caption, as a folder that is not open yet shows them. A
  /// file that is not this project's counts none; it is told when the folder opens.
  void Count(const controls::NodeHandle& folder);
  /// Adds the node to its project's favourites.
  void Add(const controls::NodeHandle& node);
  void Clear(const controls::NodeHandle& node);
  /// Takes the entry out of the file, and no other line.
  void Delete(const controls::NodeHandle& entry);
  void Refresh(const controls::NodeHandle& node) { Load(FolderOf(node)); }
  /// Asks for a file and merges it into the project's favourites.
  void LoadFrom(const controls::NodeHandle& node);
  /// Asks for a file and appends the project's favourites to it.
  void SaveAs(const controls::NodeHandle& node);

 private:
  ide::Project* ProjectOf(const controls::NodeHandle& node) const;
  /// A key that no node of the tree has.
  QString NextKey();
  void Tell(const QString& text, const QString& title, bool failure = true) const;

  core::Connect& connect_;
  tree::MainTree& tree_;
  int next_key_ = 0;
};

}  // namespace commands
