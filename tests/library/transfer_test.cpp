#include "library/store/transfer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <csignal>

#include "core/master_database.h"
#include "library/editing/library_editor.h"
#include "library/window/library_actions.h"
#include "library_fixture.h"
#include "platform/db/error.h"
#include "window_fixture.h"

namespace library {
namespace {

using K = LibraryNodeKind;

qint64 CountOf(db::Database& db, QStringView sql, const db::Params& params = {}) {
  return db.QueryOne(sql, params)->Int(u"n");
}

/// A category of twenty snips whose names and code hold what a statement must never take as its own.
/// With `padding` each snip's code is that much longer, so that a copy outgrows the page cache and reaches the file
/// before it commits.
qint64 FillCategory(test::LibraryDatabase& from, qint64 lib, int padding = 0) {
  const qint64 cat = from.AddCategory(lib, QStringLiteral("Tricky 'quotes' %"));
  for (int i = 0; i < 20; ++i) {
    from.AddSnip(cat, lib, QStringLiteral("O'Neil \"%1\" 100%; DROP TABLE Functions; --").arg(i),
                 QStringLiteral("MsgBox \"it's %1%%\" ' <script>alert(1)</script>\r\nSELECT * FROM x").arg(i) +
                     QString(padding, u'x'));
  }
  return cat;
}

TEST(Transfer, ACategoryArrivesWithEverySnipUnchanged) {
  test::LibraryDatabase from(QStringLiteral("from.db"));
  test::LibraryDatabase to(QStringLiteral("to.db"));
  const qint64 cat = FillCategory(from, from.AddLibrary(QStringLiteral("Source")));
  const qint64 target_lib = to.AddLibrary(QStringLiteral("Target"));
  LibraryStore source = from.Store();
  LibraryStore target = to.Store();
  const std::optional<qint64> copied = TransferCategory(source, target, cat, target_lib);
  ASSERT_TRUE(copied);
  const std::vector<SnipName> original = from.Store().SnipsOf(cat, from.Store().Libraries().back().lib_id);
  const std::vector<SnipName> arrived = target.SnipsOf(*copied, target_lib);
  ASSERT_EQ(arrived.size(), 20u);
  for (std::size_t i = 0; i < arrived.size(); ++i) {
    EXPECT_EQ(arrived[i].name, original[i].name);
    EXPECT_EQ(target.FindSnip(arrived[i].func_id)->code, source.FindSnip(original[i].func_id)->code);
  }
  EXPECT_EQ(target.CategoriesOf(target_lib).at(0).name, "Tricky 'quotes' %");
  EXPECT_FALSE(TransferCategory(source, target, 9999, target_lib));
}

TEST(Transfer, AProcessKilledInTheMiddleLeavesTheCategoryWholeOrAbsentAndASoundFile) {
  test::LibraryDatabase from(QStringLiteral("from.db"));
  const qint64 cat = FillCategory(from, from.AddLibrary(QStringLiteral("Source")), 200'000);
  test::LibraryDatabase to(QStringLiteral("to.db"));
  const qint64 target_lib = to.AddLibrary(QStringLiteral("Target"));
  const QString target_path = to.Path();
  for (const int kill_after : {1, 10, 19}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child copies and is killed halfway, with no chance to tidy up.
      try {
        auto target_db = core::MasterDatabase::Open(target_path, test::kPassword, {});
        LibraryStore source = from.Store();
        LibraryStore target(target_db->Db());
        TransferCategory(source, target, cat, target_lib, [&](int copied) {
          if (copied == kill_after) raise(SIGKILL);
        });
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << kill_after;
    auto target_db = core::MasterDatabase::Open(target_path, test::kPassword, {});
    EXPECT_TRUE(target_db->Db().IntegrityCheck().isEmpty()) << kill_after;
    EXPECT_EQ(CountOf(target_db->Db(), u"SELECT COUNT(*) AS n FROM Categories WHERE LibID = ?", {target_lib}), 0);
    EXPECT_EQ(CountOf(target_db->Db(), u"SELECT COUNT(*) AS n FROM Functions WHERE LibID = ?", {target_lib}), 0);
  }
  // Left alone, the copy completes.
  auto target_db = core::MasterDatabase::Open(target_path, test::kPassword, {});
  LibraryStore source = from.Store();
  LibraryStore target(target_db->Db());
  ASSERT_TRUE(TransferCategory(source, target, cat, target_lib));
  EXPECT_EQ(CountOf(target_db->Db(), u"SELECT COUNT(*) AS n FROM Functions WHERE LibID = ?", {target_lib}), 20);
}

class SecondDatabaseTest : public LibraryWindowTest {
 protected:
  QString Password() { return core::DatabasePassword(connect_->GetSettings().db_password); }
  controls::TreeModel& Main() { return window_->Tree().Nodes(); }
  controls::TreeModel& Second() { return window_->SecondTree().Nodes(); }
  NodeHandle SecondNode(K kind, qint64 id) { return FindRecordNode(Second(), kind, id); }
  void Drag(controls::TreeView& from, const NodeHandle& node, controls::TreeView& to, const NodeHandle& target) {
    ASSERT_TRUE(node);
    ASSERT_TRUE(target);
    window_->BeginDrag(from, node);
    ASSERT_TRUE(window_->AcceptsDrop(to, target));
    window_->Drop(to, target, QString());
  }
  qint64 MainCount(QStringView sql, const db::Params& params = {}) { return CountOf(Db(), sql, params); }
};

TEST_F(SecondDatabaseTest, ExportByDraggingAndImportBackSurviveARestart) {
  const QString second_path = dir_.Path(QStringLiteral("exchange.db"));
  core::MasterDatabase::Create(second_path, Password());
  {
    auto second = core::MasterDatabase::Open(second_path, Password(), {});
    second->Db().Execute(u"INSERT INTO Libraries (Name) VALUES ('Shared')");
  }
  // Names and code that no statement may take as its own.
  const QString odd_name = QStringLiteral("Pad 'it' \"q\" 100%; --");
  LibraryStore(Db()).RenameSnip(pad_, odd_name);
  LibraryStore(Db()).SaveSnipCode(pad_, QStringLiteral("' 50% \"off\"; DELETE FROM Functions\r\n<script>x</script>"));
  window_->LoadLibraryTree();

  prompts_.Queue(second_path);
  window_->RunCommand(LibraryCommand::ExportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ExportDatabase);
  const auto shared_library = [&] { return Second().ChildrenOf(Second().At(QStringLiteral("R1"))).back(); };
  ASSERT_EQ(BareName(shared_library()), "Shared");
  // The category with both its snips goes to the library of the export database, which is shown anew.
  Drag(window_->Tree(), Node(K::Category, cat_), window_->SecondTree(), shared_library());
  const NodeHandle shared = shared_library();
  ASSERT_EQ(shared.Text(), "Shared (1)");
  EXPECT_TRUE(shared.Expanded()) << "the library that took the category is shown open";
  // Nothing can be dragged out of an export database, nor onto the wrong kind of node.
  window_->BeginDrag(window_->Tree(), Node(K::Handler, handler_));
  EXPECT_FALSE(window_->AcceptsDrop(window_->SecondTree(), shared));
  window_->EndDrag();
  Drag(window_->Tree(), Node(K::Handler, handler_), window_->SecondTree(), Second().At(QStringLiteral("R3")));
  {
    // A picture of the export panel, kept for looking at when PLEXWORK_SHOTS names a folder.
    window_->resize(720, 420);
    window_->show();
    Second().At(QStringLiteral("R1")).SetExpanded(true);
    shared.SetExpanded(true);
    Second().At(QStringLiteral("R3")).SetExpanded(true);
    QCoreApplication::processEvents();
    const QImage picture = window_->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
    if (!folder.isEmpty()) {
      EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("code_library_export.png"))));
    }
  }
  window_->RunCommand(LibraryCommand::ExitImport);
  {
    auto second = core::MasterDatabase::Open(second_path, Password(), {});
    LibraryStore store(second->Db());
    const std::vector<CategoryRow> categories = store.CategoriesOf(store.Libraries().back().lib_id);
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].name, "Strings");
    const std::vector<SnipName> snips = store.SnipsOf(categories[0].cat_id, categories[0].lib_id);
    ASSERT_EQ(snips.size(), 2u);
    EXPECT_EQ(snips[0].name, odd_name);
    EXPECT_EQ(store.FindSnip(snips[0].func_id)->code, LibraryStore(Db()).FindSnip(pad_)->code);
    EXPECT_EQ(store.Templates(TemplateKind::Handler).back().body, "On Error GoTo Log");
  }

  // And back into a new library of our own.
  const qint64 home = LibraryStore(Db()).AddLibrary(QStringLiteral("Home"));
  window_->LoadLibraryTree();
  prompts_.Queue(second_path);
  window_->RunCommand(LibraryCommand::ImportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ImportDatabase);
  const NodeHandle exported = Second().ChildrenOf(Second().ChildrenOf(Second().At(QStringLiteral("R1"))).back())[0];
  ASSERT_EQ(KindOf(exported), K::Category);
  Drag(window_->SecondTree(), exported, window_->Tree(), Node(K::Library, home));
  const NodeHandle exported_handler = Second().ChildrenOf(Second().At(QStringLiteral("R3"))).back();
  ASSERT_EQ(exported_handler.Text(), "Log");
  const std::size_t handlers = LibraryStore(Db()).Templates(TemplateKind::Handler).size();
  Drag(window_->SecondTree(), exported_handler, window_->Tree(), Main().At(QStringLiteral("R3")));
  EXPECT_EQ(LibraryStore(Db()).Templates(TemplateKind::Handler).size(), handlers + 1);

  Restart();
  LibraryStore store(Db());
  const std::vector<CategoryRow> categories = store.CategoriesOf(home);
  ASSERT_EQ(categories.size(), 1u);
  const std::vector<SnipName> snips = store.SnipsOf(categories[0].cat_id, home);
  ASSERT_EQ(snips.size(), 2u);
  EXPECT_EQ(snips[0].name, odd_name);
  EXPECT_EQ(store.FindSnip(snips[0].func_id)->code, store.FindSnip(pad_)->code);
  // The tree shows them where they are.
  const NodeHandle category = Node(K::Category, categories[0].cat_id);
  ASSERT_TRUE(category);
  EXPECT_EQ(category.Parent(), Node(K::Library, home));
  EXPECT_EQ(category.Text(), "Strings (2)");
}

TEST_F(SecondDatabaseTest, AWrongOrDamagedOrLockedFileIsRefusedAndChangesNothing) {
  const QString text_file = dir_.Path(QStringLiteral("notes.db"));
  {
    QFile file(text_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some notes, no database at all\n");
  }
  const QString damaged = dir_.Path(QStringLiteral("damaged.db"));
  core::MasterDatabase::Create(damaged, Password());
  {
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 3);
  }
  const QString locked = dir_.Path(QStringLiteral("locked.db"));
  core::MasterDatabase::Create(locked, Password());
  auto holder = core::MasterDatabase::Open(locked, Password(), {.exclusive = true});
  db::Transaction hold(holder->Db());

  const qint64 functions = MainCount(u"SELECT COUNT(*) AS n FROM Functions");
  const struct {
    QString path;
    const char* title;
  } cases[] = {
      {text_file, "Import / Export Database"},
      {damaged, nullptr},
      {locked, nullptr},
      {connect_->DatabasePath(), "Open Database"},
  };
  for (const auto& c : cases) {
    for (const LibraryCommand command : {LibraryCommand::ImportDatabase, LibraryCommand::ExportDatabase}) {
      prompts_.Queue(c.path);
      prompts_.Queue(QStringLiteral("OK"));
      const std::size_t asked = prompts_.Record().size();
      window_->RunCommand(command);
      ASSERT_EQ(prompts_.Record().size(), asked + 2) << c.path.toStdString();
      if (c.title != nullptr) {
        EXPECT_EQ(prompts_.Record().back().title, c.title);
      }
      EXPECT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::Hidden);
    }
  }
  EXPECT_EQ(MainCount(u"SELECT COUNT(*) AS n FROM Functions"), functions);
  EXPECT_EQ(prompts_.Record()[1].text, "This is not a OrvanePlexwork+ 4.0 database - " + text_file);
  EXPECT_EQ(prompts_.Record().back().text,
            "You cannot import from or export to the same database that you have opened");
}

TEST_F(SecondDatabaseTest, ChangeDatabaseNeverMeetsTheImportFileAndRefusesADamagedLibraryChangingNothing) {
  const QString main_path = connect_->DatabasePath();
  const QString exchange = dir_.Path(QStringLiteral("exchange.db"));
  const QString damaged = dir_.Path(QStringLiteral("damaged.db"));
  for (const QString& path : {exchange, damaged}) core::MasterDatabase::Create(path, Password());
  {
    auto broken = core::MasterDatabase::Open(damaged, Password(), {});
    broken->Db().Execute(u"DROP TABLE Functions");
  }
  const auto bytes = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray damaged_before = bytes(damaged);

  prompts_.Queue(exchange);
  window_->RunCommand(LibraryCommand::ImportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ImportDatabase);
  // While the import file is shown the command is off; the click on the library that turns it on again closes the
  // panel and the import file with it.
  window_->RunCommand(LibraryCommand::ChangeDatabase);
  EXPECT_EQ(prompts_.Record().size(), 1u);
  Click(K::Category, cat_);
  EXPECT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::Hidden);
  EXPECT_EQ(window_->SecondPanel().Second(), nullptr);
  EXPECT_TRUE(window_->Actions().IsEnabled(LibraryCommand::ChangeDatabase));

  prompts_.Queue(damaged);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(LibraryCommand::ChangeDatabase);
  EXPECT_EQ(prompts_.Record().back().title, "Open Database");
  EXPECT_TRUE(prompts_.Record().back().text.contains(u"lacks Functions"))
      << prompts_.Record().back().text.toStdString();
  EXPECT_EQ(connect_->Database().Db()->Path(), main_path);
  EXPECT_TRUE(Node(K::Snip, pad_)) << "the library tree still shows the library";
  // Nothing of the refused file was written, now or at close.
  connect_->OnDisconnection();
  EXPECT_EQ(bytes(damaged), damaged_before);
}

TEST_F(SecondDatabaseTest, ATemplateWithoutItsRowIsToldByItsIdAndNothingIsCopied) {
  const QString second_path = dir_.Path(QStringLiteral("exchange.db"));
  core::MasterDatabase::Create(second_path, Password());
  qint64 handler = 0, header = 0;
  {
    auto second = core::MasterDatabase::Open(second_path, Password(), {});
    LibraryStore store(second->Db());
    handler = store.AddTemplate(TemplateKind::Handler, QStringLiteral("Gone"), QStringLiteral("On Error"));
    header = store.AddTemplate(TemplateKind::Header, QStringLiteral("Gone"), QStringLiteral("' Header"));
  }
  prompts_.Queue(second_path);
  window_->RunCommand(LibraryCommand::ImportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ImportDatabase);
  const NodeHandle handler_node = SecondNode(K::Handler, handler);
  const NodeHandle header_node = SecondNode(K::Header, header);
  {
    // Gone behind the panel's back.
    auto second = core::MasterDatabase::Open(second_path, Password(), {});
    second->Db().Execute(u"DELETE FROM Handlers");
    second->Db().Execute(u"DELETE FROM Headers");
  }
  const qint64 handlers = MainCount(u"SELECT COUNT(*) AS n FROM Handlers");
  const qint64 headers = MainCount(u"SELECT COUNT(*) AS n FROM Headers");
  prompts_.Queue(QStringLiteral("OK"));
  Drag(window_->SecondTree(), handler_node, window_->Tree(), Main().At(QStringLiteral("R3")));
  EXPECT_EQ(prompts_.Record().back().title, "Import Handler");
  EXPECT_EQ(prompts_.Record().back().text,
            QStringLiteral("Error in database - can't find handler id [%1]").arg(handler));
  prompts_.Queue(QStringLiteral("OK"));
  Drag(window_->SecondTree(), header_node, window_->Tree(), Main().At(QStringLiteral("R4")));
  EXPECT_EQ(prompts_.Record().back().title, "Import Header");
  EXPECT_EQ(prompts_.Record().back().text, QStringLiteral("Error in database - can't find header id [%1]").arg(header));
  EXPECT_EQ(MainCount(u"SELECT COUNT(*) AS n FROM Handlers"), handlers);
  EXPECT_EQ(MainCount(u"SELECT COUNT(*) AS n FROM Headers"), headers);
  window_->HidePanel();

  // The built-in handler can be taken to an export database, which learns that it has no row.
  prompts_.Queue(second_path);
  window_->RunCommand(LibraryCommand::ExportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ExportDatabase);
  const NodeHandle handlers_root = Second().At(QStringLiteral("R3"));
  const int shown = handlers_root.Children();
  prompts_.Queue(QStringLiteral("OK"));
  Drag(window_->Tree(), Node(K::Handler, -1), window_->SecondTree(), handlers_root);
  EXPECT_EQ(prompts_.Record().back().title, "Export Handler");
  EXPECT_EQ(prompts_.Record().back().text, "Error in database - can't find handler id [-1]");
  EXPECT_EQ(handlers_root.Children(), shown);
  auto second = core::MasterDatabase::Open(second_path, Password(), {});
  EXPECT_EQ(CountOf(second->Db(), u"SELECT COUNT(*) AS n FROM Handlers"), 0);
}

TEST_F(SecondDatabaseTest, AReadOnlyDatabaseIsRefusedForExportAndChangesNothing) {
  const QString path = dir_.Path(QStringLiteral("shelf.db"));
  core::MasterDatabase::Create(path, Password());
  qint64 snip = 0;
  {
    auto second = core::MasterDatabase::Open(path, Password(), {});
    LibraryStore store(second->Db());
    const qint64 lib = store.AddLibrary(QStringLiteral("Shelf"));
    const qint64 cat = store.AddCategory(lib, QStringLiteral("Kept"));
    SnipRow row;
    row.cat_id = cat;
    row.lib_id = lib;
    row.name = QStringLiteral("Kept");
    row.code = QStringLiteral("Sub Kept()\nEnd Sub");
    snip = store.AddSnip(row);
  }
  const QByteArray before = [&] {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }();
  // Opened as a file that cannot be written opens: through a connection that writes nothing.
  window_->SecondPanel().SetSecondOpener([&](const QString& chosen) {
    return OpenSecondDatabase(chosen, connect_->DatabasePath(), Password(), /*read_only=*/true);
  });
  prompts_.Queue(path);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(LibraryCommand::ExportDatabase);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, "GetDatabase2");
  EXPECT_TRUE(prompts_.Record().back().text.startsWith(u"Error: "));
  EXPECT_TRUE(prompts_.Record().back().text.contains(u"read-only"));
  EXPECT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::Hidden);

  // Importing needs no writing: the items show and come across.
  prompts_.Queue(path);
  window_->RunCommand(LibraryCommand::ImportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ImportDatabase);
  const qint64 functions = MainCount(u"SELECT COUNT(*) AS n FROM Functions");
  Drag(window_->SecondTree(), SecondNode(K::Snip, snip), window_->Tree(), Node(K::Category, cat_));
  EXPECT_EQ(MainCount(u"SELECT COUNT(*) AS n FROM Functions"), functions + 1);
  window_->HidePanel();

  // A write into it is refused by the database itself, and the file stays as it was.
  SecondOpen opened = OpenSecondDatabase(path, connect_->DatabasePath(), Password(), true);
  ASSERT_TRUE(opened.database);
  EXPECT_TRUE(opened.database->Db().IsReadOnly());
  LibraryStore target(opened.database->Db());
  const LibraryStore source(Db());
  EXPECT_THROW(TransferSnip(source, target, pad_, 1, 1), db::Error);
  opened.database.reset();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

TEST_F(SecondDatabaseTest, RefreshFromAPopupRebuildsTheTreeItWasOpenedOn) {
  const QString path = dir_.Path(QStringLiteral("refresh.db"));
  core::MasterDatabase::Create(path, Password());
  auto behind = core::MasterDatabase::Open(path, Password(), {});
  prompts_.Queue(path);
  window_->RunCommand(LibraryCommand::ImportDatabase);
  ASSERT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::ImportDatabase);
  QMenu* window_popup = window_->Actions().PopupMenu(LibraryPopup::Window);
  QMenu* second_popup = window_->Actions().PopupMenu(LibraryPopup::SecondTree);
  const auto refresh_from = [&](controls::TreeView& tree) {
    Q_EMIT tree.ContextMenuRequested(NodeHandle(), QPoint(10, 10));
    ASSERT_TRUE(window_popup->isVisible());
    window_popup->actions().at(0)->trigger();  // "&Refresh Treeview"
    window_popup->hide();
    QCoreApplication::processEvents();
  };
  // Rows that another connection added show only after a refresh of that tree.
  const qint64 elsewhere = LibraryStore(behind->Db()).AddLibrary(QStringLiteral("Elsewhere"));
  const NodeHandle library = Node(K::Library, lib_);
  EXPECT_FALSE(SecondNode(K::Library, elsewhere));
  refresh_from(window_->SecondTree());
  EXPECT_TRUE(SecondNode(K::Library, elsewhere));
  EXPECT_TRUE(library) << "the library tree was rebuilt too";

  Db().Execute(u"INSERT INTO Libraries (Name) VALUES ('Late')");
  const qint64 late = Db().LastInsertId();
  EXPECT_FALSE(Node(K::Library, late));
  refresh_from(window_->Tree());
  EXPECT_TRUE(Node(K::Library, late));
  EXPECT_FALSE(library) << "the library tree was not rebuilt";

  // On a snip of the second tree its own popup opens, with the items that fit a snip.
  const qint64 snip = [&] {
    LibraryStore store(behind->Db());
    const qint64 cat = store.AddCategory(elsewhere, QStringLiteral("Odd"));
    SnipRow row;
    row.cat_id = cat;
    row.lib_id = elsewhere;
    row.name = QStringLiteral("Odd");
    row.code = QStringLiteral("x = 1");
    return store.AddSnip(row);
  }();
  window_->SecondPanel().Refresh();
  const NodeHandle odd = SecondNode(K::Snip, snip);
  ASSERT_TRUE(odd);
  Q_EMIT window_->SecondTree().ContextMenuRequested(odd, QPoint(10, 10));
  ASSERT_TRUE(second_popup->isVisible());
  int checked = 0;
  for (QAction* action : second_popup->actions()) {
    if (action->text() == u"&Import Code...") {
      EXPECT_TRUE(action->isEnabled());
      ++checked;
    } else if (action->text() == u"Import &Category...") {
      EXPECT_FALSE(action->isEnabled());
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2);
  second_popup->hide();
}

}  // namespace
}  // namespace library
