// The code tools as the main window runs them: each command goes through the dispatcher or the code window's bar on
// a small project, and the test reads the modules' text afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include "addin/doc_orvane_plexwork.h"
#include "codetools/procedure_dialog.h"
#include "commands/popup_menus.h"
#include "core/connect.h"
#include "core/master_database.h"
#include "core/settings_store.h"
#include "library/store/library_store.h"
#include "library/window/code_library_window.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using controls::NodeHandle;

const char* const kCalc =
    "Attribute VB_Name = \"modCalc\"\r\n"
    "Option Explicit\r\n"
    "Private m_total As Long ' the sums of the till\r\n"
    "\r\n"
    "Private Sub Zed()\r\n"
    "    Debug.Print \"zed\" ' says so\r\n"
    "End Sub\r\n"
    "\r\n"
    "Public Function Add(ByVal a As Long, ByVal b As Long) As Long\r\n"
    "    Add = a + b\r\n"
    "End Function\r\n";

const char* const kTally =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n"
    "Attribute VB_Name = \"CTally\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Attribute VB_Creatable = True\r\n"
    "Attribute VB_PredeclaredId = False\r\n"
    "Attribute VB_Exposed = False\r\n"
    "Option Explicit\r\n"
    "Private m_count As Long ' how many\r\n"
    "\r\n"
    "Public Sub Count()\r\n"
    "    m_count = m_count + 1\r\n"
    "End Sub\r\n";

class CodeToolCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    test::WriteFile(dir_.Path(QStringLiteral("Small/Calc.bas")), kCalc);
    test::WriteFile(dir_.Path(QStringLiteral("Small/Tally.cls")), kTally);
    test::WriteFile(dir_.Path(QStringLiteral("Small/Small.vbp")),
                    "Type=Exe\r\nModule=modCalc; Calc.bas\r\nClass=CTally; Tally.cls\r\nStartup=\"(None)\"\r\n"
                    "Name=\"Small\"\r\n");
    vbe_.Open(dir_.Path(QStringLiteral("Small/Small.vbp")));
    ASSERT_EQ(vbe_.Projects().size(), 1u);
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
    store_ = std::make_unique<core::SettingsStore>(dir_.Path());
    connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
    core::WindowHost host;
    host.make_main = [this]() -> QWidget* { return new addin::DocOrvanePlexwork(*connect_); };
    host.make_library = [this]() -> QWidget* { return new library::CodeLibraryWindow(*connect_); };
    host.dock = [](ide::Window*, QWidget* document) {
      if (auto* main = qobject_cast<addin::DocOrvanePlexwork*>(document)) main->Init();
    };
    connect_->SetWindowHost(host);
    connect_->OnConnection();
    core::Settings& settings = connect_->GetSettings();
    settings.options.Set(core::Option::Methods, true);
    settings.options.Set(core::Option::UseCodeWindowMenus, true);
    ASSERT_TRUE(connect_->EnsureDatabase());
    connect_->Show();
    Doc().Tree().FillTree();
    Doc().Commands().ApplyCodeWindowMenus();
  }
  void TearDown() override {
    connect_->OnDisconnection();
    connect_.reset();
    qunsetenv("PLEXWORK_HOME");
  }

  addin::DocOrvanePlexwork& Doc() {
    return *static_cast<addin::DocOrvanePlexwork*>(connect_->DocumentOf(core::ToolWindow::Main));
  }
  ide::CodeModule& Calc() { return *vbe_.Projects()[0]->ComponentNamed(QStringLiteral("modCalc")).GetCodeModule(); }
  ide::CodeModule& Tally() { return *vbe_.Projects()[0]->ComponentNamed(QStringLiteral("CTally")).GetCodeModule(); }
  static QString Text(ide::CodeModule& module) { return module.Lines(1, module.CountOfLines()); }
  /// Shows the module's pane with the selection given (lines and columns from 1).
  void Select(ide::CodeModule& module, int start_line, int start_column, int end_line, int end_column) {
    ide::CodePane* pane = vbe_.CodePaneOf(&module);
    pane->Show();
    pane->SetSelection(start_line, start_column, end_line, end_column);
  }
  bool RunBar(const QString& tag) {
    ide::CommandBarControl* entry = Doc().Commands().CodeBar().Find(tag);
    if (!entry || !entry->Enabled()) return false;
    return entry->Execute();
  }
  NodeHandle Member(const QString& name) {
    const NodeHandle module = Doc().Tree().Builder().ComponentNode(Calc().Parent());
    module.SetExpanded(true);
    std::function<NodeHandle(const NodeHandle&)> find = [&](const NodeHandle& node) -> NodeHandle {
      for (NodeHandle child = node.Child(); child; child = child.Next()) {
        if (tree::TargetOf(child).member == name) return child;
        if (const NodeHandle found = find(child)) return found;
      }
      return {};
    };
    return find(module);
  }
  std::unique_ptr<library::LibraryStore> Library() {
    return std::make_unique<library::LibraryStore>(connect_->Database().Db()->Db());
  }

  test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
};

TEST_F(CodeToolCommandsTest, EncryptThenDecryptOnTheBarGivesTheLinesBack) {
  const QString before = Text(Calc());
  // Zed, from its header through its End line.
  const int count = Calc().CountOfLines();
  Select(Calc(), 4, 1, 7, 1);
  prompts_.Queue({QStringLiteral("plum"), QStringLiteral("OK"), QStringLiteral("Ann")});
  ASSERT_TRUE(RunBar(QStringLiteral("ZQSecure1")));
  const QString hidden = Text(Calc());
  EXPECT_FALSE(hidden.contains(QStringLiteral("zed"))) << hidden.toStdString();
  EXPECT_TRUE(hidden.contains(QStringLiteral("Public Function Add(")));
  EXPECT_EQ(Calc().CountOfLines(), count + 2);  // two marker lines
  // The block: the markers and the three lines between them.
  Select(Calc(), 4, 1, 9, 1);
  prompts_.Queue(QStringLiteral("plum"));
  ASSERT_TRUE(RunBar(QStringLiteral("ZQSecure2")));
  EXPECT_EQ(Text(Calc()), before);
  EXPECT_EQ(prompts_.Pending(), 0);
}

TEST_F(CodeToolCommandsTest, TheProcedureWizardRefusesFriendInAStandardModuleAndAddsWhatIsAllowed) {
  Select(Calc(), 1, 1, 1, 1);
  const QString before = Text(Calc());
  // Friend is refused and the wizard comes back with its fields as they were; Public then goes in.
  prompts_.Queue({QStringLiteral("&Add"), QStringLiteral("OK"), QStringLiteral("&Add")});
  int showings = 0;
  prompts_.OnDialog([&](QDialog& shown) {
    auto* dialog = qobject_cast<codetools::ProcedureDialog*>(&shown);
    ASSERT_TRUE(dialog);
    const auto button = [dialog](const QString& text) {
      for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
        if (radio->text() == text) return radio;
      }
      return static_cast<QRadioButton*>(nullptr);
    };
    if (++showings == 1) {
      for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("&Name:")) qobject_cast<QLineEdit*>(label->buddy())->setText("Beta");
      }
      button(QStringLiteral("&Friend"))->setChecked(true);
    } else {
      EXPECT_EQ(dialog->Spec().name, QStringLiteral("Beta"));
      button(QStringLiteral("P&ublic"))->setChecked(true);
    }
  });
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertProcedure, commands::kFromMenu),
            commands::RunResult::Ran);
  EXPECT_EQ(showings, 2);
  ASSERT_EQ(prompts_.Record().size(), 3u);
  EXPECT_EQ(prompts_.Record()[1].text,
            QStringLiteral("Friend is only valid in a class, form or user control, not in a standard module"));
  const QString after = Text(Calc());
  EXPECT_FALSE(after.contains(QStringLiteral("Friend")));
  // In front of Zed, which sorts next, below the declarations.
  const int beta = int(after.indexOf(QStringLiteral("Public Sub Beta()\r\n\r\nEnd Sub\r\n")));
  ASSERT_GE(beta, 0) << after.toStdString();
  EXPECT_GT(beta, after.indexOf(QStringLiteral("Option Explicit")));
  EXPECT_LT(beta, after.indexOf(QStringLiteral("Private Sub Zed()")));
  // Undo Insert takes it out again.
  ASSERT_TRUE(RunBar(QStringLiteral("UndoInsert")));
  EXPECT_EQ(Text(Calc()), before);
}

TEST_F(CodeToolCommandsTest, CopyCodeTakesTheMembersProcedureAndChangesNoModule) {
  const NodeHandle add = Member(QStringLiteral("Add"));
  ASSERT_TRUE(add);
  const QString before = Text(Calc());
  QGuiApplication::clipboard()->setText(QStringLiteral("old"));
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::CopyCode, commands::kFromMenu, add),
            commands::RunResult::Ran);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(QStringLiteral("Public Function Add(ByVal a As Long, ByVal b As Long) As Long")))
      << copied.toStdString();
  EXPECT_TRUE(copied.contains(QStringLiteral("End Function")));
  EXPECT_FALSE(copied.contains(QStringLiteral("Zed")));
  EXPECT_EQ(Text(Calc()), before);
}

TEST_F(CodeToolCommandsTest, SnippetPackageAndFileGoInAtTheCursor) {
  // With no snip shown in the library, the user is told to pick one.
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertSnippet, commands::kFromCodeWindow),
            commands::RunResult::Ran);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, QStringLiteral("You must select a function in the code library first"));
  // The snip the code library shows, as its window would answer.
  connect_->RegisterCodeLib(core::CodeLibCall::AddFunction, [](const QString&, int) { return QVariant(true); });
  connect_->RegisterCodeLib(core::CodeLibCall::Functon,
                            [](const QString&, int) { return QVariant(QStringLiteral("Beep ' from the library")); });
  connect_->RegisterCodeLib(core::CodeLibCall::FunctName, [](const QString&, int) { return QVariant("Beeper"); });
  connect_->RegisterCodeLib(core::CodeLibCall::FunctId, [](const QString&, int) { return QVariant(-100); });
  // Inside Add, in front of its body.
  Select(Tally(), 1, 1, 1, 1);
  Select(Calc(), 9, 1, 9, 1);
  const QString tally = Text(Tally());
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertSnippet, commands::kFromCodeWindow),
            commands::RunResult::Ran);
  QStringList lines = Calc().AllLines();
  EXPECT_EQ(lines.mid(7, 3),
            (QStringList{QStringLiteral("Public Function Add(ByVal a As Long, ByVal b As Long) As Long"),
                         QStringLiteral("Beep ' from the library"), QStringLiteral("    Add = a + b")}));

  // The default package: its snips one after the other, at the end of the module.
  const std::unique_ptr<library::LibraryStore> library = Library();
  library::SnipRow first;
  first.name = QStringLiteral("First");
  first.code = QStringLiteral("Public Sub First()\r\nEnd Sub");
  library::SnipRow second = first;
  second.name = QStringLiteral("Second");
  second.code = QStringLiteral("Public Sub Second()\r\nEnd Sub");
  const qint64 package = library->AddPackage(QStringLiteral("Pair"));
  ASSERT_TRUE(library->AddToPackage(package, library->AddSnip(first)));
  ASSERT_TRUE(library->AddToPackage(package, library->AddSnip(second)));
  connect_->GetSettings().default_package = package;
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertCodePackage, commands::kFromCodeWindow),
            commands::RunResult::Ran);
  QString text = Text(Calc());
  EXPECT_TRUE(text.contains(QStringLiteral("Public Sub First()\r\nEnd Sub")));
  EXPECT_LT(text.indexOf(QStringLiteral("Sub First()")), text.indexOf(QStringLiteral("Sub Second()")));

  // A source file: its code without its header and attributes.
  const QString file = dir_.Path(QStringLiteral("Extra.bas"));
  test::WriteFile(file, "Attribute VB_Name = \"modExtra\"\r\nPublic Sub Extra()\r\n    Beep\r\nEnd Sub\r\n");
  Select(Calc(), 1, 1, 1, 1);
  prompts_.Queue(file);
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertFromFile, commands::kFromCodeWindow),
            commands::RunResult::Ran);
  text = Text(Calc());
  EXPECT_TRUE(text.contains(QStringLiteral("Public Sub Extra()\r\n    Beep\r\nEnd Sub"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("modExtra")));
  EXPECT_EQ(Text(Tally()), tally);
}

TEST_F(CodeToolCommandsTest, SortOnTheActivePaneOrdersItsProceduresAlone) {
  Select(Calc(), 1, 1, 1, 1);
  // The progress bar steps once for each procedure and goes again.
  connect_->GetSettings().options.Set(core::Option::ShowProgressBar, true);
  QProgressBar* bar = Doc().findChild<QProgressBar*>();
  ASSERT_TRUE(bar);
  std::vector<int> values;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { values.push_back(value); });
  const int procedures = int(Calc().Outline().Procedures().size());
  ASSERT_GT(procedures, 1);
  const QStringList before = Calc().AllLines();
  const QString tally = Text(Tally());
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::SortComponent, commands::kFromCodeWindow),
            commands::RunResult::Ran);
  const QStringList after = Calc().AllLines();
  EXPECT_LT(after.indexOf(QStringLiteral("Public Function Add(ByVal a As Long, ByVal b As Long) As Long")),
            after.indexOf(QStringLiteral("Private Sub Zed()")));
  // The same lines, the declarations first as they were.
  EXPECT_EQ(after.mid(0, 2), before.mid(0, 2));
  QStringList sorted_before = before, sorted_after = after;
  sorted_before.removeAll(QString());
  sorted_after.removeAll(QString());
  sorted_before.sort();
  sorted_after.sort();
  EXPECT_EQ(sorted_after, sorted_before);
  EXPECT_EQ(Text(Tally()), tally);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), procedures);
  EXPECT_EQ(bar->maximum(), procedures);
  EXPECT_TRUE(bar->isHidden());
}

TEST_F(CodeToolCommandsTest, TheProgressBarStepsThroughTheProjectsModules) {
  connect_->GetSettings().options.Set(core::Option::ShowProgressBar, true);
  QProgressBar* bar = Doc().findChild<QProgressBar*>();
  ASSERT_TRUE(bar);
  std::vector<int> values;
  int maximum = 0;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    values.push_back(value);
    maximum = bar->maximum();
  });
  const NodeHandle project = Doc().Tree().Builder().ProjectNode(vbe_.Projects()[0].get());
  ASSERT_TRUE(project);
  prompts_.Queue(QStringLiteral("Yes"));  // the project's scope
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::RemoveComments, commands::kFromMenu, project),
            commands::RunResult::Ran);
  EXPECT_EQ(maximum, 2);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(bar->isHidden());
  EXPECT_FALSE(Text(Calc()).contains(u'\''));
  EXPECT_FALSE(Text(Tally()).contains(QStringLiteral("how many")));
}

TEST_F(CodeToolCommandsTest, AddToHandlersAndHeadersHandTheProcedureAtTheCursorToTheLibrary) {
  const std::unique_ptr<library::LibraryStore> library = Library();
  const std::size_t handlers = library->Templates(library::TemplateKind::Handler).size();
  const std::size_t headers = library->Templates(library::TemplateKind::Header).size();
  const QString before = Text(Calc());
  Select(Calc(), 9, 3, 9, 3);  // a cursor inside Add
  ASSERT_TRUE(RunBar(QStringLiteral("AddToLib2")));
  // A selection of two whole lines goes as it is, whatever the columns.
  Select(Calc(), 1, 4, 2, 2);
  ASSERT_TRUE(RunBar(QStringLiteral("AddToLib3")));
  const auto new_handlers = library->Templates(library::TemplateKind::Handler);
  const auto new_headers = library->Templates(library::TemplateKind::Header);
  ASSERT_EQ(new_handlers.size(), handlers + 1);
  ASSERT_EQ(new_headers.size(), headers + 1);
  const auto has_body = [](const std::vector<library::TemplateRow>& rows, const QString& text) {
    return std::any_of(rows.begin(), rows.end(), [&text](const library::TemplateRow& row) {
      return row.body == text || row.body == text + QStringLiteral("\r\n");
    });
  };
  EXPECT_TRUE(has_body(new_handlers, QStringLiteral("Public Function Add(ByVal a As Long, ByVal b As Long) As Long\r\n"
                                                    "    Add = a + b\r\nEnd Function")));
  EXPECT_TRUE(
      has_body(new_headers, QStringLiteral("Option Explicit\r\nPrivate m_total As Long ' the sums of the till")));
  EXPECT_EQ(Text(Calc()), before);
}

TEST_F(CodeToolCommandsTest, ARecentSnipDeletedFromTheLibraryInsertsNothingAndSaysNothing) {
  const std::unique_ptr<library::LibraryStore> library = Library();
  library::SnipRow snip;
  snip.name = QStringLiteral("Kept");
  snip.code = QStringLiteral("Beep ' kept");
  const qint64 kept = library->AddSnip(snip);
  core::Settings& settings = connect_->GetSettings();
  settings.recent_snips[0] = {kept + 1000, QStringLiteral("Gone")};
  settings.recent_snips[1] = {kept, QStringLiteral("Kept")};
  Doc().Commands().FillCodeMenus();
  Select(Calc(), 9, 1, 9, 1);
  const QString before = Text(Calc());
  commands::PopupMenus& menus = Doc().Commands().Menus();
  menus.Action(commands::Menu::RecentSnips, 0)->trigger();
  EXPECT_EQ(Text(Calc()), before);
  EXPECT_TRUE(prompts_.Record().empty());
  // The one still in the library goes in.
  menus.Action(commands::Menu::RecentSnips, 1)->trigger();
  EXPECT_TRUE(Text(Calc()).contains(QStringLiteral("Beep ' kept")));
}

TEST_F(CodeToolCommandsTest, ASnipsKeyPressedInTheWindowGoesIntoTheActivePane) {
  const std::unique_ptr<library::LibraryStore> library = Library();
  library::SnipRow snip;
  snip.name = QStringLiteral("Chime");
  snip.code = QStringLiteral("Beep ' chime");
  snip.hot_key = QStringLiteral("011K");
  library->AddSnip(snip);
  QWidget* tree = Doc().findChild<controls::TreeView*>();
  ASSERT_TRUE(tree);
  const QString before = Text(Calc());
  // Without an active pane, and with a combination that no snip carries, nothing goes in.
  QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(Calc()), before);
  Select(Calc(), 9, 1, 9, 1);
  QTest::keyClick(tree, Qt::Key_K, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(tree, Qt::Key_K, Qt::ShiftModifier);
  EXPECT_EQ(Text(Calc()), before);
  // A capital typed in a text field of the window stays typing, though a snip carries Shift with that letter.
  snip.name = QStringLiteral("Jingle");
  snip.hot_key = QStringLiteral("001J");
  library->AddSnip(snip);
  auto* field = new QLineEdit(tree);
  QTest::keyClick(field, 'J', Qt::ShiftModifier);
  EXPECT_EQ(field->text(), QStringLiteral("J"));
  delete field;
  EXPECT_EQ(Text(Calc()), before);
  QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Calc().AllLines().mid(7, 3),
            (QStringList{QStringLiteral("Public Function Add(ByVal a As Long, ByVal b As Long) As Long"),
                         QStringLiteral("Beep ' chime"), QStringLiteral("    Add = a + b")}));
  EXPECT_EQ(connect_->GetSettings().recent_snips[0].title, QStringLiteral("Chime"));
  // Undo Insert takes it back.
  ASSERT_TRUE(RunBar(QStringLiteral("UndoInsert")));
  EXPECT_EQ(Text(Calc()), before);
}

}  // namespace
