#include "host/ide_menus.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "host/helpers.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"

namespace {

/// A workbench over a copy of the sample group, with its menus, answering from a script.
struct Bench {
  Bench() { folder = scratch.CopyFolder(test::SamplePath(QString())); }
  bool OpenSample() { return workbench.OpenProject(folder + QStringLiteral("/Shop.vbg")); }
  ide::Project& Till() { return vbe.ProjectNamed(QStringLiteral("Till")); }
  ide::CommandBar& Menu(const QString& caption) {
    return *vbe.GetCommandBars().Item(QStringLiteral("Menu Bar")).FindByCaption(caption)->Controls();
  }

  test::ScratchDir scratch;
  QString folder;
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::Workbench workbench{vbe, prompts};
  host::IdeMenus menus{workbench};
};

struct FakeDialogs : host::WorkbenchDialogs {
  void ProjectProperties(ide::Project& project) override { calls << "properties " + project.Name(); }
  void References(ide::Project& project) override { calls << "references " + project.Name(); }
  void Components(ide::Project& project) override { calls << "components " + project.Name(); }
  void AddinManager() override { calls << "addins"; }
  QStringList calls;
};

TEST(IdeMenus, HoldEveryItemThatIsRunByCaption) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  struct Item {
    const char* menu;
    const char* item;
    const char* submenu = "";
  };
  const Item items[] = {
      {"&File", "&New Project"},
      {"&File", "&Open Project..."},
      {"&File", "A&dd Project..."},
      {"&File", "Sa&ve Project"},
      {"&File", "Save Project &As..."},
      {"&File", "&Remove Project"},
      {"&Edit", "&Undo"},
      {"&Project", "Add &Form"},
      {"&Project", "Add &Module"},
      {"&Project", "Add &Class Module"},
      {"&Project", "Add &User Control"},
      {"&Project", "Add Propert&y Page"},
      {"&Project", "Add &User Document"},
      {"&Project", "Add ActiveX &Designer..."},
      {"&Project", "Add &File..."},
      {"&Project", "Refere&nces..."},
      {"&Project", "Compo&nents..."},
      {"&Run", "&Start"},
      {"&Add-Ins", "&Add-In Manager..."},
      {"&Tools", "&Get Latest Version...", "&SourceSafe"},
      {"&Tools", "Check &Out...", "&SourceSafe"},
      {"&Tools", "Check &In...", "&SourceSafe"},
      {"&Tools", "&Undo Check Out...", "&SourceSafe"},
  };
  for (const Item& item : items) {
    ide::CommandBar* bar = &bench.Menu(QLatin1String(item.menu));
    if (*item.submenu) bar = bar->FindByCaption(QLatin1String(item.submenu))->Controls();
    const ide::CommandBarControl* control = bar->FindByCaption(QLatin1String(item.item));
    ASSERT_NE(control, nullptr) << item.item;
    EXPECT_EQ(control->Caption(), QLatin1String(item.item));  // the ampersand where the IDE has it
  }
}

TEST(IdeMenus, CaptionsFollowTheSelection) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  ide::Component& session = bench.Till().ComponentNamed(QStringLiteral("CTillSession"));
  bench.vbe.SetActiveProject(&bench.Till());
  bench.vbe.SetSelectedComponent(&session);
  ide::CommandBar& file = bench.Menu(QStringLiteral("&File"));
  ide::CommandBar& project = bench.Menu(QStringLiteral("&Project"));
  EXPECT_NE(file.FindByCaption(QStringLiteral("&Save TillSession.cls")), nullptr);
  EXPECT_EQ(bench.menus.Item(host::Command::SaveComponentAs)->Caption(), QStringLiteral("Save TillSession.cls &As..."));
  EXPECT_EQ(bench.menus.Item(host::Command::RemoveComponent)->Caption(), QStringLiteral("&Remove TillSession.cls"));
  EXPECT_EQ(bench.menus.Item(host::Command::ProjectProperties)->Caption(), QStringLiteral("Till Prop&erties..."));
  EXPECT_EQ(bench.menus.Item(host::Command::MakeProject)->Caption(),
            QStringLiteral("Ma&ke %1...").arg(QFileInfo(bench.Till().BuildFileName()).fileName()));

  // A new component has no file yet: its name stands in the captions.
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "Add &Module"));
  EXPECT_NE(file.FindByCaption(QStringLiteral("&Save Module1")), nullptr);
  EXPECT_NE(project.FindByCaption(QStringLiteral("&Remove Module1")), nullptr);
}

TEST(IdeMenus, DesignersAndAbsentAddinsAreThereForTheAddin) {
  Bench bench;
  const ide::CommandBarControl* designers =
      bench.Menu(QStringLiteral("&Project"))
          .FindControl(ide::CommandBarControlType::Popup, QStringLiteral("More ActiveX Desi&gners..."), false, true);
  ASSERT_NE(designers, nullptr);
  EXPECT_EQ(designers->Caption(), QStringLiteral("More ActiveX Desi&gners..."));
  for (const char* prog_id : {"vbscc", "ResEdit.Connect"}) {
    const ide::Addin* addin = bench.vbe.FindAddin(QLatin1String(prog_id));
    ASSERT_NE(addin, nullptr) << prog_id;
    EXPECT_FALSE(addin->connected);
  }
  // The source-control items run and say that there is none.
  bench.prompts.Queue("OK");
  EXPECT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Tools", "Check &Out...", "&SourceSafe"));
  ASSERT_EQ(bench.prompts.Record().size(), 1u);
  EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QStringLiteral("source-control")));
}

TEST(IdeMenus, ProjectCommandsAddRemoveAndOpenTheirDialogs) {
  Bench bench;
  FakeDialogs dialogs;
  bench.workbench.SetDialogs(&dialogs);
  ASSERT_TRUE(bench.OpenSample());
  bench.vbe.SetActiveProject(&bench.Till());
  const std::size_t before = bench.Till().Components().size();

  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "Add &Form"));
  ASSERT_EQ(bench.Till().Components().size(), before + 1);
  ide::Component* form = bench.Till().Components().back().get();
  EXPECT_EQ(form->Type(), ide::ComponentType::VBForm);
  EXPECT_EQ(bench.vbe.SelectedComponent(), form);

  // The new form has unsaved work: removing it asks first.
  bench.prompts.Queue("No");
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "&Remove " + form->Name()));
  EXPECT_EQ(bench.Till().Components().size(), before);

  EXPECT_TRUE(test::RunIdeMenuCommand(bench.vbe, "Project", "Till Properties..."));
  EXPECT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "Refere&nces..."));
  EXPECT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Add-Ins", "&Add-In Manager..."));
  EXPECT_EQ(dialogs.calls, QStringList({"properties Till", "references Till", "addins"}));

  bench.prompts.Queue("No");  // Till has unsaved work from the add and remove
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "&Remove Project"));
  EXPECT_EQ(bench.vbe.FindProject(QStringLiteral("Till")), nullptr);
  EXPECT_EQ(bench.prompts.Pending(), 0);
}

TEST(IdeMenus, TheProjectMenuListsItsDesignerAfterTheUserDocument) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  bench.vbe.SetActiveProject(&bench.Till());
  QStringList order;
  ide::CommandBar& project = bench.Menu(QStringLiteral("&Project"));
  for (int i = 0; i < project.Count(); ++i) order << project.Control(i)->Caption();
  const qsizetype document = order.indexOf(QStringLiteral("Add &User Document"));
  ASSERT_GE(document, 0);
  EXPECT_EQ(order.mid(document, 4), (QStringList{"Add &User Document", "Add ActiveX &Designer...",
                                                 "More ActiveX Desi&gners...", "Add &File..."}));

  // A designer is added from its file.
  const QString file = bench.folder + QStringLiteral("/till/dsnReport.dsr");
  {
    QFile dsr(file);
    ASSERT_TRUE(dsr.open(QIODevice::WriteOnly));
    dsr.write(
        "VERSION 5.00\r\n"
        "Begin {0F3A8E91-4C6B-4D2E-9A7B-2B5C8D1E6F30} dsnReport \r\n"
        "   ClientHeight    =   3195\r\n"
        "   ClientWidth     =   4680\r\n"
        "End\r\n"
        "Attribute VB_Name = \"dsnReport\"\r\n"
        "Attribute VB_GlobalNameSpace = False\r\n"
        "Attribute VB_Creatable = True\r\n"
        "Attribute VB_PredeclaredId = True\r\n"
        "Attribute VB_Exposed = False\r\n");
  }
  const std::size_t before = bench.Till().Components().size();
  bench.prompts.Queue(file);
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "Add ActiveX &Designer..."));
  ASSERT_EQ(bench.Till().Components().size(), before + 1);
  EXPECT_EQ(bench.Till().Components().back()->Type(), ide::ComponentType::ActiveXDesigner);
  EXPECT_EQ(bench.Till().Components().back()->Name(), QStringLiteral("dsnReport"));
  bench.prompts.Queue(QString());
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Project", "Add ActiveX &Designer..."));
  EXPECT_EQ(bench.Till().Components().size(), before + 1) << "a cancelled dialog adds nothing";
}

TEST(IdeMenus, AddProjectPutsAProjectBesideTheOpenOnes) {
  Bench bench;
  const QString till = bench.folder + QStringLiteral("/till/Till.vbp");
  ASSERT_TRUE(bench.workbench.OpenProject(till));
  ASSERT_EQ(bench.vbe.Projects().size(), 1u);
  bench.prompts.Queue(bench.folder + QStringLiteral("/core/ShopCore.vbp"));
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "A&dd Project..."));
  ASSERT_EQ(bench.vbe.Projects().size(), 2u);
  EXPECT_EQ(bench.vbe.ActiveProject()->Name(), QStringLiteral("ShopCore"));
  EXPECT_NE(bench.vbe.FindProject(QStringLiteral("Till")), nullptr);

  // The same project again is refused with a message, and a cancelled dialog adds nothing.
  bench.prompts.Queue({till, QStringLiteral("OK")});
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "A&dd Project..."));
  EXPECT_EQ(bench.vbe.Projects().size(), 2u);
  EXPECT_TRUE(bench.prompts.Record().back().text.contains(QStringLiteral("already open")));
  bench.prompts.Queue(QString());
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "A&dd Project..."));
  EXPECT_EQ(bench.vbe.Projects().size(), 2u);
  EXPECT_EQ(bench.prompts.Pending(), 0);
}

TEST(IdeMenus, EditUndoTakesBackAnInsertion) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  ide::CodeModule* module = bench.Till().ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  bench.vbe.CodePaneOf(module)->Show();
  const QStringList before = module->AllLines();
  module->InsertLines(2, QStringLiteral("' inserted\r\n' twice"));
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Edit", "&Undo"));
  EXPECT_EQ(module->AllLines(), before);
}

TEST(Workbench, MakeAndStartWithoutAProgramSaySoAndNeverSucceed) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  bench.vbe.SetActiveProject(&bench.Till());
  QSignalSpy written(&bench.vbe, &ide::Vbe::FileWritten);
  bench.prompts.Queue(QStringList{"OK", "OK"});
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", bench.menus.Item(host::Command::MakeProject)->Caption()));
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&Run", "&Start"));
  ASSERT_EQ(bench.prompts.Record().size(), 2u);
  EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QStringLiteral("was not made")));
  EXPECT_TRUE(bench.prompts.Record()[1].text.contains(QStringLiteral("Not started")));
  EXPECT_EQ(written.count(), 0);
}

TEST(Workbench, MakeRunsTheProgramAndReportsTheFileItWrote) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  // A compiler that writes its output file, given as an argument list.
  ide::VbeSettings settings;
  settings.make_command = QStringList{"/bin/sh", "-c", "echo made > \"$0\"", "%2"};
  bench.vbe.SetSettings(settings);
  QSignalSpy written(&bench.vbe, &ide::Vbe::FileWritten);
  bench.prompts.Queue("OK");
  bench.workbench.Make(&bench.Till());
  ASSERT_EQ(written.count(), 1);
  EXPECT_EQ(written.at(0).at(1).toString(), bench.Till().BuildFileName());
  ASSERT_EQ(bench.prompts.Record().size(), 1u);
  EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QStringLiteral("was made")));
}

TEST(Workbench, APathThatIsNoProjectGivesOneMessageAndAnEmptyWorkbench) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  test::WriteFile(bench.scratch.Path("notes.txt"), "just text");
  for (const QString& path : {bench.scratch.Path("missing.vbp"), bench.scratch.Path("notes.txt")}) {
    bench.prompts.ClearRecord();
    bench.prompts.Queue("OK");
    EXPECT_FALSE(bench.workbench.OpenProject(path));
    EXPECT_TRUE(bench.vbe.Projects().empty());
    ASSERT_EQ(bench.prompts.Record().size(), 1u) << path.toStdString();
    EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QFileInfo(path).fileName()));
  }
}

TEST(Workbench, ProblemsWithSingleComponentsAreListedOnce) {
  Bench bench;
  test::WriteFile(bench.scratch.Path("p/Broken.vbp"),
                  "Type=Exe\r\nModule=Gone; Gone.bas\r\nClass=Lost; Lost.cls\r\nModule=Here; Here.bas\r\n"
                  "Name=\"Broken\"\r\n");
  test::WriteFile(bench.scratch.Path("p/Here.bas"), "Attribute VB_Name = \"Here\"\r\nOption Explicit\r\n");
  bench.prompts.Queue("OK");
  EXPECT_TRUE(bench.workbench.OpenProject(bench.scratch.Path("p/Broken.vbp")));
  ASSERT_EQ(bench.prompts.Record().size(), 1u);
  EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QStringLiteral("Gone.bas")));
  EXPECT_TRUE(bench.prompts.Record()[0].text.contains(QStringLiteral("Lost.cls")));
  EXPECT_FALSE(bench.prompts.Record()[0].text.contains(QStringLiteral("Here.bas")));
}

TEST(Workbench, AskBeforeUnsavedWorkIsLost) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  ide::Component& module = bench.Till().ComponentNamed(QStringLiteral("modMain"));
  const QByteArray on_disk = test::ReadFile(module.FileName());
  module.GetCodeModule()->InsertLines(1, QStringLiteral("' changed"));

  bench.prompts.Queue("Cancel");
  EXPECT_FALSE(bench.workbench.ConfirmDiscard());
  bench.prompts.Queue("No");
  EXPECT_TRUE(bench.workbench.ConfirmDiscard());
  EXPECT_EQ(test::ReadFile(module.FileName()), on_disk);
  bench.prompts.Queue("Yes");
  EXPECT_TRUE(bench.workbench.ConfirmDiscard());
  EXPECT_TRUE(test::ReadFile(module.FileName()).startsWith("Attribute VB_Name = \"modMain\"\r\n' changed\r\n"));
  EXPECT_FALSE(bench.workbench.HasUnsavedWork());
  EXPECT_EQ(bench.prompts.Pending(), 0);
}

TEST(Workbench, SaveAsOfANewComponentListsItInTheProject) {
  Bench bench;
  ASSERT_TRUE(bench.OpenSample());
  bench.vbe.SetActiveProject(&bench.Till());
  ide::Component* module = bench.workbench.AddComponent(ide::ComponentType::StdModule);
  ASSERT_NE(module, nullptr);
  module->GetCodeModule()->InsertLines(1, QStringLiteral("Public Total As Long"));
  const QString path = bench.folder + QStringLiteral("/till/Totals.bas");
  bench.prompts.Queue(path);
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "Save Module1 &As..."));
  ASSERT_EQ(bench.prompts.Record().size(), 1u);
  EXPECT_EQ(bench.prompts.Record()[0].text, "Modules (*.bas)|*.bas") << "the filter in Visual Basic's form";
  EXPECT_TRUE(test::ReadFile(path).contains("Public Total As Long"));
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "Sa&ve Project"));
  EXPECT_TRUE(test::ReadFile(bench.Till().FileName()).contains("Module=Module1; Totals.bas"));
}

TEST(Workbench, NewProjectStartsWithAFormAndSavesWhereAsked) {
  Bench bench;
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "&New Project"));
  ASSERT_EQ(bench.vbe.Projects().size(), 1u);
  ide::Project* project = bench.vbe.ActiveProject();
  ASSERT_EQ(project->Components().size(), 1u);
  EXPECT_NE(project->Components().front()->GetDesigner(), nullptr);
  bench.prompts.Queue(bench.scratch.Path("new/Project1.vbp"));
  QDir().mkpath(bench.scratch.Path("new"));
  ASSERT_TRUE(test::RunIdeMenuCommand(bench.vbe, "&File", "Sa&ve Project"));
  EXPECT_TRUE(QFileInfo::exists(bench.scratch.Path("new/Project1.vbp")));
  EXPECT_TRUE(QFileInfo::exists(bench.scratch.Path("new/Form1.frm")));
  EXPECT_FALSE(bench.workbench.HasUnsavedWork());
}

}  // namespace

namespace {

TEST(Templates, EachKindMakesANewComponentOfItsType) {
  const QString root = test::SamplePath(QStringLiteral("../resources/templates"));
  const std::pair<const char*, ide::ComponentType> kinds[] = {
      {"Forms/Form.frm", ide::ComponentType::VBForm},
      {"Forms/Dialog.frm", ide::ComponentType::VBForm},
      {"MDIForms/MDIForm.frm", ide::ComponentType::VBMDIForm},
      {"Modules/Module.bas", ide::ComponentType::StdModule},
      {"Classes/Class.cls", ide::ComponentType::ClassModule},
      {"UserCtls/UserControl.ctl", ide::ComponentType::UserControl},
      {"Proppage/PropertyPage.pag", ide::ComponentType::PropPage},
      {"UserDocs/UserDocument.dob", ide::ComponentType::DocObject},
  };
  ide::Vbe vbe;
  ide::Project* project = vbe.NewProject(ide::ProjectType::OleExe);
  for (const auto& [file, type] : kinds) {
    ide::Component* component = project->AddFromTemplate(root + u'/' + QLatin1String(file));
    EXPECT_EQ(component->Type(), type) << file;
    EXPECT_TRUE(component->FileName().isEmpty()) << file;
    EXPECT_EQ(ide::HasDesigner(type), component->GetDesigner() != nullptr) << file;
  }
  EXPECT_NE(project->FindComponent(QStringLiteral("Form2")), nullptr);  // the second form was named anew
}

}  // namespace
