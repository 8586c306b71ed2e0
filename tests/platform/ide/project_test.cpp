#include "platform/ide/project.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

using test::Snapshot;

class SampleGroup : public ::testing::Test {
 protected:
  SampleGroup() : folder_(scratch_.CopyFolder(test::SamplePath({}))) {
    const auto problems = vbe_.Open(QDir(folder_).filePath("Shop.vbg"));
    for (const auto& problem : problems) ADD_FAILURE() << problem.file.toStdString() << problem.message.toStdString();
  }

  ide::Project& Till() { return vbe_.ProjectNamed("Till"); }

  test::ScratchDir scratch_;
  QString folder_;
  ide::Vbe vbe_;
};

TEST_F(SampleGroup, OpensEveryProjectWithItsComponentsAndReferences) {
  ASSERT_EQ(vbe_.Projects().size(), 3u);
  EXPECT_EQ(vbe_.StartProject(), &Till());
  ide::Component& main = Till().ComponentNamed("frmMain");
  EXPECT_EQ(main.Type(), ide::ComponentType::VBMDIForm);
  ASSERT_NE(main.GetDesigner(), nullptr);
  EXPECT_NE(main.GetDesigner()->FindControl("mnuFileRecent", 1), nullptr);
  const auto references = Till().References();
  const auto core = std::find_if(references.begin(), references.end(),
                                 [](const ide::Reference& r) { return r.kind == ide::ReferenceKind::Project; });
  ASSERT_NE(core, references.end());
  EXPECT_EQ(core->name, "ShopCore");
  EXPECT_FALSE(core->IsBroken());
  for (const auto& component : Till().Components()) EXPECT_TRUE(component->LoadError().isEmpty());
  // The control project is found as the open project it is.
  ASSERT_EQ(Till().Objects().size(), 1u);
  EXPECT_EQ(Till().Objects().front().name, "ShopKit");
  EXPECT_FALSE(Till().Objects().front().IsBroken());
}

TEST_F(SampleGroup, SavingEverythingGivesTheSameBytes) {
  const auto before = Snapshot(folder_);
  for (const auto& project : vbe_.Projects()) project->Save(/*force=*/true);
  vbe_.SaveGroup();
  EXPECT_EQ(Snapshot(folder_), before);
}

TEST(SavingOnAFailingDisk, EveryFileIsTheOldOrTheNewAndAFailureNamesOne) {
  test::CheckEveryFailingWrite([](const QString& folder) {
    const QString sample = test::SamplePath({});
    for (const auto& [name, bytes] : Snapshot(sample)) test::WriteFile(QDir(folder).filePath(name), bytes);
    auto vbe = std::make_shared<ide::Vbe>();
    EXPECT_TRUE(vbe->Open(QDir(folder).filePath("Shop.vbg")).empty());
    // One module of each project edited, and the group's start-up changed, so that every kind of file has news.
    for (const auto& project : vbe->Projects()) {
      for (const auto& component : project->Components()) {
        ide::CodeModule* module = component->GetCodeModule();
        if (!module || module->CountOfLines() == 0) continue;
        module->ReplaceLine(1, module->Line(1) + " ' edited");
        break;
      }
    }
    vbe->SetStartProject(&vbe->ProjectNamed("ShopCore"));
    return [vbe]() -> QString {
      QStringList told;
      for (const auto& project : vbe->Projects()) {
        try {
          project->Save(/*force=*/true);
        } catch (const vb::Error& error) {
          told << error.Description();
        }
      }
      try {
        vbe->SaveGroup();
      } catch (const vb::Error& error) {
        told << error.Description();
      }
      return told.join(u'\n');
    };
  });
}

TEST_F(SampleGroup, AnEditOfOneLineChangesOnlyThatLine) {
  ide::Component& session = Till().ComponentNamed("CTillSession");
  const QString path = session.FileName();
  const QList<QByteArray> before = test::ReadFile(path).split('\n');
  ide::CodeModule* module = session.GetCodeModule();
  module->ReplaceLine(module->CountOfLines(), module->Line(module->CountOfLines()) + " ' checked");
  Till().Save();
  const QList<QByteArray> after = test::ReadFile(path).split('\n');
  ASSERT_EQ(after.size(), before.size());
  int changed = 0;
  for (qsizetype i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_EQ(changed, 1);
}

TEST_F(SampleGroup, AFileChangedOnDiskIsNotOverwrittenAndTheEditSurvives) {
  ide::Component& main_module = Till().ComponentNamed("modMain");
  const QString path = main_module.FileName();
  test::WriteFile(path, test::ReadFile(path) + "' someone else\r\n");
  const QByteArray theirs = test::ReadFile(path);
  main_module.GetCodeModule()->InsertLines(1, "' mine");
  try {
    Till().Save();
    FAIL() << "saved over a changed file";
  } catch (const vb::Error& error) {
    EXPECT_TRUE(error.Description().contains(QFileInfo(path).fileName())) << error.Description().toStdString();
  }
  EXPECT_EQ(test::ReadFile(path), theirs);
  EXPECT_EQ(main_module.GetCodeModule()->Line(1), "' mine");
  EXPECT_TRUE(main_module.IsDirty());
}

TEST_F(SampleGroup, ACharacterTheCodePageCannotHoldIsRefusedNamingTheFile) {
  ide::Component& session = Till().ComponentNamed("CTillSession");
  const QByteArray before = test::ReadFile(session.FileName());
  session.GetCodeModule()->InsertLines(1, QStringLiteral("' \u4e2d"));
  try {
    session.Save();
    FAIL() << "saved a character that 1252 cannot hold";
  } catch (const vb::Error& error) {
    EXPECT_TRUE(error.Description().contains(QFileInfo(session.FileName()).fileName()));
  }
  EXPECT_EQ(test::ReadFile(session.FileName()), before);
  EXPECT_TRUE(session.IsDirty());
}

TEST_F(SampleGroup, StoredValuesKeepAnyCharacterAndMarkTheProject) {
  const QString value = QStringLiteral("line one\r\nline two = \"x\" ; [y] % \u00e9\u4e2d\t");
  EXPECT_FALSE(Till().IsDirty());
  Till().WriteProperty("Kelmora", "Key", value);
  EXPECT_TRUE(Till().IsDirty());
  Till().Save();
  ide::Vbe reopened;
  reopened.Open(Till().FileName());
  EXPECT_EQ(reopened.ProjectNamed("Till").ReadProperty("Kelmora", "Key"), value);
  EXPECT_THROW(reopened.ProjectNamed("Till").ReadProperty("Kelmora", "Absent"), vb::Error);
}

TEST_F(SampleGroup, AddRenameAndRemoveRaiseTheirEventsAndReachTheProjectFile) {
  QSignalSpy added(&vbe_, &ide::Vbe::ComponentAdded);
  QSignalSpy renamed(&vbe_, &ide::Vbe::ComponentRenamed);
  QSignalSpy removed(&vbe_, &ide::Vbe::ComponentRemoved);
  ide::Component* form = Till().AddComponent(ide::ComponentType::VBForm);
  EXPECT_EQ(form->Name(), "Form1");
  form->Rename("frmReport");
  EXPECT_THROW(form->Rename("frmMain"), vb::Error);
  EXPECT_THROW(form->Rename("2bad"), vb::Error);
  form->GetDesigner()->AddControl("VB.CommandButton");
  Till().Save();
  EXPECT_TRUE(QFile::exists(QDir(Till().Folder()).filePath("frmReport.frm")));
  EXPECT_TRUE(Till().File().Serialize().contains("Form=frmReport.frm"));

  ide::Vbe reopened;
  reopened.Open(Till().FileName());
  ide::Component& report = reopened.ProjectNamed("Till").ComponentNamed("frmReport");
  EXPECT_NE(report.GetDesigner()->FindControl("Command1"), nullptr);

  ide::Component& module = Till().ComponentNamed("modMain");
  const QString module_file = module.FileName();
  Till().RemoveComponent(&module);
  Till().Save();
  EXPECT_TRUE(QFile::exists(module_file));  // removing leaves the file
  EXPECT_FALSE(Till().File().Serialize().contains("Main.bas"));
  EXPECT_EQ(added.count(), 1);
  EXPECT_EQ(renamed.count(), 1);
  EXPECT_EQ(removed.count(), 1);
}

TEST(ProjectFiles, AnUnreadableDesignerOrAFileThatNeverEndsIsNamedAndTheRestOpens) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath("core"));
  const QDir dir(folder);
  const QString project_file = dir.filePath("ShopCore.vbp");
  QByteArray listing = test::ReadFile(project_file);
  listing.replace("Type=OleDll\r\n",
                  "Type=OleDll\r\nDesigner=Report.dsr\r\nDesigner=Broken.dsr\r\n"
                  "Class=CPipe; Pipe.cls\r\nModule=Folder; Folder.bas\r\n");
  test::WriteFile(project_file, listing);
  test::WriteFile(dir.filePath("Broken.dsr"), QByteArray("VERSION 5.00\r\nBegin {C0E45035", 30));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("Pipe.cls")).constData(), 0600), 0);
  ASSERT_TRUE(dir.mkpath("Folder.bas"));
  const auto before = Snapshot(folder);

  ide::Vbe vbe;
  QStringList named;
  for (const auto& problem : vbe.Open(project_file)) named << QFileInfo(problem.file).fileName();
  named.sort();
  EXPECT_EQ(named, (QStringList{"Broken.dsr", "Folder.bas", "Pipe.cls", "Report.dsr"}));
  ide::Project& project = *vbe.Projects().front();
  EXPECT_NO_THROW(project.ComponentNamed("CItem"));  // the rest opened
  project.Save(/*force=*/true);
  EXPECT_EQ(Snapshot(folder), before) << "the unread files are never written, and the listing keeps every line";
}

/// Puts a named pipe in place of the file: it cannot be read, and opening it would wait for ever.
void MakeUnreadable(const QString& path) {
  QFile::remove(path);
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

TEST(GroupFiles, SavingKeepsEveryLineOfTheGroupInItsOrder) {
  struct Case {
    const char* what;
    QByteArray group;
    const char* damage;  // a project file of the sample made unreadable, or none
  };
  const Case cases[] = {
      {"the start-up project cannot be read",
       "VBGROUP 5.0\r\nProject=core\\ShopCore.vbp\r\nProject=kit\\ShopKit.vbp\r\n"
       "StartupProject=till\\Till.vbp\r\n",
       "till/Till.vbp"},
      {"a listed project is gone",
       "VBGROUP 5.0\r\nStartupProject=core\\ShopCore.vbp\r\nProject=gone\\Gone.vbp\r\n"
       "Project=till\\Till.vbp\r\n",
       nullptr},
      {"a damaged group",
       "VBGROUP 5.0\r\nProject=till\\Till.vbp\r\n' a note\r\nnot a line at all\r\n"
       "StartupProject=core\\ShopCore.vbp\r\nOther=1\r\n\r\nProject=kit\\ShopKit.vbp\r\n",
       nullptr},
  };
  for (const Case& c : cases) {
    test::ScratchDir scratch;
    const QString folder = scratch.CopyFolder(test::SamplePath({}));
    const QString group = QDir(folder).filePath("Shop.vbg");
    test::WriteFile(group, c.group);
    if (c.damage) MakeUnreadable(QDir(folder).filePath(c.damage));
    ide::Vbe vbe;
    const auto problems = vbe.Open(group);
    EXPECT_EQ(problems.size(), c.group.contains("Gone") || c.damage ? 1u : 0u) << c.what;
    vbe.SaveGroup();
    EXPECT_EQ(test::ReadFile(group), c.group) << c.what;
  }
  // A start-up project chosen by the user is written, and every other line stays.
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath({}));
  const QString group = QDir(folder).filePath("Shop.vbg");
  MakeUnreadable(QDir(folder).filePath("till/Till.vbp"));
  ide::Vbe vbe;
  vbe.Open(group);
  vbe.SetStartProject(&vbe.ProjectNamed("ShopKit"));
  vbe.SaveGroup();
  EXPECT_EQ(
      test::ReadFile(group),
      "VBGROUP 5.0\r\nProject=core\\ShopCore.vbp\r\nStartupProject=kit\\ShopKit.vbp\r\nProject=till\\Till.vbp\r\n");
}

TEST(ProjectFiles, AMissingComponentIsReportedKeptAndNeverWritten) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath("core"));
  QFile::remove(QDir(folder).filePath("CItem.cls"));
  test::WriteFile(QDir(folder).filePath("Money.bas"), QByteArray("\x00\x01\x02garbage", 10));
  ide::Vbe vbe;
  const auto problems = vbe.Open(QDir(folder).filePath("ShopCore.vbp"));
  ASSERT_EQ(problems.size(), 2u);
  QStringList named;
  for (const auto& problem : problems) named << QFileInfo(problem.file).fileName();
  named.sort();
  EXPECT_EQ(named, (QStringList{"CItem.cls", "Money.bas"}));
  ide::Project& project = *vbe.Projects().front();
  EXPECT_GT(project.Components().size(), 2u);  // the rest opened

  const QByteArray listing = project.File().Serialize();
  project.WriteProperty("Kelmora", "Id", "7");
  project.Save(/*force=*/true);
  EXPECT_FALSE(QFile::exists(QDir(folder).filePath("CItem.cls")));
  EXPECT_EQ(test::ReadFile(QDir(folder).filePath("Money.bas")), QByteArray("\x00\x01\x02garbage", 10));
  EXPECT_TRUE(test::ReadFile(project.FileName()).contains("CItem.cls"));
  EXPECT_TRUE(test::ReadFile(project.FileName()).startsWith(listing.left(listing.indexOf("["))));
}

TEST(ProjectFiles, APathThatIsNoProjectLeavesTheWorkbenchEmpty) {
  test::ScratchDir scratch;
  test::WriteFile(scratch.Path("notes.txt"), "hello");
  ide::Vbe vbe;
  EXPECT_THROW(vbe.Open(scratch.Path("absent.vbp")), vb::Error);
  EXPECT_THROW(vbe.Open(scratch.Path("notes.txt")), vb::Error);
  EXPECT_TRUE(vbe.Projects().empty());
}

TEST(ProjectFiles, AReadOnlyFileGivesAReadOnlyModule) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath("core"));
  const QString money = QDir(folder).filePath("Money.bas");
  const test::Unwritable locked(money);
  if (!locked.Active()) GTEST_SKIP() << "this file system cannot make a file unwritable";
  ide::Vbe vbe;
  vbe.Open(QDir(folder).filePath("ShopCore.vbp"));
  ide::Component& module = vbe.Projects().front()->ComponentNamed("modMoney");
  try {
    module.GetCodeModule()->InsertLines(1, "' x");
    FAIL() << "wrote into a read-only module";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Code(), 40198);
  }
}

TEST(ProjectFiles, MutatedProjectsNeverCrashTheLoader) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath("till"));
  const std::map<QString, QByteArray> originals = Snapshot(folder);
  std::uint32_t seed = 20261229;
  for (const auto& [name, bytes] : originals) {
    if (!name.endsWith(".frm") && !name.endsWith(".vbp") && !name.endsWith(".bas") && !name.endsWith(".cls")) continue;
    for (const QByteArray& mutated : test::Mutations(bytes, seed++, 40)) {
      test::WriteFile(QDir(folder).filePath(name), mutated);
      ide::Vbe vbe;
      try {
        vbe.Open(QDir(folder).filePath("Till.vbp"));
        for (const auto& project : vbe.Projects()) {
          for (const auto& component : project->Components()) {
            if (ide::CodeModule* module = component->GetCodeModule()) module->Members();
            (void)component->Serialize();
          }
        }
      } catch (const vb::Error&) {
        // A clear error is a fine answer to a damaged project file.
      }
    }
    test::WriteFile(QDir(folder).filePath(name), bytes);
  }
}

}  // namespace

namespace {

TEST(ProjectReferences, ResolveInAnyCaseNameThemselvesAndABrokenOneHarmsNothing) {
  test::ScratchDir scratch;
  QDir().mkpath(scratch.Path("app"));
  QDir().mkpath(scratch.Path("libs"));
  test::WriteFile(scratch.Path("libs/Kitchen.tlb"), test::ReadFile(test::FixturePath("typelib/kitchen.tlb")));
  test::WriteFile(
      scratch.Path("app/App.vbp"),
      "Type=Exe\r\n"
      "Reference=*\\G{11111111-2222-3333-4444-555555555555}#1.0#0#C:\\Windows\\System32\\KITCHEN.TLB#Kitchen\r\n"
      "Reference=*\\G{99999999-2222-3333-4444-555555555555}#2.b#0#C:\\Gone\\absent.tlb#Absent Library\r\n"
      "Module=modA; A.bas\r\n"
      "Name=\"App\"\r\n");
  test::WriteFile(scratch.Path("app/A.bas"), "Attribute VB_Name = \"modA\"\r\nOption Explicit\r\n");
  ide::VbeSettings settings;
  settings.library_folder = scratch.Path("libs");
  ide::Vbe vbe(settings);
  EXPECT_TRUE(vbe.Open(scratch.Path("app/App.vbp")).empty());
  const auto& references = vbe.ProjectNamed("App").References();
  const auto kitchen = std::find_if(references.begin(), references.end(),
                                    [](const ide::Reference& r) { return r.description == "Kitchen"; });
  const auto absent = std::find_if(references.begin(), references.end(),
                                   [](const ide::Reference& r) { return r.description == "Absent Library"; });
  ASSERT_NE(kitchen, references.end());
  ASSERT_NE(absent, references.end());
  EXPECT_FALSE(kitchen->IsBroken());
  EXPECT_NE(kitchen->name, "KITCHEN");  // the library's own name
  EXPECT_TRUE(absent->IsBroken());
  EXPECT_EQ(absent->major, 2);
  EXPECT_EQ(absent->minor, 11);
  EXPECT_EQ(vbe.ProjectNamed("App").ComponentNamed("modA").GetCodeModule()->CountOfLines(), 1);
}

}  // namespace

namespace {

TEST(ProjectFiles, ANewComponentNeverOverwritesAFileThatIsThere) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath("core"));
  test::WriteFile(QDir(folder).filePath("Module1.bas"), "someone's notes\r\n");
  ide::Vbe vbe;
  vbe.Open(QDir(folder).filePath("ShopCore.vbp"));
  ide::Project& project = *vbe.Projects().front();
  ide::Component* module = project.AddComponent(ide::ComponentType::StdModule);
  module->GetCodeModule()->InsertLines(1, "Option Explicit");
  try {
    project.Save();
    FAIL() << "saved over a file that was there";
  } catch (const vb::Error& error) {
    EXPECT_TRUE(error.Description().contains("Module1.bas")) << error.Description().toStdString();
  }
  EXPECT_EQ(test::ReadFile(QDir(folder).filePath("Module1.bas")), "someone's notes\r\n");
  EXPECT_TRUE(module->FileName().isEmpty());
  EXPECT_EQ(module->GetCodeModule()->Line(1), "Option Explicit");
  module->SaveAs(QDir(folder).filePath("modNew.bas"), "modNew.bas");
  EXPECT_TRUE(test::ReadFile(QDir(folder).filePath("modNew.bas")).contains("Option Explicit"));
  project.Save();
  EXPECT_TRUE(test::ReadFile(project.FileName()).contains("Module=Module1; modNew.bas"));
}

}  // namespace
