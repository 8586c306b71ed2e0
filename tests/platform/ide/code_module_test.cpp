#include "platform/ide/code_module.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

/// A class module with hidden attributes under a property and a variable, read as a file would give it.
std::vector<vb::CodeLine> ClassCode() {
  const std::pair<const char*, bool> lines[] = {
      {"Option Explicit", false},
      {"Public WithEvents Timer As Timer", false},
      {"Attribute Timer.VB_VarHelpID = -1", true},
      {"", false},
      {"Public Property Get Total() As Currency", false},
      {"Attribute Total.VB_Description = \"Sum of the \"\"open\"\" bill.\"", true},
      {"Attribute Total.VB_UserMemId = 0", true},
      {"    Total = 1", false},
      {"End Property", false},
      {"", false},
      {"Private Sub Class_Initialize()", false},
      {"End Sub", false},
  };
  std::vector<vb::CodeLine> out;
  qsizetype source = 10;
  for (const auto& [text, hidden] : lines) out.push_back({QString::fromUtf8(text), hidden, source++});
  return out;
}

class CodeModuleTest : public ::testing::Test {
 protected:
  CodeModuleTest() {
    project_ = vbe_.NewProject(ide::ProjectType::Exe);
    component_ = project_->AddComponent(ide::ComponentType::ClassModule);
    module_ = component_->GetCodeModule();
    module_->Load(ClassCode());
  }

  QStringList SavedTexts() const {
    QStringList out;
    for (const vb::CodeLine& line : module_->Save()) out << line.text;
    return out;
  }

  ide::Vbe vbe_;
  ide::Project* project_ = nullptr;
  ide::Component* component_ = nullptr;
  ide::CodeModule* module_ = nullptr;
};

TEST_F(CodeModuleTest, ShowsOnlyVisibleLinesAndGivesThemBackWithTheirAttributes) {
  EXPECT_EQ(module_->CountOfLines(), 9);
  EXPECT_EQ(module_->Line(4), "Public Property Get Total() As Currency");
  EXPECT_EQ(module_->Lines(4, 2), "Public Property Get Total() As Currency\r\n    Total = 1");
  EXPECT_EQ(module_->Save(), ClassCode());
}

TEST_F(CodeModuleTest, AttributesFollowTheirMemberThroughReplaceAndMove) {
  // The header is rewritten, then the whole property is cut and pasted below the Sub.
  module_->ReplaceLine(4, "Public Property Get Total() As Double");
  const QString property = module_->Lines(4, 3);
  module_->DeleteLines(4, 4);
  module_->InsertLines(module_->CountOfLines() + 1, "\r\n" + property);
  const QStringList saved = SavedTexts();
  const qsizetype header = saved.indexOf("Public Property Get Total() As Double");
  ASSERT_GT(header, 0);
  EXPECT_EQ(saved[header + 1], "Attribute Total.VB_Description = \"Sum of the \"\"open\"\" bill.\"");
  EXPECT_EQ(saved[header + 2], "Attribute Total.VB_UserMemId = 0");
  EXPECT_EQ(saved.filter("Attribute Total.").size(), 2);
  // Still the member's description, and not shown as code.
  EXPECT_EQ(module_->FindMember("Total")->description, "Sum of the \"open\" bill.");
  EXPECT_FALSE(module_->AllLines().join('\n').contains("Attribute"));
}

TEST_F(CodeModuleTest, AttributesOfADeletedMemberAreDropped) {
  module_->DeleteLines(2, 1);  // the WithEvents variable
  EXPECT_FALSE(SavedTexts().join('\n').contains("Timer.VB_VarHelpID"));
  module_->Undo();
  EXPECT_TRUE(SavedTexts().join('\n').contains("Timer.VB_VarHelpID"));
}

TEST_F(CodeModuleTest, UnchangedLinesKeepWhereTheyCameFrom) {
  module_->ReplaceLines(6, 1, {"End Property", "' closing note"});  // the End line stays the same line
  const auto saved = module_->Save();
  const auto end =
      std::find_if(saved.begin(), saved.end(), [](const vb::CodeLine& l) { return l.text == "End Property"; });
  ASSERT_NE(end, saved.end());
  EXPECT_EQ(end->source, 18);
  EXPECT_EQ(std::next(end)->source, -1);
}

TEST_F(CodeModuleTest, ProcCallsFollowEdits) {
  EXPECT_EQ(module_->ProcBodyLine("Total", ide::ProcKind::Get), 4);
  EXPECT_EQ(module_->ProcOfLine(5).name, "Total");
  EXPECT_EQ(module_->ProcOfLine(5).kind, ide::ProcKind::Get);
  EXPECT_TRUE(module_->ProcOfLine(1).name.isEmpty());
  module_->InsertLines(1, "' header\r\n' more");
  EXPECT_EQ(module_->ProcBodyLine("Total", ide::ProcKind::Get), 6);
  EXPECT_EQ(module_->ProcBodyLine("Class_Initialize", ide::ProcKind::Proc), 10);
  try {
    module_->ProcStartLine("Total", ide::ProcKind::Let);
    FAIL() << "no Property Let";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Code(), 35);
  }
}

TEST_F(CodeModuleTest, ARangeOutsideTheModuleChangesNothing) {
  const QStringList before = module_->AllLines();
  const quint64 revision = module_->Revision();
  EXPECT_THROW(module_->ReplaceLines(8, 5, {"x"}), vb::Error);
  EXPECT_THROW(module_->DeleteLines(0, 1), vb::Error);
  EXPECT_THROW(module_->Lines(9, 2), vb::Error);
  EXPECT_EQ(module_->AllLines(), before);
  EXPECT_EQ(module_->Revision(), revision);
  EXPECT_FALSE(module_->CanUndo());
}

TEST_F(CodeModuleTest, AReadOnlyModuleRefusesEveryEdit) {
  module_->SetReadOnly(true);
  const QStringList before = module_->AllLines();
  for (const auto& edit : std::vector<std::function<void()>>{
           [&] { module_->InsertLines(1, "x"); }, [&] { module_->DeleteLines(1); },
           [&] { module_->ReplaceLine(1, "x"); }, [&] { module_->AddFromString("Sub A()\r\nEnd Sub"); }}) {
    try {
      edit();
      ADD_FAILURE() << "edit was allowed";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Code(), 40198);
      EXPECT_TRUE(error.Description().contains(component_->Name()));
    }
  }
  EXPECT_EQ(module_->AllLines(), before);
}

TEST_F(CodeModuleTest, AddFromStringGoesAheadOfTheFirstProcedure) {
  module_->AddFromString("Private Sub Added()\r\nEnd Sub");
  EXPECT_EQ(module_->Line(module_->CountOfDeclarationLines() + 1), "Private Sub Added()");
  EXPECT_EQ(module_->ProcBodyLine("Added", ide::ProcKind::Proc), module_->CountOfDeclarationLines() + 1);

  ide::CodeModule* empty = project_->AddComponent(ide::ComponentType::StdModule)->GetCodeModule();
  empty->InsertLines(1, "Option Explicit");
  empty->AddFromString("Sub Only()\r\nEnd Sub");
  EXPECT_EQ(empty->AllLines(), (QStringList{"Option Explicit", "Sub Only()", "End Sub"}));
}

TEST_F(CodeModuleTest, AddFromFileReadsTheProjectsCodePage) {
  test::ScratchDir dir;
  const QString path = dir.Path() + QStringLiteral("/snip.bas");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Private Sub Gr\xfc\xdf()\r\n    MsgBox \"Caf\xe9 \x80\"\r\nEnd Sub\r\n");  // Windows-1252
  file.close();
  module_->AddFromFile(path);
  const int line = module_->ProcBodyLine(QStringLiteral("Grüß"), ide::ProcKind::Proc);
  ASSERT_GT(line, 0);
  EXPECT_EQ(module_->Line(line + 1), QStringLiteral("    MsgBox \"Café €\""));
}

TEST_F(CodeModuleTest, FindTakesRangesWordsCaseAndPatterns) {
  struct Case {
    const char* target;
    ide::FindOptions options;
    int line, column, end_column;
  };
  const Case cases[] = {
      {"total", {}, 4, 21, 26},
      {"total", {false, true, false}, 0, 0, 0},
      {"Total", {true, true, false}, 4, 21, 26},
      {"Tota", {true, false, false}, 0, 0, 0},
      {"Class_*(", {false, false, true}, 8, 13, 30},
      {"= #", {false, false, true}, 5, 11, 14},
  };
  for (const Case& c : cases) {
    const auto hit = module_->Find(c.target, 1, 1, -1, -1, c.options);
    if (c.line == 0) {
      EXPECT_FALSE(hit) << c.target;
      continue;
    }
    ASSERT_TRUE(hit) << c.target;
    EXPECT_EQ(hit->start_line, c.line) << c.target;
    EXPECT_EQ(hit->start_column, c.column) << c.target;
    EXPECT_EQ(hit->end_column, c.end_column) << c.target;
  }
  EXPECT_THROW(module_->Find("x", 1, 1, -1, -1, {false, true, true}), vb::Error);
  EXPECT_FALSE(module_->Find("Total", 6, 1, -1, -1));  // after the property
}

TEST_F(CodeModuleTest, EditsDoNotOutlineUntilSomeoneAsks) {
  (void)module_->Outline();
  const int computed = module_->OutlineCount();
  for (int i = 0; i < 50; ++i) module_->ReplaceLine(5, QStringLiteral("    Total = %1").arg(i));
  EXPECT_EQ(module_->OutlineCount(), computed);
  EXPECT_EQ(module_->ProcOfLine(5).name, "Total");
  (void)module_->Members();
  EXPECT_EQ(module_->OutlineCount(), computed + 1);
}

TEST_F(CodeModuleTest, UndoTakesBackEachEditInTurnAndEveryEditMarksTheComponent) {
  component_->SetDirty(false);
  const QStringList original = module_->AllLines();
  module_->InsertLines(3, "' one");
  EXPECT_TRUE(component_->IsDirty());
  module_->ReplaceLines(1, 2, {"Option Explicit", "' two"});
  module_->DeleteLines(5, 2);
  while (module_->CanUndo()) module_->Undo();
  EXPECT_EQ(module_->AllLines(), original);
  EXPECT_EQ(module_->Save(), ClassCode());
}

}  // namespace
