#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "commands/commands_fixture.h"
#include "commands/favorites_branch.h"
#include "commands/favorites_file.h"
#include "commands/menu_tables.h"
#include "commands/popup_menus.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"
#include "tree/node_key.h"

namespace commands_test {
namespace {

using commands::Favorite;
using core::Tool;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(FavoritesFile, LinesAndTheirParts) {
  EXPECT_EQ(commands::FavoriteLine({6, "Shop%Module1@DoIt", "DoIt"}), "6@&Shop%Module1@DoIt#^DoIt");
  EXPECT_EQ(commands::ParseFavoriteLine("6@&Shop%Module1@DoIt#^DoIt"), (Favorite{6, "Shop%Module1@DoIt", "DoIt"}));
  EXPECT_EQ(commands::ParseFavoriteLine("6@&a#^b#^c"), (Favorite{6, "a", "b#^c"}));
  EXPECT_FALSE(commands::ParseFavoriteLine("no separators").has_value());
  EXPECT_FALSE(commands::ParseFavoriteLine("6@&tag only").has_value());
}

TEST(FavoritesFile, ATagNamesItsCodeOrATask) {
  using commands::FavoriteTarget;
  const std::pair<const char*, FavoriteTarget> cases[] = {
      {"Shop%Module1@DoIt", {std::nullopt, "Shop", "Module1", "DoIt"}},
      {"Shop;Module1%DoIt", {std::nullopt, "Shop", "Module1", "DoIt"}},
      // No "@": the component, whose name may hold a "%" of its own.
      {"Shop%Module1", {std::nullopt, "Shop", "Module1", ""}},
      {"Shop%Mod%1", {std::nullopt, "Shop", "Mod%1", ""}},
      {"42", {QStringLiteral("42"), "", "", ""}},
      {"", {QString(), "", "", ""}},
  };
  for (const auto& [tag, expected] : cases) EXPECT_EQ(commands::FavoriteTargetOf(tag), expected) << tag;
}

class FavoritesTest : public SampleCommands {
 protected:
  void SetUp() override {
    SampleCommands::SetUp();
    till_ = &vbe_.ProjectNamed(QStringLiteral("Till"));
    path_ = QDir(folder_).filePath(QStringLiteral("till/Till.vbf"));
    folder_key_ = tree::keys::Favorites(QStringLiteral("P3"));
  }
  controls::NodeHandle Folder() { return NodeByKey(folder_key_); }
  QStringList Texts(const controls::NodeHandle& folder) {
    QStringList texts;
    for (const controls::NodeHandle& child : tree_->Nodes().ChildrenOf(folder)) texts << child.Text();
    return texts;
  }

  ide::Project* till_ = nullptr;
  QString path_;
  QString folder_key_;
};

TEST_F(FavoritesTest, TheFileLivesBesideTheProjectAndUnsavedProjectsHaveNone) {
  EXPECT_EQ(commands::FavoritesPath(*till_), path_);
  ide::Project* fresh = vbe_.NewProject(ide::ProjectType::Exe);
  EXPECT_TRUE(commands::FavoritesPath(*fresh).isEmpty());
}

TEST_F(FavoritesTest, AddingWritesTheHeaderAndALineAndTheFolderShowsIt) {
  const controls::NodeHandle form = ComponentNode(QStringLiteral("frmMain"));
  tree_->Nodes().SetSelectedItem(form);
  commands_->RunTool(int(Tool::AddToFavorites));
  EXPECT_EQ(Read(path_), "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n" +
                             commands::FavoriteLine({form.Image(), form.Tag(), form.Text()}).toLocal8Bit() + "\r\n");
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (1)"));
  EXPECT_EQ(Texts(Folder()), QStringList{form.Text()});
}

TEST_F(FavoritesTest, LoadingSortsCountsAndKeepsWhatItCannotRead) {
  Write(path_,
        "Orvane Plexwork 1.0 / Visual Basic Favorites - Till\r\n"
        "6@&Till;modMain@Zeta#^Zeta\r\n"
        "garbage without separators\r\n"
        "5@&Till;frmMain\r\n"
        "6@&Till;modMain@alpha#^alpha\r\n");
  const controls::NodeHandle folder = Folder();
  folder.SetExpanded(true);
  EXPECT_EQ(Texts(folder), (QStringList{"alpha", "Zeta"}));
  EXPECT_EQ(folder.Text(), QStringLiteral("Favorites (3)"));

  // Deleting one entry takes out its line alone; the unreadable lines stay as they were.
  const controls::NodeHandle alpha = folder.Child();
  tree_->Nodes().SetSelectedItem(alpha);
  commands_->RunTool(int(Tool::DeleteFavorite));
  EXPECT_EQ(Read(path_),
            "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n"
            "6@&Till;modMain@Zeta#^Zeta\r\n"
            "garbage without separators\r\n"
            "5@&Till;frmMain\r\n");
  EXPECT_EQ(Texts(Folder()), QStringList{"Zeta"});
}

TEST_F(FavoritesTest, TheFolderPopupCountsEntriesWhateverTheyAreCalled) {
  // Entries named like the folder's own "No Favorites" line and its placeholder are favourites all the same.
  Write(path_,
        "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n"
        "6@&Till;modMain@Zeta#^No Favorites\r\n"
        "6@&Till;modMain@alpha#^Expander\r\n");
  const controls::NodeHandle folder = Folder();
  folder.SetExpanded(true);
  ASSERT_EQ(Texts(folder), (QStringList{"Expander", "No Favorites"}));
  for (const controls::NodeHandle& node : {folder, folder.Child()}) {
    ASSERT_EQ(commands_->PreparePopup(node), commands::PopupKind::Favorites);
    for (int index :
         {commands::favorites_item::kClear, commands::favorites_item::kRefresh, commands::favorites_item::kSaveAs}) {
      EXPECT_TRUE(commands_->Menus().Action(commands::Menu::Favorites, index)->isEnabled()) << index;
    }
  }
}

TEST_F(FavoritesTest, AClosedFolderCountsTheFileAndTheLastDeleteRemovesIt) {
  Write(path_,
        "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n"
        "6@&Till;modMain@Zeta#^Zeta\r\n"
        "6@&Till;modMain@alpha#^alpha\r\n");
  // A file of another project counts none and asks nothing until its folder opens.
  Write(QDir(folder_).filePath(QStringLiteral("core/ShopCore.vbf")),
        "Orvane Plexwork 2.0 / Visual Basic Favorites - Other\r\n6@&x#^y\r\n");
  tree_->FillTree();
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (2)"));
  EXPECT_FALSE(Folder().Expanded());
  EXPECT_EQ(NodeByKey(tree::keys::Favorites(QStringLiteral("P1"))).Text(), QStringLiteral("Favorites (0)"));
  EXPECT_TRUE(prompts_.Record().empty());

  Folder().SetExpanded(true);
  for (int left = 2; left > 0; --left) {
    tree_->Nodes().SetSelectedItem(Folder().Child());
    commands_->RunTool(int(Tool::DeleteFavorite));
  }
  // With no favourite left the project is as it was before its first: no file, and the folder says so.
  EXPECT_FALSE(QFile::exists(path_));
  EXPECT_EQ(Texts(Folder()), QStringList{"No Favorites"});
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (0)"));
}

TEST_F(FavoritesTest, AFileOfAnotherProjectIsToldAndNeverOverwritten) {
  const QByteArray foreign = "Orvane Plexwork 2.0 / Visual Basic Favorites - Other\r\n6@&x#^y\r\n";
  Write(path_, foreign);
  prompts_.Queue(QStringLiteral("OK"));
  Folder().SetExpanded(true);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Load Favorites"));
  EXPECT_TRUE(prompts_.Record().back().text.contains(QStringLiteral("- Other")));

  prompts_.Queue(QStringLiteral("OK"));
  tree_->Nodes().SetSelectedItem(ComponentNode(QStringLiteral("frmMain")));
  commands_->RunTool(int(Tool::AddToFavorites));
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Add To Project Favorites"));
  EXPECT_EQ(Read(path_), foreign);
}

TEST_F(FavoritesTest, LoadAndSaveAsRefuseTheProjectsOwnFileAndAppendElsewhere) {
  tree_->Nodes().SetSelectedItem(ComponentNode(QStringLiteral("frmMain")));
  commands_->RunTool(int(Tool::AddToFavorites));
  const QByteArray own = Read(path_);

  tree_->Nodes().SetSelectedItem(Folder());
  prompts_.Queue(path_.chopped(4));  // the extension is added
  prompts_.Queue(QStringLiteral("OK"));
  commands_->RunTool(int(Tool::SaveFavoritesAs));
  EXPECT_EQ(prompts_.Record().back().text,
            QStringLiteral("This favorites file is being used by this project. Please select another name"));
  EXPECT_EQ(Read(path_), own);

  const QString other = scratch_.Path(QStringLiteral("other.VBF"));
  Write(other, "old line\r\n");
  prompts_.Queue(other);
  commands_->RunTool(int(Tool::SaveFavoritesAs));
  EXPECT_EQ(Read(other), "old line\r\n" + own);

  // Loading merges the other file's favourites into the project's own.
  const QString more = scratch_.Path(QStringLiteral("more.vbf"));
  Write(more, "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n7@&Till;modMain#^modMain\r\n");
  prompts_.Queue(more);
  commands_->RunTool(int(Tool::LoadFavorites));
  EXPECT_EQ(Read(path_), own + "7@&Till;modMain#^modMain\r\n");
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (2)"));

  // Load refuses the project's own file as Save As does, under the same title.
  const QByteArray merged = Read(path_);
  prompts_.Queue(path_);
  prompts_.Queue(QStringLiteral("OK"));
  commands_->RunTool(int(Tool::LoadFavorites));
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Save Favorites"));
  EXPECT_EQ(Read(path_), merged);

  // The count after a load takes in every entry line of the file, also one that has no text to show.
  const QString partly = scratch_.Path(QStringLiteral("partly.vbf"));
  Write(partly, "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n5@&Till;frmMain\r\n6@&Till;modMain@X#^X\r\n");
  prompts_.Queue(partly);
  commands_->RunTool(int(Tool::LoadFavorites));
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (4)"));
}

TEST_F(FavoritesTest, AProjectNodeStandsForItsFolderAndKeepsItsOtherChildren) {
  const controls::NodeHandle project = NodeByKey(QStringLiteral("P3"));
  const int children = project.Children();
  tree_->Nodes().SetSelectedItem(project);
  commands_->RunTool(int(Tool::RefreshFavorites));
  EXPECT_EQ(project.Children(), children);
  EXPECT_EQ(Texts(Folder()), QStringList{"No Favorites"});
  EXPECT_EQ(Folder().Text(), QStringLiteral("Favorites (0)"));
}

TEST_F(FavoritesTest, KeysStayUniqueAcrossFolders) {
  const QByteArray lines = "6@&a#^one\r\n6@&b#^two\r\n";
  Write(path_, "Orvane Plexwork 2.0 / Visual Basic Favorites - Till\r\n" + lines);
  Write(QDir(folder_).filePath(QStringLiteral("core/ShopCore.vbf")),
        "Orvane Plexwork 2.0 / Visual Basic Favorites - ShopCore\r\n" + lines);
  Folder().SetExpanded(true);
  NodeByKey(tree::keys::Favorites(QStringLiteral("P1"))).SetExpanded(true);
  EXPECT_EQ(Texts(Folder()), (QStringList{"one", "two"}));
  EXPECT_EQ(Texts(NodeByKey(tree::keys::Favorites(QStringLiteral("P1")))), (QStringList{"one", "two"}));
}

TEST(FavoritesFile, AFailingDiskKeepsTheOldFileAndNamesIt) {
  test::CheckEveryFailingWrite([](const QString& folder) {
    const QString path = folder + "/Till.vbf";
    commands::FavoritesStore store(path, "Till");
    EXPECT_EQ(store.Add({6, "Till%modMain@Main", "Main"}), "");
    return [store]() mutable { return store.Add({7, "Till%modMain@Other", "Other"}); };
  });
}

TEST(FavoritesFile, AReadOnlyFileIsNamedAndKept) {
  test::ScratchDir scratch;
  const QString path = scratch.Path("Till.vbf");
  commands::FavoritesStore store(path, "Till");
  ASSERT_EQ(store.Add({6, "Till%modMain@Main", "Main"}), "");
  const QByteArray before = Read(path);
  test::Unwritable locked(path);
  if (!locked.Active() || QFileInfo(path).isWritable()) GTEST_SKIP() << "the file cannot be made read-only here";
  EXPECT_TRUE(store.Add({7, "Till%modMain@Other", "Other"}).contains("read-only"));
  EXPECT_EQ(Read(path), before);
}

TEST_F(FavoritesTest, AFailedWriteIsToldAndChangesNothing) {
  tree_->Nodes().SetSelectedItem(ComponentNode(QStringLiteral("frmMain")));
  commands_->RunTool(int(Tool::AddToFavorites));
  const QByteArray before = Read(path_);
  test::Unwritable locked(QDir(folder_).filePath(QStringLiteral("till")));
  if (!locked.Active()) GTEST_SKIP() << "the folder cannot be made unwritable here";
  prompts_.Queue(QStringLiteral("OK"));
  commands_->RunTool(int(Tool::AddToFavorites));
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Add To Project Favorites"));
  EXPECT_EQ(Read(path_), before);
}

}  // namespace
}  // namespace commands_test
