#pragma once
/// The print tags: which members, components and projects the project report prints the code of when it prints
/// tagged code only. The table is the truth; the tree shows it by making the tagged nodes bold, and after every
/// change of the table or of the tree the marks are made to follow it again, so a branch that is rebuilt shows its
/// tags and a node that is bold for its own reason (the start-up project) keeps its weight when its tag goes.

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "platform/controls/tree_model.h"

namespace ide {
class Vbe;
}

namespace printing {

/// The component or member field of a row that stands for all of them.
inline const QString kAllItems = QStringLiteral("%ALL%");

struct TagRow {
  QString project;
  QString component;
  QString member;
  friend bool operator==(const TagRow&, const TagRow&) = default;
};

class PrintTagTable {
 public:
  /// A member is tagged by a row of its project that names all components, or its component and either all
  /// members or its own name. Names compare exactly.
  bool IsTagged(const QString& project, const QString& component, const QString& member) const;
  bool Contains(const TagRow& row) const;
  /// Adds a row unless an equal one is there; true when it was added.
  bool Add(const TagRow& row);
  /// Removes the equal row; true when there was one.
  bool Remove(const TagRow& row);
  /// Adds the row when it is not there and removes it when it is; true when it is there afterwards.
  bool Toggle(const TagRow& row);
  void Clear() { rows_.clear(); }
  const std::vector<TagRow>& Rows() const { return rows_; }
  bool IsEmpty() const { return rows_.empty(); }

 private:
  std::vector<TagRow> rows_;
};

/// The five commands on the tags, and the marks in the tree.
class PrintTags : public QObject {
  Q_OBJECT
 public:
  explicit PrintTags(controls::TreeModel& nodes, QObject* parent = nullptr);

  const PrintTagTable& Table() const { return table_; }

  /// Tag Method: the member that a member or accessor node names. False (and no change) for any other node.
  bool ToggleMethod(const controls::NodeHandle& node);
  /// Tag All in Folder: every member below a folder node, or below the folder that holds a member node. The folder
  /// is checked by it and unchecked by it again: checking tags every member (those tagged already stay so),
  /// unchecking takes every member's tag away.
  bool ToggleFolder(const controls::NodeHandle& node);
  /// Tag All in Component: the component of a component node or of any node below it.
  bool ToggleComponent(const controls::NodeHandle& node);
  /// Tag All in Project: the project of a project node or of any node below it.
  bool ToggleProject(const controls::NodeHandle& node);
  /// Clear All Tags.
  void ClearAll();
  /// Clears every tag whenever the IDE removes a project.
  void FollowProjects(ide::Vbe& vbe);

  /// Whether the tags' commands apply to a node, for enabling them.
  bool CanTagMethod(const controls::NodeHandle& node) const;
  bool CanTagFolder(const controls::NodeHandle& node) const;
  bool CanTagComponent(const controls::NodeHandle& node) const;
  bool CanTagProject(const controls::NodeHandle& node) const;

  /// Whether the table tags what the node stands for: a member, a component (all its members) or a project (all its
  /// components); a folder is tagged while Tag All in Folder has it checked.
  bool IsTagged(const controls::NodeHandle& node) const;
  /// Makes the marks of the whole tree follow the table. Runs by itself after the tree changes.
  void ShowTaggedNodes();

 private:
  struct Mark {
    controls::NodeHandle node;
    bool own_bold = false;
  };
  struct Item {
    QString project;
    QString component;
    QString member;
  };
  std::optional<Item> MemberOf(const controls::NodeHandle& node) const;
  std::optional<Item> ComponentOf(const controls::NodeHandle& node) const;
  std::optional<Item> ProjectOf(const controls::NodeHandle& node) const;
  controls::NodeHandle FolderOf(const controls::NodeHandle& node) const;
  std::vector<Item> MembersBelow(const controls::NodeHandle& folder) const;
  void Changed();
  void Schedule();

  controls::TreeModel& nodes_;
  PrintTagTable table_;
  /// The nodes made bold for a tag, by key, with the weight they had of their own.
  QHash<QString, Mark> marks_;
  /// The folders that Tag All in Folder checked; a folder that leaves the tree is unchecked with it.
  std::vector<controls::NodeHandle> checked_folders_;
  bool scheduled_ = false;
  bool marking_ = false;
};

}  // namespace printing
