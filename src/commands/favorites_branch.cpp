#include "commands/favorites_branch.h"

#include <QFileInfo>
#include <algorithm>

#include "core/connect.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "tree/main_tree.h"
#include "tree/node_images.h"
#include "tree/node_key.h"

namespace commands {

using tree::NodeKind;

namespace {

const QString kNoFavorites = QStringLiteral("No Favorites");
const QString kFilter = QStringLiteral("Visual Basic Favorites (*.vbf)|*.vbf");

QString WithExtension(QString name) {
  if (!name.right(4).toUpper().endsWith(QStringLiteral(".VBF"))) name += QStringLiteral(".vbf");
  return name;
}

}  // namespace

FavoritesBranch::FavoritesBranch(core::Connect& connect, tree::MainTree& tree) : connect_(connect), tree_(tree) {
  tree_.Dispatch().Register(NodeKind::Favorites, [this](const controls::NodeHandle& folder) { Load(folder); });
  tree_.Builder().SetFavoritesLoader([this](const controls::NodeHandle& folder) { Count(folder); });
}

void FavoritesBranch::Count(const controls::NodeHandle& folder) {
  if (!folder || tree::KindOf(folder) != NodeKind::Favorites) return;
  ide::Project* project = ProjectOf(folder);
  const QString path = project ? FavoritesPath(*project) : QString();
  const FavoritesRead read = path.isEmpty() ? FavoritesRead{} : ReadFavorites(path, project->Name());
  folder.SetText(tree::texts::Counted(QStringLiteral("Favorites"), read.valid ? read.count : 0));
}

void FavoritesBranch::Tell(const QString& text, const QString& title, bool failure) const {
  connect_.GetPrompts().Tell(text, failure ? controls::Icon::Exclamation : controls::Icon::Information, title);
}

ide::Project* FavoritesBranch::ProjectOf(const controls::NodeHandle& node) const {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (target.project) return target.project.data();
  if (target.component) return target.component->Collection();
  return nullptr;
}

controls::NodeHandle FavoritesBranch::FolderOf(const controls::NodeHandle& node) const {
  if (!node) return {};
  switch (tree::KindOf(node)) {
    case NodeKind::Favorites:
      return node;
    case NodeKind::FavoriteEntry:
      return node.Parent();
    case NodeKind::Project:
      // A project stands for its own folder; its other children are never touched.
      for (controls::NodeHandle child = node.Child(); child; child = child.Next()) {
        if (tree::KindOf(child) == NodeKind::Favorites) return child;
      }
      return {};
    default:
      if (node.Parent() && tree::KindOf(node.Parent()) == NodeKind::Favorites) return node.Parent();
      return {};
  }
}

QString FavoritesBranch::NextKey() {
  // Keys stay unique across every folder and every load.
  QString key;
  do {
    key = QStringLiteral("FAV") + QString::number(next_key_++);
  } while (tree_.Nodes().Find(key));
  return key;
}

void FavoritesBranch::Load(const controls::NodeHandle& folder) {
  if (!folder || tree::KindOf(folder) != NodeKind::Favorites) return;
  ide::Project* project = ProjectOf(folder);
  if (!project) return;
  const QString path = FavoritesPath(*project);
  const FavoritesRead read = path.isEmpty() ? FavoritesRead{} : ReadFavorites(path, project->Name());
  if (read.opened && !read.valid) {
    Tell(QStringLiteral("This is not a valid Visual Basic Favorites 2.0 File\n") + read.first_line,
         QStringLiteral("Load Favorites"));
    return;
  }
  controls::TreeModel& nodes = tree_.Nodes();
  for (const controls::NodeHandle& child : nodes.ChildrenOf(folder)) nodes.Remove(child);
  std::vector<Favorite> entries = read.entries;
  std::stable_sort(entries.begin(), entries.end(), [](const Favorite& a, const Favorite& b) {
    const int by_text = a.text.compare(b.text, Qt::CaseInsensitive);
    return by_text != 0 ? by_text < 0 : a.tag.compare(b.tag, Qt::CaseInsensitive) < 0;
  });
  tree::NodeTarget target;
  target.project = project;
  for (const Favorite& favorite : entries) {
    const controls::NodeHandle entry =
        nodes.Add(folder, controls::Relationship::Child, NextKey(), favorite.text, favorite.image);
    entry.SetTag(favorite.tag);
    entry.SetKind(int(NodeKind::FavoriteEntry));
    // The entry stands for the accessor it leads to; its code is named by its tag.
    target.accessor = FavoriteAccessor(favorite);
    tree::SetTarget(entry, target);
  }
  if (entries.empty()) {
    const controls::NodeHandle marker =
        nodes.Add(folder, controls::Relationship::Child, tree::keys::Placeholder(folder.Key()), kNoFavorites,
                  int(tree::Image::Favorites));
    marker.SetKind(int(NodeKind::Information));
  }
  folder.SetText(tree::texts::Counted(QStringLiteral("Favorites"), read.count));
}

void FavoritesBranch::Add(const controls::NodeHandle& node) {
  if (!node) return;
  ide::Project* project = ProjectOf(node);
  if (!project) return;
  if (!project->Saved()) {
    Tell(QStringLiteral("You must save this project before you can create favorites for it"),
         QStringLiteral("Add To Project Favorites"), false);
    return;
  }
  FavoritesStore store(FavoritesPath(*project), project->Name());
  const QString why = store.Add({node.Image(), node.Tag(), node.Text()});
  if (!why.isEmpty()) return Tell(why, QStringLiteral("Add To Project Favorites"));
  // The folder shows the file again, so that the "No Favorites" line goes with the first entry.
  for (controls::NodeHandle project_node = node; project_node; project_node = project_node.Parent()) {
    if (tree::KindOf(project_node) == NodeKind::Project && ProjectOf(project_node) == project) {
      if (const controls::NodeHandle folder = FolderOf(project_node)) Load(folder);
      return;
    }
  }
}

void FavoritesBranch::Clear(const controls::NodeHandle& node) {
  const controls::NodeHandle folder = FolderOf(node);
  ide::Project* project = folder ? ProjectOf(folder) : nullptr;
  if (!project || !project->Saved()) return;
  const QString why = FavoritesStore(FavoritesPath(*project), project->Name()).Clear();
  if (!why.isEmpty()) Tell(why, QStringLiteral("Clear Favorites"));
  Load(folder);
}

void FavoritesBranch::Delete(const controls::NodeHandle& entry) {
  if (!entry || tree::KindOf(entry) != NodeKind::FavoriteEntry) return;
  const controls::NodeHandle folder = entry.Parent();
  ide::Project* project = ProjectOf(entry);
  if (!project || !project->Saved()) return;
  const QString why =
      FavoritesStore(FavoritesPath(*project), project->Name()).Remove({entry.Image(), entry.Tag(), entry.Text()});
  if (!why.isEmpty()) Tell(why, QStringLiteral("Delete Favorite"));
  Load(folder);
}

void FavoritesBranch::LoadFrom(const controls::NodeHandle& node) {
  const controls::NodeHandle folder = FolderOf(node);
  ide::Project* project = folder ? ProjectOf(folder) : nullptr;
  if (!project || !project->Saved()) return;
  controls::FileQuestion question;
  question.title = QStringLiteral("Load Favorites");
  question.filter = kFilter;
  question.initial_folder = project->Folder();
  const QString chosen = connect_.GetPrompts().OpenFile(question);
  if (chosen.isEmpty()) return;
  const QString source = WithExtension(chosen);
  const QString own = FavoritesPath(*project);
  // The project's own file is refused under the title of the command that writes favourites files.
  if (SameFile(source, own)) {
    return Tell(QStringLiteral("This favorites file is being used by this project. Please select another name"),
                QStringLiteral("Save Favorites"));
  }
  int count = 0;
  for (const controls::NodeHandle& child : tree_.Nodes().ChildrenOf(folder)) {
    if (tree::KindOf(child) == NodeKind::FavoriteEntry) ++count;
  }
  const QString why = FavoritesStore(own, project->Name()).Merge(source);
  if (!why.isEmpty()) return Tell(why, QStringLiteral("Load Favorites"));
  // The count is what the folder held and every entry line of the file loaded, also one that names no text.
  count += ReadFavorites(source, project->Name()).count;
  Load(folder);
  folder.SetText(tree::texts::Counted(QStringLiteral("Favorites"), count));
}

void FavoritesBranch::SaveAs(const controls::NodeHandle& node) {
  const controls::NodeHandle folder = FolderOf(node);
  ide::Project* project = folder ? ProjectOf(folder) : nullptr;
  if (!project || !project->Saved()) return;
  controls::FileQuestion question;
  question.title = QStringLiteral("Save Favorites");
  question.filter = kFilter;
  question.initial_folder = project->Folder();
  const QString chosen = connect_.GetPrompts().SaveFile(question);
  if (chosen.isEmpty()) return;
  const QString why = FavoritesStore(FavoritesPath(*project), project->Name()).SaveAs(WithExtension(chosen));
  if (!why.isEmpty()) Tell(why, QStringLiteral("Save Favorites"));
}

}  // namespace commands
