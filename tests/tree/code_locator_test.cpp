#include "tree/code_locator.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace {

using vb::ProcKind;

// A module with what misleads a search by text: comments above a header, a labelled End, an End with a comment, a
// one-line procedure, a continued Declare and both accessors of a property.
const char* const kCode[] = {
    "Option Explicit",                                      // 1
    "Private Declare Function GetTick Lib \"kernel32\" _",  // 2
    "    Alias \"GetTickCount\" () As Long",                // 3
    "Private m_name As String",                             // 4
    "",                                                     // 5
    "' Says hello.",                                        // 6
    "' At length.",                                         // 7
    "Public Sub Hello()",                                   // 8
    "    Debug.Print \"End Sub\"",                          // 9
    "90 End Sub ' done",                                    // 10
    "Private Sub OneLine(): End Sub",                       // 11
    "Public Property Get Name() As String",                 // 12
    "    Name = m_name",                                    // 13
    "End Property",                                         // 14
    "Public Property Let Name(ByVal value As String)",      // 15
    "    m_name = value",                                   // 16
    "End Property",                                         // 17
    "Private Sub Form1_Click()",                            // 18
    "End Sub",                                              // 19
};

class CodeLocatorTest : public ::testing::Test {
 protected:
  CodeLocatorTest() {
    project_ = vbe_.NewProject(ide::ProjectType::Exe);
    component_ = project_->AddComponent(ide::ComponentType::StdModule);
    other_ = project_->AddComponent(ide::ComponentType::StdModule);
    std::vector<vb::CodeLine> lines;
    for (const char* text : kCode) lines.push_back({QString::fromUtf8(text), false, 0});
    component_->GetCodeModule()->Load(lines);
    other_->GetCodeModule()->Load(lines);
  }

  tree::NodeTarget Target(const QString& member, ProcKind accessor = ProcKind::Proc) const {
    tree::NodeTarget target{project_, component_, nullptr, nullptr, {}};
    target.member = member;
    target.accessor = accessor;
    return target;
  }
  const ide::CodeModule& Module() const { return *component_->GetCodeModule(); }

  ide::Vbe vbe_;
  ide::Project* project_ = nullptr;
  ide::Component* component_ = nullptr;
  ide::Component* other_ = nullptr;
};

TEST_F(CodeLocatorTest, LinesAndExtentsComeFromTheOutline) {
  struct Case {
    const char* name;
    ProcKind accessor;
    int line;
    int count;
  };
  const Case cases[] = {
      {"Hello", ProcKind::Proc, 8, 3},     // past the comments; the labelled End with its comment ends it
      {"OneLine", ProcKind::Proc, 11, 1},  // its End is on its own line
      {"Name", ProcKind::Get, 12, 3},     {"Name", ProcKind::Let, 15, 3},  // the accessor is kept
      {"Name", ProcKind::Proc, 12, 3},    // no accessor named: the first the property has
      {"GetTick", ProcKind::Proc, 2, 2},  // a continued Declare counts both its lines
      {"m_name", ProcKind::Proc, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int line = tree::CodeLocator::ProcLine(Module(), QString::fromUtf8(c.name), c.accessor);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(tree::CodeLocator::CountProcLines(Module(), line, QString::fromUtf8(c.name), c.accessor), c.count);
  }
  EXPECT_EQ(tree::CodeLocator::ProcLine(Module(), QStringLiteral("Hell"), ProcKind::Proc), -1);
  EXPECT_EQ(tree::CodeLocator::GetProcLine(Module(), QStringLiteral("Missing"), ProcKind::Proc), -1);
  EXPECT_EQ(tree::CodeLocator::ProcLine(Module(), QStringLiteral("Missing"), ProcKind::Proc), -1);
}

TEST(GetProcLine, StartsAfterThePreviousEndAndStepsOverOneEmptyLine) {
  // The line the tree scrolls to; the cursor goes two lines below it.
  const char* const code[] = {
      "Option Explicit",                         // 1
      "",                                        // 2
      "Private Sub A()",                         // 3
      "End Sub",                                 // 4
      "",                                        // 5
      "' note",                                  // 6
      "Private Sub B()",                         // 7
      "    x = 1",                               // 8
      "End Sub",                                 // 9
      "",                                        // 10
      "Private Sub C(ByVal a As Long, _",        // 11
      "    ByVal b As Long)",                    // 12
      "    x = 2",                               // 13
      "End Sub",                                 // 14
      "Public Property Get D() As Long",         // 15
      "End Property",                            // 16
      "",                                        // 17
      "Public Property Let D(ByVal v As Long)",  // 18
      "End Property",                            // 19
  };
  ide::Vbe vbe;
  ide::Component* component = vbe.NewProject(ide::ProjectType::Exe)->AddComponent(ide::ComponentType::StdModule);
  std::vector<vb::CodeLine> lines;
  for (const char* text : code) lines.push_back({QString::fromUtf8(text), false, 0});
  component->GetCodeModule()->Load(lines);
  const std::tuple<const char*, ProcKind, int> cases[] = {
      {"A", ProcKind::Proc, 3},   // the header itself
      {"B", ProcKind::Proc, 6},   // the comment above: the cursor lands in the one-line body, not on End Sub
      {"C", ProcKind::Proc, 11},  // a continued header: the cursor lands in the body, past the continuation
      {"D", ProcKind::Get, 15},  {"D", ProcKind::Let, 18},
  };
  for (const auto& [name, accessor, line] : cases) {
    EXPECT_EQ(tree::CodeLocator::GetProcLine(*component->GetCodeModule(), QString::fromUtf8(name), accessor), line)
        << name;
  }
}

TEST(CursorLine, CountsAContinuedHeaderAsOneLineAndStaysInTheBody) {
  const char* const code[] = {
      "Option Explicit",                       // 1
      "' The first, commented.",               // 2
      "Public Sub First()",                    // 3
      "    Debug.Print 1",                     // 4
      "End Sub",                               // 5
      "Public Sub Second(ByVal a As Long, _",  // 6
      "    ByVal b As Long)",                  // 7
      "    Debug.Print a",                     // 8
      "    Debug.Print b",                     // 9
      "End Sub",                               // 10
      "Public Sub OneLine(): End Sub",         // 11
      "Private Sub Empty()",                   // 12
      "End Sub",                               // 13
      "",                                      // 14
      "Private Sub Plain()",                   // 15
      "    x = 1",                             // 16
      "    x = 2",                             // 17
      "End Sub",                               // 18
      "",                                      // 19
      "' Above, twice.",                       // 20
      "' And again.",                          // 21
      "Private Sub Noted(ByVal a As Long, _",  // 22
      "    ByVal b As Long)",                  // 23
      "    x = 3",                             // 24
      "    x = 4",                             // 25
      "End Sub",                               // 26
  };
  ide::Vbe vbe;
  ide::Component* component = vbe.NewProject(ide::ProjectType::Exe)->AddComponent(ide::ComponentType::StdModule);
  std::vector<vb::CodeLine> lines;
  for (const char* text : code) lines.push_back({QString::fromUtf8(text), false, 0});
  component->GetCodeModule()->Load(lines);
  const ide::CodeModule& module = *component->GetCodeModule();
  // The view's line, and the cursor: the second line of the body as for any procedure with a blank above it.
  const std::tuple<const char*, int, int> cases[] = {
      {"First", 3, 4},   // on the header after the Option line: the one body line, not End Sub
      {"Second", 6, 9},  // the continuation is no line of its own: the second body line, as for Plain
      {"OneLine", 11, 11}, {"Empty", 12, 12},  // no body: the header
      {"Plain", 15, 17},   {"Noted", 20, 24},  // comments above: two lines below would be the header's continuation
  };
  for (const auto& [name, line, cursor] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(tree::CodeLocator::GetProcLine(module, QString::fromUtf8(name), ProcKind::Proc), line);
    EXPECT_EQ(tree::CodeLocator::CursorLine(module, QString::fromUtf8(name), ProcKind::Proc, line), cursor);
  }
  // Any other member, and a line that is not the procedure's own: two lines below.
  EXPECT_EQ(tree::CodeLocator::CursorLine(module, QStringLiteral("Missing"), ProcKind::Proc, 6), 8);
  EXPECT_EQ(tree::CodeLocator::CursorLine(module, QStringLiteral("First"), ProcKind::Proc, 1), 3);

  tree::CodeLocator locator(vbe);
  tree::NodeTarget target{component->Collection(), component, nullptr, nullptr, {}};
  target.member = QStringLiteral("Second");
  const tree::CodeLocation found = locator.Locate(target, false);
  ASSERT_TRUE(found.pane);
  EXPECT_EQ(found.pane->GetSelection(), (ide::CodePane::Selection{9, 1, 9, 1}));
}

TEST_F(CodeLocatorTest, LocateScrollsToTheMemberAndPutsTheCursorInItsBodyInTheComponentMeant) {
  tree::CodeLocator locator(vbe_);
  const tree::CodeLocation found = locator.Locate(Target(QStringLiteral("Name"), ProcKind::Let), true);
  ASSERT_TRUE(found.pane);
  EXPECT_EQ(found.pane->Module(), component_->GetCodeModule());
  EXPECT_EQ(found.procedure, QStringLiteral("Name"));
  EXPECT_EQ(found.accessor, ProcKind::Let);
  EXPECT_EQ(found.line, 15);
  EXPECT_EQ(found.pane->TopLine(), 15);
  EXPECT_EQ(found.pane->GetSelection(), (ide::CodePane::Selection{16, 1, 16, 1}));  // its one body line
  EXPECT_EQ(vbe_.ActiveCodePane(), found.pane.data());

  // The other component's pane is untouched, and Current reads the accessor back.
  EXPECT_EQ(vbe_.CodePaneOf(other_->GetCodeModule())->GetSelection(), (ide::CodePane::Selection{1, 1, 1, 1}));
  const std::optional<tree::CurrentProcedure> current = locator.Current();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->name, QStringLiteral("Name"));
  EXPECT_EQ(current->accessor, ProcKind::Let);
}

TEST_F(CodeLocatorTest, AMissingMemberMovesNothingAndAJumpTakesOver) {
  tree::CodeLocator locator(vbe_);
  const tree::CodeLocation missing = locator.Locate(Target(QStringLiteral("Gone")), true);
  ASSERT_TRUE(missing.pane);
  EXPECT_EQ(missing.line, -1);
  EXPECT_TRUE(missing.procedure.isEmpty());
  EXPECT_EQ(missing.pane->GetSelection(), (ide::CodePane::Selection{1, 1, 1, 1}));
  EXPECT_EQ(vbe_.ActiveCodePane(), nullptr);

  QString jumped;
  locator.SetControlJump([&](ide::CodeModule&, const QString& procedure) {
    jumped = procedure;
    return true;
  });
  const tree::CodeLocation taken = locator.Locate(Target(QStringLiteral("Form1_Click")), true);
  EXPECT_EQ(jumped, QStringLiteral("Form1_Click"));
  EXPECT_EQ(taken.pane->GetSelection(), (ide::CodePane::Selection{1, 1, 1, 1}));

  // A target whose component is gone finds no pane.
  tree::NodeTarget gone = Target(QStringLiteral("Hello"));
  project_->RemoveComponent(other_);
  gone.component = other_ = nullptr;
  EXPECT_EQ(locator.PaneOf(gone), nullptr);
}

TEST_F(CodeLocatorTest, FullDeclarationJoinsContinuedLines) {
  const tree::FullDeclaration declaration = tree::CodeLocator::GetFullDeclaration(Module(), 2);
  EXPECT_EQ(declaration.text,
            QStringLiteral("Private Declare Function GetTick Lib \"kernel32\"     Alias \"GetTickCount\" () As Long"));
  EXPECT_EQ(declaration.continuations, 1);
  EXPECT_EQ(tree::CodeLocator::GetFullDeclaration(Module(), 8).continuations, 0);
  EXPECT_TRUE(tree::CodeLocator::PropertyKindExists(Module(), ProcKind::Let, QStringLiteral("Name")));
  EXPECT_FALSE(tree::CodeLocator::PropertyKindExists(Module(), ProcKind::Set, QStringLiteral("Name")));
}

}  // namespace
