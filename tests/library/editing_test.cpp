#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include "library/editing/library_editor.h"
#include "library/window/library_actions.h"
#include "window_fixture.h"

namespace library {
namespace {

using C = LibraryCommand;
using K = LibraryNodeKind;

class LibraryEditingTest : public LibraryWindowTest {
 protected:
  controls::TreeModel& Nodes() { return window_->Tree().Nodes(); }
  void Select(K kind, qint64 id) {
    const NodeHandle node = Node(kind, id);
    ASSERT_TRUE(node) << int(kind) << " " << id;
    Nodes().SetSelectedItem(node);
    window_->ClickNode(node);
  }
  /// Confirms a label edit as the tree's editor does.
  bool Rename(const NodeHandle& node, const QString& text) {
    return Nodes().setData(Nodes().IndexOf(node), text, Qt::EditRole);
  }
  QString EditText(const NodeHandle& node) { return Nodes().data(Nodes().IndexOf(node), Qt::EditRole).toString(); }
  QString Root(const char* key) { return Nodes().At(QString::fromLatin1(key)).Text(); }
  qint64 Count(QStringView sql, const db::Params& params = {}) { return Db().QueryOne(sql, params)->Int(u"n"); }
};

TEST_F(LibraryEditingTest, NewItemsGoUnderTheirRootsSelectedAndStored) {
  window_->ClickNode(Nodes().At(QStringLiteral("R1")));
  const QString before = Root("R1");
  window_->RunCommand(C::AddNewLibrary);
  const NodeHandle library = Nodes().SelectedItem();
  ASSERT_EQ(KindOf(library), K::Library);
  EXPECT_EQ(library.Text(), "New Library (0)");
  EXPECT_EQ(library.Parent(), Nodes().At(QStringLiteral("R1")));
  EXPECT_NE(Root("R1"), before);
  EXPECT_EQ(LibraryStore(Db()).CategoryCount(RecordOf(library)), 0);
  EXPECT_EQ(Count(u"SELECT COUNT(*) AS n FROM Libraries WHERE LibID = ? AND Name = 'New Library'", {RecordOf(library)}),
            1);

  // A category goes into the selected library, or beside the selected category.
  window_->RunCommand(C::AddNewCategory);
  const NodeHandle category = Nodes().SelectedItem();
  ASSERT_EQ(KindOf(category), K::Category);
  EXPECT_EQ(category.Parent(), library);
  EXPECT_EQ(category.Text(), "New Category");
  EXPECT_EQ(library.Text(), "New Library (1)");
  window_->RunCommand(C::AddNewCategory);
  EXPECT_EQ(Nodes().SelectedItem().Parent(), library);
  EXPECT_EQ(library.Text(), "New Library (2)");
  window_->Tree().FinishLabelEdit();
  // Once named, it shows its count.
  window_->Editing().MoveSnip(pad_, RecordOf(category));
  EXPECT_EQ(category.Text(), "New Category (1)");

  // With a handler selected the category command is not offered.
  Select(K::Handler, handler_);
  EXPECT_FALSE(window_->Actions().IsEnabled(C::AddNewCategory));
  const qint64 categories = Count(u"SELECT COUNT(*) AS n FROM Categories");
  window_->Editing().AddNewCategory();
  EXPECT_EQ(Count(u"SELECT COUNT(*) AS n FROM Categories"), categories);

  window_->RunCommand(C::AddVariable);
  const NodeHandle variable = Nodes().SelectedItem();
  ASSERT_EQ(KindOf(variable), K::Variable);
  const auto children = Nodes().ChildrenOf(variable);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0].Text(), "Value  - ");
  EXPECT_EQ(children[1].Text(), "Value2 - 0");
  EXPECT_EQ(children[2].Text(), "Tag    - [%%New Variable%%]");

  window_->RunCommand(C::AddNewHeader);
  EXPECT_EQ(KindOf(Nodes().SelectedItem()), K::Header);
  EXPECT_EQ(window_->Items().shown, ShownKind::Header);
  window_->RunCommand(C::AddNewPackage);
  EXPECT_EQ(Nodes().SelectedItem().Text(), "New Package (0)");
}

TEST_F(LibraryEditingTest, HandedOverHandlerKeepsItsTextWholeUnderTheDefaultName) {
  const QString code = QStringLiteral("On Error GoTo Fail\n' it's 100% \"quoted\"; DROP TABLE Handlers; --");
  OpenProjectWithModule();
  const QVariant id = connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 2);
  const NodeHandle node = Nodes().SelectedItem();
  ASSERT_EQ(KindOf(node), K::Handler);
  EXPECT_EQ(id.toLongLong(), RecordOf(node));
  // A mode that names no kind adds nothing, and says so by its empty answer.
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 4).isValid());
  EXPECT_EQ(node.Text(), "New Handler");
  EXPECT_EQ(LibraryStore(Db()).FindTemplate(TemplateKind::Handler, RecordOf(node))->body, code);
  EXPECT_EQ(window_->Editor().toPlainText(), code);
}

TEST_F(LibraryEditingTest, RenameEditsTheBareNameAndShowsWhatWasStored) {
  const NodeHandle library = Node(K::Library, lib_);
  EXPECT_EQ(library.Text(), "Tools (1)");
  EXPECT_EQ(EditText(library), "Tools");
  const QString odd = QStringLiteral("O'Brien \"x\"; DROP TABLE Libraries; -- 100% (2)");
  ASSERT_TRUE(Rename(library, odd));
  EXPECT_EQ(library.Text(), odd + " (1)");
  EXPECT_EQ(EditText(library), odd);
  EXPECT_EQ(Db().QueryOne(u"SELECT Name FROM Libraries WHERE LibID = ?", {lib_})->Text(u"Name"), odd);

  const struct {
    K kind;
    qint64 id;
    int limit;
  } cut[] = {{K::Snip, pad_, kSnipNameLimit}, {K::Library, lib_, kLibraryNameLimit}};
  for (const auto& c : cut) {
    const NodeHandle node = Node(c.kind, c.id);
    ASSERT_TRUE(Rename(node, QString(70, u'n')));
    EXPECT_EQ(EditText(node), QString(c.limit, u'n'));
  }
  EXPECT_EQ(LibraryStore(Db()).FindSnip(pad_)->name, QString(kSnipNameLimit, u'n'));

  // A variable's name makes its token; its values are edited without their prefixes.
  window_->ClickNode(Nodes().At(QStringLiteral("R5")));
  window_->RunCommand(C::AddVariable);
  const NodeHandle variable = Nodes().SelectedItem();
  ASSERT_TRUE(Rename(variable, QStringLiteral("Customer Name Long")));
  EXPECT_EQ(Nodes().ChildrenOf(variable)[2].Text(), "Tag    - [%%Customer Name %%]");
  const NodeHandle value2 = Nodes().ChildrenOf(variable)[1];
  EXPECT_EQ(EditText(value2), "0");
  ASSERT_TRUE(Rename(value2, QStringLiteral("42.5 units")));
  EXPECT_EQ(value2.Text(), "Value2 - 42.5");
  const VariableRow row = *LibraryStore(Db()).FindVariable(RecordOf(variable));
  EXPECT_EQ(row.tag, "[%%Customer Name %%]");
  EXPECT_EQ(row.value2, 42.5);

  // The built-in handler is not renamed.
  bool cancel = false;
  const NodeHandle system_default = Node(K::Handler, -1);
  Q_EMIT window_->Tree().BeforeLabelEdit(system_default, &cancel);
  EXPECT_TRUE(cancel);
}

TEST_F(LibraryEditingTest, TheSystemLibraryAndCategoryAreNeitherRenamedNorDeleted) {
  // Known by their labels, letter case counting: a library the user called "autoadd" is the user's own.
  const auto refuses_edit = [&](const NodeHandle& node) {
    bool cancel = false;
    Q_EMIT window_->Tree().BeforeLabelEdit(node, &cancel);
    return cancel;
  };
  ASSERT_EQ(Node(K::Library, 1).Text(), "AutoAdd (1)");
  EXPECT_TRUE(refuses_edit(Node(K::Library, 1)));
  EXPECT_TRUE(refuses_edit(Node(K::Category, 1)));
  const std::pair<K, const char*> refusals[] = {{K::Library, "This is a system library and cannot be deleted"},
                                                {K::Category, "This is a system category and cannot be deleted"}};
  for (const auto& [kind, text] : refusals) {
    Select(kind, 1);
    prompts_.Queue(QStringLiteral("OK"));
    window_->RunCommand(kind == K::Library ? C::DeleteLibrary : C::DeleteCategory);
    EXPECT_EQ(prompts_.Record().back().text, text);
    EXPECT_TRUE(Node(kind, 1));
  }
  const NodeHandle tools = Node(K::Library, lib_);
  ASSERT_TRUE(Rename(tools, QStringLiteral("autoadd tools")));
  EXPECT_FALSE(refuses_edit(tools));
}

TEST_F(LibraryEditingTest, ARenameOfAGoneRowSaysSoAndKeepsTheLabel) {
  const NodeHandle snip = Node(K::Snip, pad_);
  Db().Execute(u"DELETE FROM Functions WHERE FuncID = ?", {pad_});
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(Rename(snip, QStringLiteral("Other")));
  EXPECT_EQ(snip.Text(), "Pad");
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().text, QString("Error in database - can't find function id [%1]").arg(pad_));
}

TEST_F(LibraryEditingTest, DeletesRefuseWhatMustStayAndAskFirst) {
  connect_->GetSettings().confirm_deletes = true;
  Select(K::Library, lib_);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::DeleteLibrary);
  EXPECT_EQ(prompts_.Record().back().text, "There are still categories in this library, Cannot delete");
  EXPECT_TRUE(Node(K::Library, lib_));

  window_->RunCommand(C::AddNewLibrary);
  const NodeHandle added = Nodes().SelectedItem();
  const qint64 added_id = RecordOf(added);
  prompts_.Queue(QStringLiteral("No"));
  window_->RunCommand(C::DeleteLibrary);
  EXPECT_EQ(prompts_.Record().back().text, "Are you sure you want to delete -> New Library (0)");
  EXPECT_EQ(prompts_.Record().back().title, "Delete Library");
  EXPECT_TRUE(Node(K::Library, added_id));
  const QString root_before = Root("R1");
  prompts_.Queue(QStringLiteral("Yes"));
  window_->RunCommand(C::DeleteLibrary);
  EXPECT_FALSE(Node(K::Library, added_id));
  EXPECT_EQ(Count(u"SELECT COUNT(*) AS n FROM Libraries WHERE LibID = ?", {added_id}), 0);
  EXPECT_NE(Root("R1"), root_before);
  // A library that the table no longer holds, nor any other.
  window_->RunCommand(C::AddNewLibrary);
  const qint64 stale = RecordOf(Nodes().SelectedItem());
  window_->Tree().FinishLabelEdit();
  Db().Execute(u"DELETE FROM Libraries");
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::DeleteLibrary);
  EXPECT_EQ(prompts_.Record().back().text, "There are no records in the library table");
  EXPECT_EQ(prompts_.Record().back().title, "Delete Library");
  EXPECT_TRUE(Node(K::Library, stale));

  // The default handler stays until another is the default.
  connect_->GetSettings().confirm_deletes = false;
  Select(K::Handler, handler_);
  window_->RunCommand(C::SetDefaultHandler);
  EXPECT_EQ(connect_->GetSettings().default_handler, handler_);
  int bold = 0;
  for (const NodeHandle& node : Nodes().ChildrenOf(Nodes().At(QStringLiteral("R3")))) bold += node.Bold() ? 1 : 0;
  EXPECT_EQ(bold, 1);
  EXPECT_TRUE(Node(K::Handler, handler_).Bold());
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::DeleteHandler);
  EXPECT_EQ(prompts_.Record().back().text,
            "This is your default handler, select a new default handler before deleting.");
  Select(K::Handler, -1);
  window_->RunCommand(C::SetDefaultHandler);
  Select(K::Handler, handler_);
  window_->RunCommand(C::DeleteHandler);
  EXPECT_FALSE(Node(K::Handler, handler_));
  EXPECT_EQ(window_->Items().handler.id, 0);
}

TEST_F(LibraryEditingTest, DeletingASnipTakesItsPackageEntriesInOneGo) {
  LibraryStore store(Db());
  const qint64 first = store.AddPackage(QStringLiteral("First"));
  const qint64 second = store.AddPackage(QStringLiteral("Second"));
  store.AddToPackage(first, pad_);
  store.AddToPackage(second, pad_);
  store.AddToPackage(second, trim_);
  window_->LoadLibraryTree();
  connect_->GetSettings().confirm_deletes = false;

  // An entry under a package goes alone, and the snip's edit stays.
  Select(K::Snip, trim_);
  Type(QStringLiteral("\n' edited"));
  const NodeHandle trim_entry = Nodes().ChildrenOf(Node(K::Package, second)).back();
  ASSERT_EQ(RecordOf(trim_entry), trim_);
  Nodes().SetSelectedItem(trim_entry);
  window_->RunCommand(C::DeleteSnip);
  EXPECT_EQ(store.PackageEntryCount(second), 1);
  EXPECT_TRUE(store.FindSnip(trim_));
  EXPECT_TRUE(window_->Items().changed);
  EXPECT_EQ(window_->Items().shown_id, trim_);

  Select(K::Snip, pad_);
  window_->RunCommand(C::DeleteSnip);
  EXPECT_FALSE(store.FindSnip(pad_));
  EXPECT_EQ(Count(u"SELECT COUNT(*) AS n FROM PackContents WHERE FuncID = ?", {pad_}), 0);
  EXPECT_EQ(Node(K::Package, first).Text(), "First (0)");
  EXPECT_EQ(Node(K::Package, second).Text(), "Second (0)");
  EXPECT_EQ(Node(K::Category, cat_).Text(), "Strings (1)");
  EXPECT_FALSE(Node(K::PackageSnip, pad_));
  // What was deleted is no longer current.
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::FunctId)).toLongLong(), 0);
}

TEST_F(LibraryEditingTest, MovingAndPackagingASnipChangeItsRowsAndItsNodes) {
  const qint64 other = LibraryStore(Db()).AddCategory(lib_, QStringLiteral("Other"));
  const qint64 package = LibraryStore(Db()).AddPackage(QStringLiteral("Kit"));
  window_->LoadLibraryTree();
  Select(K::Snip, pad_);
  // The box says what to click, and the pick waits for the click once it is closed.
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::ChangeCategory);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, "Move Function");
  EXPECT_EQ(prompts_.Record().back().text, "Select the category that you want to move this function to");
  ASSERT_TRUE(window_->Pick());
  Select(K::Category, other);
  EXPECT_FALSE(window_->Pick());
  EXPECT_EQ(LibraryStore(Db()).FindSnip(pad_)->cat_id, other);
  EXPECT_EQ(Node(K::Snip, pad_).Parent(), Node(K::Category, other));
  EXPECT_EQ(Node(K::Category, cat_).Text(), "Strings (1)");
  EXPECT_EQ(Node(K::Category, other).Text(), "Other (1)");

  Select(K::Snip, pad_);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::AddToPackage);
  EXPECT_EQ(prompts_.Record().back().title, "Add To Package");
  EXPECT_EQ(prompts_.Record().back().text, "Select the package that you want to add this function to");
  Select(K::Package, package);
  EXPECT_EQ(LibraryStore(Db()).PackageEntryCount(package), 1);
  EXPECT_EQ(Node(K::Package, package).Text(), "Kit (1)");

  // A package entry is not moved nor packed again: the popup of its node says so and arms nothing.
  const NodeHandle entry = Nodes().ChildrenOf(Node(K::Package, package)).front();
  Nodes().SetSelectedItem(entry);
  for (const auto& [command, text] : {std::pair{C::ChangeCategory, "There is no selected function to move"},
                                      std::pair{C::AddToPackage, "You must select a function first"}}) {
    prompts_.Queue(QStringLiteral("OK"));
    for (QAction* action : window_->Actions().PopupMenu(LibraryPopup::Snip)->actions()) {
      if (action->text() == (command == C::ChangeCategory ? u"&Change Category..." : u"Add To &Package")) {
        action->trigger();
      }
    }
    ASSERT_FALSE(prompts_.Record().empty());
    EXPECT_EQ(prompts_.Record().back().text, text);
    EXPECT_FALSE(window_->Pick());
  }

  // A snip gone from the database is not moved, and the tree stays as it was.
  Select(K::Snip, pad_);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::ChangeCategory);
  Db().Execute(u"DELETE FROM Functions WHERE FuncID = ?", {pad_});
  prompts_.Queue(QStringLiteral("OK"));
  Select(K::Category, cat_);
  EXPECT_EQ(prompts_.Record().back().text, QString("Error in database - can't find function id [%1]").arg(pad_));
  EXPECT_EQ(prompts_.Record().back().title, "Move Function");
  EXPECT_EQ(Node(K::Snip, pad_).Parent(), Node(K::Category, other));
}

TEST_F(LibraryEditingTest, EverythingIsThereAfterARestart) {
  const QString name = QStringLiteral("Ünï 'q' \"d\" %d %% _ ; DROP TABLE Functions; --");
  window_->ClickNode(Nodes().At(QStringLiteral("R1")));
  window_->RunCommand(C::AddNewLibrary);
  ASSERT_TRUE(Rename(Nodes().SelectedItem(), name));
  window_->RunCommand(C::AddNewCategory);
  const qint64 category = RecordOf(Nodes().SelectedItem());
  Select(K::Snip, pad_);
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::ChangeCategory);
  Select(K::Category, category);
  Select(K::Snip, pad_);
  const QString code = QStringLiteral("\nMsgBox \"50% off\" ' ; DELETE FROM Functions\n' 日本語 عربى");
  Type(code);
  window_->RunCommand(C::SaveSnip);
  EXPECT_FALSE(window_->Items().changed);

  Restart();
  ASSERT_NE(window_, nullptr);
  const NodeHandle snip = Node(K::Snip, pad_);
  ASSERT_TRUE(snip);
  EXPECT_EQ(snip.Parent(), Node(K::Category, category));
  EXPECT_EQ(BareName(snip.Parent().Parent()), name);
  EXPECT_EQ(LibraryStore(Db()).FindSnip(pad_)->code, "Sub Pad()\nEnd Sub" + code);
}

TEST_F(LibraryEditingTest, NewSnipsGoIntoTheCategoryAndTheirFieldsCanBeEdited) {
  SnipFields asked;
  QString title;
  std::optional<SnipFields> answer;
  window_->SetSnipAsker([&](const QString& t, const SnipFields& start) {
    title = t;
    asked = start;
    return answer;
  });
  // Cancel adds nothing.
  Select(K::Category, cat_);
  const qint64 before = Count(u"SELECT COUNT(*) AS n FROM Functions");
  window_->RunCommand(C::AddNewSnip);
  EXPECT_EQ(title, "Add a New Function to the Code Library");
  EXPECT_EQ(Count(u"SELECT COUNT(*) AS n FROM Functions"), before);

  answer = SnipFields{QStringLiteral("Get \"Row\" 100%"),
                      QStringLiteral("d"),
                      QStringLiteral("(id As Long)"),
                      QStringLiteral("C:\\x"),
                      2,
                      4,
                      QStringLiteral("010K")};
  window_->RunCommand(C::AddNewSnip);
  const NodeHandle added = Nodes().SelectedItem();
  ASSERT_EQ(KindOf(added), K::Snip);
  EXPECT_EQ(added.Parent(), Node(K::Category, cat_));
  const SnipRow row = *LibraryStore(Db()).FindSnip(RecordOf(added));
  EXPECT_EQ(row.name, answer->name);
  EXPECT_EQ(row.parameters, "(id As Long)");
  EXPECT_EQ(row.scope, 2);
  EXPECT_EQ(row.type, 4);
  EXPECT_EQ(row.hot_key, "010K");
  EXPECT_EQ(window_->Items().shown_id, RecordOf(added));

  answer->name = QStringLiteral("Renamed");
  answer->type = 6;
  window_->RunCommand(C::EditSnip);
  EXPECT_EQ(title, "Edit the Get \"Row\" 100% Function");
  EXPECT_EQ(asked.hot_key, "010K");
  EXPECT_EQ(added.Text(), "Renamed");
  EXPECT_EQ(LibraryStore(Db()).FindSnip(RecordOf(added))->type, 6);
}

TEST_F(LibraryEditingTest, FindSelectsEachHitInTurnAndNeverAPlaceholderOrAGoneNode) {
  LibraryStore store(Db());
  const qint64 get_data = store.AddSnip(
      {0, cat_, lib_, QStringLiteral("Get Data"), {}, QStringLiteral("x"), {}, {}, 3, 6, QStringLiteral("000")});
  const qint64 data = store.AddSnip(
      {0, cat_, lib_, QStringLiteral("Data"), {}, QStringLiteral("y"), {}, {}, 3, 6, QStringLiteral("000")});
  store.AddSnip(
      {0, cat_, lib_, QStringLiteral("GetData"), {}, QStringLiteral("z"), {}, {}, 3, 6, QStringLiteral("000")});
  window_->LoadLibraryTree();
  Options().Set(core::Option::AppendWildcardsWhenSearching, false);
  // Find Next waits for a search; an empty find box is none.
  EXPECT_FALSE(window_->Actions().MainAction(C::FindNext)->isEnabled());
  window_->FindBox().clear();
  window_->SearchMe();
  EXPECT_FALSE(window_->Actions().MainAction(C::FindNext)->isEnabled());
  window_->FindBox().setText(QStringLiteral("Data"));
  window_->SearchMe();
  EXPECT_TRUE(window_->Actions().MainAction(C::FindNext)->isEnabled());
  EXPECT_EQ(RecordOf(Nodes().SelectedItem()), data);
  window_->SearchMe();
  EXPECT_EQ(RecordOf(Nodes().SelectedItem()), get_data);
  window_->RunCommand(C::FindNext);
  EXPECT_EQ(RecordOf(Nodes().SelectedItem()), data);

  // A hit deleted since is passed over.
  connect_->GetSettings().confirm_deletes = false;
  window_->RunCommand(C::DeleteSnip);
  window_->RunCommand(C::FindNext);
  EXPECT_EQ(RecordOf(Nodes().SelectedItem()), get_data);

  // With wildcards "xpan" would hit every placeholder ("Expander"); those are not hits.
  Options().Set(core::Option::AppendWildcardsWhenSearching, true);
  window_->FindBox().setText(QStringLiteral("xpan"));
  prompts_.Queue(QStringLiteral("OK"));
  window_->SearchMe();
  EXPECT_EQ(prompts_.Record().back().text, "No items found that match your search criteria");
}

TEST_F(LibraryEditingTest, AFileIsListedOnlyInThePanelAndNothingListedOrUnreadableIsTold) {
  const QString empty = dir_.Path(QStringLiteral("notes.txt"));
  QFile file(empty);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x = 1\r\n' nothing declared\r\n");
  file.close();
  Select(K::Category, cat_);
  prompts_.Queue(empty);
  window_->RunCommand(C::AddFromFile);
  EXPECT_TRUE(window_->Parsed().items.empty());
  EXPECT_EQ(window_->StatusText(), "No code found matching type selections");

  prompts_.Queue(dir_.Path(QStringLiteral("gone.bas")));
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::AddFromFile);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, "FillListFromFile");

  // A file made into categories goes straight into the library; the panel keeps listing its own file.
  const QString listed = dir_.Path(QStringLiteral("tools.bas"));
  ASSERT_TRUE(QFile::copy(::test::FixturePath(QStringLiteral("library/tools.bas")), listed));
  prompts_.Queue(listed);
  window_->RunCommand(C::AddFromFile);
  ASSERT_EQ(window_->Parsed().items.size(), 7u);
  const QString other = dir_.Path(QStringLiteral("other.bas"));
  QFile other_file(other);
  ASSERT_TRUE(other_file.open(QIODevice::WriteOnly));
  other_file.write("Attribute VB_Name = \"Other\"\r\nSub Other()\r\nEnd Sub\r\n");
  other_file.close();
  // Chosen before the file was listed: a click on the library would close the panel.
  Nodes().SetSelectedItem(Node(K::Library, lib_));
  prompts_.Queue(other);
  window_->RunCommand(C::CreateCategoryFromFile);
  EXPECT_EQ(window_->Parsed().path, listed);
  ASSERT_EQ(window_->Parsed().items.size(), 7u);
  EXPECT_EQ(window_->Parsed().items[4].name, "Pad");
}

TEST_F(LibraryEditingTest, ASourceFileIsImportedAsItWasListedAndStaysAfterARestart) {
  const QString copy = dir_.Path(QStringLiteral("tools.bas"));
  ASSERT_TRUE(QFile::copy(::test::FixturePath(QStringLiteral("library/tools.bas")), copy));
  Select(K::Category, cat_);
  prompts_.Queue(copy);
  window_->RunCommand(C::AddFromFile);
  ASSERT_EQ(window_->Parsed().items.size(), 7u);
  controls::TreeModel& listed = window_->SecondTree().Nodes();
  NodeHandle pad = listed.Find(QStringLiteral("F4"));
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad.Text(), "Pad");
  listed.SetSelectedItem(pad);
  window_->Actions().PopupMenu(LibraryPopup::SecondTree)->actions().at(0)->trigger();  // "&Import Code..."
  ASSERT_TRUE(window_->Pick());
  const QString listed_text = window_->Parsed().items[4].text;
  // The file changes after it was listed: what was listed is imported.
  QFile file(copy);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("Sub Other()\r\nEnd Sub\r\n");
  file.close();
  Select(K::Category, cat_);
  EXPECT_FALSE(window_->Pick());
  // The click that takes the item closes the panel.
  EXPECT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::Hidden);
  const std::vector<SnipName> snips = LibraryStore(Db()).SnipsOf(cat_, lib_);
  const auto imported =
      std::find_if(snips.begin(), snips.end(), [&](const SnipName& s) { return s.name == "Pad" && s.func_id != pad_; });
  ASSERT_NE(imported, snips.end());
  const SnipRow row = *LibraryStore(Db()).FindSnip(imported->func_id);
  EXPECT_EQ(row.code, listed_text);
  EXPECT_TRUE(row.code.contains(u"100% -- SELECT * FROM Functions; <script>"));
  EXPECT_EQ(row.path, copy);
  EXPECT_EQ(row.type, 4);
  EXPECT_TRUE(Node(K::Snip, imported->func_id));

  // Listed again for the other commands of the panel.
  ASSERT_TRUE(QFile::remove(copy));
  ASSERT_TRUE(QFile::copy(::test::FixturePath(QStringLiteral("library/tools.bas")), copy));
  Select(K::Snip, pad_);
  prompts_.Queue(copy);
  window_->RunCommand(C::AddFromFile);
  ASSERT_EQ(window_->Parsed().items.size(), 7u);
  pad = listed.Find(QStringLiteral("F4"));
  ASSERT_TRUE(pad);

  // Inserting waits for the code tools: until they hand over their hook the command is off.
  EXPECT_FALSE(window_->Actions().IsBuilt(C::ImportInsert));
  QString inserted;
  window_->SetInsertHook([&](ShownKind, const QString& text, const QString&, qint64 id) {
    inserted = text;
    EXPECT_EQ(id, -100);
    return 0;
  });
  listed.SetSelectedItem(pad);
  window_->RunCommand(C::ImportInsert);
  EXPECT_EQ(inserted, window_->Parsed().items[4].text);
  EXPECT_EQ(window_->StatusText(), "The Pad Function was successfully inserted");

  // The preview shows a listed item's text and never saves it anywhere.
  listed.SetSelectedItem(listed.Find(QStringLiteral("F6")));
  window_->RunCommand(C::PreviewCode);
  ASSERT_TRUE(window_->Previewing());
  EXPECT_EQ(window_->EditorText(), window_->Parsed().items[6].text);
  window_->Editor().customContextMenuRequested(QPoint(2, 2));
  QMenu* editor_popup = window_->Actions().PopupMenu(LibraryPopup::Editor);
  EXPECT_TRUE(editor_popup->actions().back()->isVisible());  // "E&xit Preview"
  editor_popup->close();
  // The library is out of reach while the preview is shown, and its selection stays on the snip it gives back.
  Select(K::Snip, trim_);
  EXPECT_TRUE(window_->Previewing());
  EXPECT_EQ(window_->EditorText(), window_->Parsed().items[6].text);
  EXPECT_EQ(Nodes().SelectedItem(), Node(K::Snip, pad_));
  window_->RunCommand(C::ExitPreview);
  EXPECT_FALSE(window_->Previewing());
  EXPECT_EQ(window_->Panel(), CodeLibraryWindow::PanelMode::SourceFile);
  // The current snip's code is back in the editor, and it is no edit.
  EXPECT_EQ(window_->EditorText(), "Sub Pad()\nEnd Sub");
  EXPECT_FALSE(window_->Items().changed);

  // A whole file becomes a category of each kind in the library.
  ASSERT_TRUE(QFile::remove(copy));
  ASSERT_TRUE(QFile::copy(::test::FixturePath(QStringLiteral("library/tools.bas")), copy));
  Select(K::Library, lib_);
  prompts_.Queue(copy);
  window_->RunCommand(C::CreateCategoryFromFile);
  Restart();
  QStringList names;
  for (const CategoryRow& category : LibraryStore(Db()).CategoriesOf(lib_)) names << category.name;
  EXPECT_EQ(names, (QStringList{"Constants", "Enums", "Events", "External Declares", "Functions", "Properties",
                                "Strings", "Subroutines"}));
  const NodeHandle library = Node(K::Library, lib_);
  ASSERT_TRUE(library);
  EXPECT_EQ(library.Text(), "Tools (8)");
}

TEST_F(LibraryEditingTest, AnImportedFolderStandsInNameOrderAmongTheCategorysSnips) {
  const QString copy = dir_.Path(QStringLiteral("tools.bas"));
  ASSERT_TRUE(QFile::copy(::test::FixturePath(QStringLiteral("library/tools.bas")), copy));
  Select(K::Category, cat_);
  prompts_.Queue(copy);
  window_->RunCommand(C::AddFromFile);
  controls::TreeModel& listed = window_->SecondTree().Nodes();
  // The Subroutines folder holds Open_, which sorts before the category's Pad and Trim.
  const NodeHandle subs = listed.Find(QStringLiteral("C6"));
  ASSERT_TRUE(subs);
  listed.SetSelectedItem(subs);
  window_->RunCommand(C::ImportCategory);
  ASSERT_TRUE(window_->Pick());
  Select(K::Category, cat_);
  EXPECT_FALSE(window_->Pick());
  QStringList names;
  for (const NodeHandle& snip : Nodes().ChildrenOf(Node(K::Category, cat_))) names << snip.Text();
  EXPECT_EQ(names, (QStringList{"Open_", "Pad", "Trim"}));
}

TEST_F(LibraryEditingTest, AnOpenedSnipShowsItsDetailsAndItsHotKeyAndDescriptionCanBeChanged) {
  LibraryStore(Db()).UpdateSnipProperties({pad_,
                                           cat_,
                                           lib_,
                                           QStringLiteral("Pad"),
                                           QStringLiteral("Pads"),
                                           {},
                                           QStringLiteral("s As String"),
                                           {},
                                           3,
                                           6,
                                           QStringLiteral("010X")});
  const NodeHandle snip = Node(K::Snip, pad_);
  snip.SetExpanded(true);
  snip.SetExpanded(false);
  snip.SetExpanded(true);
  const std::vector<NodeHandle> details = Nodes().ChildrenOf(snip);
  ASSERT_EQ(details.size(), 6u);
  QStringList texts;
  for (const NodeHandle& detail : details) texts << detail.Text();
  EXPECT_EQ(texts, (QStringList{"Description - Pads", "HotKey - Control X", "Parameters - s As String", "Path - ",
                                "Scope - Public", "Type - Subroutines"}));
  EXPECT_EQ(details[1].Tag(), "010X");

  // The description is edited without its prefix.
  EXPECT_EQ(EditText(details[0]), "Pads");
  ASSERT_TRUE(Rename(details[0], QStringLiteral("Pads a 'string' 100%")));
  EXPECT_EQ(details[0].Text(), "Description - Pads a 'string' 100%");
  EXPECT_EQ(LibraryStore(Db()).FindSnip(pad_)->description, "Pads a 'string' 100%");

  window_->SetHotkeyAsker([](const QString& code) -> std::optional<QString> {
    EXPECT_EQ(code, "010X");
    return QStringLiteral("101Q");
  });
  window_->ShowPopupFor(details[1], QPoint());
  EXPECT_EQ(LibraryStore(Db()).FindSnip(pad_)->hot_key, "101Q");
  EXPECT_EQ(details[1].Text(), "HotKey - Alt Shift Q");
  // A detail line's commands act on its snip.
  Nodes().SetSelectedItem(details[4]);
  std::optional<SnipFields> answer;
  QString title;
  window_->SetSnipAsker([&](const QString& t, const SnipFields&) {
    title = t;
    return answer;
  });
  window_->Editing().EditSnipProperties();
  EXPECT_EQ(title, "Edit the Pad Function");

  // A snip gone from the database takes no hot key, and the line keeps the one stored.
  Db().Execute(u"DELETE FROM Functions WHERE FuncID = ?", {pad_});
  prompts_.Queue(QStringLiteral("OK"));
  window_->ShowPopupFor(details[1], QPoint());
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().text, "Error: Can't find funtion in database - Hotkey not saved");
  EXPECT_EQ(prompts_.Record().back().title, "Edit Hotkey");
  EXPECT_EQ(details[1].Text(), "HotKey - Alt Shift Q");
}

TEST_F(LibraryEditingTest, ACollapseThatHidesTheItemShownShowsTheCollapsedNodeAndSavesTheEdit) {
  Select(K::Snip, trim_);
  Type(QStringLiteral("\n' kept"));
  const NodeHandle category = Node(K::Category, cat_);
  category.SetExpanded(true);
  category.SetExpanded(false);
  EXPECT_EQ(Nodes().SelectedItem(), category);
  EXPECT_EQ(window_->Items().shown, ShownKind::Nothing);
  EXPECT_TRUE(LibraryStore(Db()).FindSnip(trim_)->code.endsWith(u"' kept"));
}

TEST_F(LibraryEditingTest, InsertingTellsWhatHappenedAndNeverClaimsASuccessThatWasNot) {
  Select(K::Snip, pad_);
  EXPECT_FALSE(window_->Actions().IsEnabled(C::InsertSnip));
  int result = 0;
  window_->SetInsertHook([&](ShownKind kind, const QString& text, const QString& name, qint64 id) {
    EXPECT_EQ(kind, ShownKind::Snip);
    EXPECT_EQ(text, "Sub Pad()\nEnd Sub");
    EXPECT_EQ(name, "Pad");
    EXPECT_EQ(id, pad_);
    return result;
  });
  Select(K::Snip, pad_);
  window_->RunCommand(C::InsertSnip);
  EXPECT_EQ(window_->StatusText(), "The Pad Function was successfully inserted");
  const struct {
    int result;
    const char* text;
  } failures[] = {{-2, "There is no current codepane - the Function was not inserted"},
                  {1, "Nothing was inserted - the Function was not inserted"}};
  for (const auto& failure : failures) {
    result = failure.result;
    prompts_.Queue(QStringLiteral("OK"));
    window_->RunCommand(C::InsertSnip);
    EXPECT_EQ(prompts_.Record().back().text, failure.text);
    EXPECT_EQ(prompts_.Record().back().title, "Insert Function");
  }

  // A package goes in only from a selected node; without one nothing is handed over and nothing is told.
  int calls = 0;
  window_->SetInsertHook([&](ShownKind, const QString&, const QString&, qint64) { return ++calls, 0; });
  Select(K::Package, 1);
  ASSERT_TRUE(window_->Actions().IsEnabled(C::InsertPackage));
  Nodes().SetSelectedItem({});
  const QString status = window_->StatusText();
  window_->RunCommand(C::InsertPackage);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(window_->StatusText(), status);
  Select(K::Package, 1);
  window_->RunCommand(C::InsertPackage);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace library

namespace library {
namespace {

TEST_F(LibraryEditingTest, AFailedWriteShowsTheSharedErrorReportAndKeepsEverythingAsItWas) {
  std::vector<core::ErrorReport> reports;
  connect_->SetErrorReporter([&](const core::ErrorReport& report) { reports.push_back(report); });
  connect_->GetSettings().confirm_deletes = false;
  Db().Execute(u"INSERT INTO Packages (Name) VALUES ('Kit')");
  const qint64 kit = Db().LastInsertId();
  window_->LoadLibraryTree();
  const struct {
    const char* refuse;  // the write that the database refuses
    std::function<void()> run;
    const char* procedure;
    const char* table;
  } cases[] = {
      {"BEFORE INSERT ON Handlers", [&] { window_->Editing().AddNewTemplate(true, {}, true); }, "AddNewHandler",
       "Handlers"},
      {"BEFORE INSERT ON Packages", [&] { window_->Editing().AddNewPackage(); }, "AddNewPackage", "Packages"},
      {"BEFORE INSERT ON Variables", [&] { window_->Editing().AddVariable(); }, "AddVariable", "Variables"},
      {"BEFORE DELETE ON Handlers",
       [&] {
         Select(K::Handler, handler_);
         window_->RunCommand(C::DeleteHandler);
       },
       "DeleteHandler", "Handlers"},
      {"BEFORE INSERT ON PackContents", [&] { window_->Editing().AddSnipToPackage(pad_, kit); }, "AddToPackage",
       "PackContents"},
  };
  for (const auto& c : cases) {
    Db().Execute(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                     .arg(QString::fromLatin1(c.refuse)));
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM ") + QString::fromLatin1(c.table);
    const qint64 rows = Count(count);
    const int nodes = Nodes().Count();
    reports.clear();
    c.run();
    ASSERT_EQ(reports.size(), 1u) << c.procedure;
    EXPECT_EQ(reports[0].procedure, c.procedure);
    EXPECT_EQ(reports[0].title, QStringLiteral("Error in ") + c.procedure);
    EXPECT_EQ(reports[0].component, "docCodeLibrary");
    EXPECT_TRUE(reports[0].description.contains(u"refused here")) << reports[0].description.toStdString();
    EXPECT_NE(reports[0].number, 0);
    EXPECT_EQ(Count(count), rows) << c.procedure;
    EXPECT_EQ(Nodes().Count(), nodes) << c.procedure;
    Db().Execute(u"DROP TRIGGER refuse");
  }

  // A handler's edit that cannot be saved is reported and stays; a snip's is told in a message.
  Db().Execute(u"CREATE TRIGGER refuse BEFORE UPDATE ON Handlers BEGIN SELECT RAISE(ABORT, 'refused here'); END");
  Select(K::Handler, handler_);
  Type(QStringLiteral("\nResume Next"));
  reports.clear();
  window_->RunCommand(C::SaveHandler);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].procedure, "SaveHandler");
  EXPECT_TRUE(window_->Items().changed);
  EXPECT_EQ(window_->Editor().toPlainText(), "On Error GoTo Log\nResume Next");
  Db().Execute(u"DROP TRIGGER refuse");
  Db().Execute(u"CREATE TRIGGER refuse BEFORE UPDATE ON Functions BEGIN SELECT RAISE(ABORT, 'refused here'); END");
  Select(K::Snip, pad_);
  Type(QStringLiteral("\n' more"));
  prompts_.Queue(QStringLiteral("OK"));
  window_->RunCommand(C::SaveSnip);
  EXPECT_EQ(prompts_.Record().back().title, "Method / SaveFunction failed");
  EXPECT_TRUE(prompts_.Record().back().text.startsWith(u"Error: "));
  EXPECT_TRUE(window_->Items().changed);
  EXPECT_TRUE(reports.size() == 1u) << "a snip's failure is no report";
  // Once the database takes it again, the kept edit is saved.
  Db().Execute(u"DROP TRIGGER refuse");
  window_->RunCommand(C::SaveSnip);
  EXPECT_FALSE(window_->Items().changed);
  EXPECT_EQ(StoredCode(pad_), "Sub Pad()\nEnd Sub\n' more");
}

}  // namespace
}  // namespace library
