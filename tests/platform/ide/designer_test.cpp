#include "platform/ide/designer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/ide/component.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

class SaleForm : public ::testing::Test {
 protected:
  SaleForm() : folder_(scratch_.CopyFolder(test::SamplePath({}))) {
    vbe_.Open(folder_ + "/Shop.vbg");
    form_ = &vbe_.ProjectNamed("Till").ComponentNamed("frmSale");
    designer_ = form_->GetDesigner();
  }

  test::ScratchDir scratch_;
  QString folder_;
  ide::Vbe vbe_;
  ide::Component* form_ = nullptr;
  ide::Designer* designer_ = nullptr;
};

TEST_F(SaleForm, ListsArraysContainersAndProperties) {
  ASSERT_NE(designer_, nullptr);
  int digits = 0;
  for (const auto& control : designer_->Controls()) digits += control->Name() == "cmdDigit";
  EXPECT_EQ(digits, 10);
  ide::Control* seven = designer_->FindControl("cmdDigit", 7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->ClassName(), "CommandButton");
  EXPECT_EQ(seven->ProgId(), "VB.CommandButton");
  EXPECT_EQ(seven->FindProperty("Caption")->value, "7");
  // Containers: some control holds others, and they name it as their container.
  bool nested = false;
  for (const auto& control : designer_->Controls()) {
    if (control->Type() != ide::ControlType::Container) continue;
    for (ide::Control* inside : control->ContainedControls()) {
      EXPECT_EQ(inside->Container(), control.get());
      nested = true;
    }
  }
  EXPECT_TRUE(nested);
  for (ide::Control* top : designer_->ContainedControls()) EXPECT_EQ(top->Container(), nullptr);
}

TEST_F(SaleForm, EditsReachTheFileAndLeaveOtherControlsAsTheyWere) {
  QSignalSpy added(&vbe_, &ide::Vbe::ControlAdded);
  QSignalSpy renamed(&vbe_, &ide::Vbe::ControlRenamed);
  const QByteArray before = test::ReadFile(form_->FileName());
  designer_->FindControl("cmdDigit", 7)->SetProperty("Caption", "Seven \"7\"");
  ide::Control* button = designer_->AddControl("VB.CommandButton");
  EXPECT_EQ(button->Name(), "Command1");
  EXPECT_EQ(button->FindProperty("Caption")->value, "Command1") << "a new control shows its name";
  button->Rename("cmdReprint");
  EXPECT_THROW(button->Rename("cmdDigit"), vb::Error);
  EXPECT_TRUE(form_->IsDirty());
  form_->Save();
  EXPECT_EQ(added.count(), 1);
  EXPECT_EQ(renamed.count(), 1);

  ide::Vbe reopened;
  reopened.Open(folder_ + "/Shop.vbg");
  ide::Designer* again = reopened.ProjectNamed("Till").ComponentNamed("frmSale").GetDesigner();
  EXPECT_EQ(again->FindControl("cmdDigit", 7)->FindProperty("Caption")->value, "Seven \"7\"");
  EXPECT_NE(again->FindControl("cmdReprint"), nullptr);
  EXPECT_EQ(again->Controls().size(), designer_->Controls().size());
  // Lines of the controls not touched are the same lines as before.
  const QByteArray after = test::ReadFile(form_->FileName());
  EXPECT_TRUE(after.contains(before.mid(before.indexOf("Begin VB.CommandButton cmdDigit"), 120)));
}

TEST_F(SaleForm, SelectionFollowsRemoval) {
  QSignalSpy changed(designer_, &ide::Designer::SelectionChanged);
  ide::Control* one = designer_->FindControl("cmdDigit", 1);
  ide::Control* two = designer_->FindControl("cmdDigit", 2);
  designer_->Select(one);
  designer_->Select(two, /*add_to_selection=*/true);
  EXPECT_TRUE(one->InSelection());
  EXPECT_EQ(designer_->SelectedControls().size(), 2u);
  QPointer<ide::Control> handle(one);
  designer_->RemoveControl(one);
  EXPECT_TRUE(handle.isNull());
  EXPECT_EQ(designer_->SelectedControls(), std::vector<ide::Control*>{two});
  EXPECT_EQ(designer_->FindControl("cmdDigit", 1), nullptr);
  EXPECT_GE(changed.count(), 3);
}

TEST(CommandBars, FindByCaptionTagAndRunWithCancellableDefault) {
  ide::Vbe vbe;
  ide::CommandBar& menu = vbe.GetCommandBars().Item("Menu Bar");
  ide::CommandBarControl* file = menu.FindByCaption("File");
  ASSERT_NE(file, nullptr);
  ide::CommandBarControl* save = file->Controls()->Add(ide::CommandBarControlType::Button);
  save->SetCaption("Sa&ve Project");
  ide::CommandBarControl* more = file->Controls()->Add(ide::CommandBarControlType::Popup, 0);
  more->SetTag("More ActiveX Desi&gners...");
  int ran = 0;
  save->SetAction([&] { ++ran; });
  EXPECT_EQ(file->Controls()->FindByCaption("&Save Project"), save);
  EXPECT_EQ(menu.FindControl(ide::CommandBarControlType::Popup, "More ActiveX Desi&gners...", false, true), more);
  EXPECT_EQ(menu.FindControl(ide::CommandBarControlType::Popup, "More ActiveX Desi&gners...", false, false), nullptr);

  EXPECT_TRUE(save->Execute());
  QObject::connect(save, &ide::CommandBarControl::Click,
                   [](ide::CommandBarControl*, bool*, bool* cancel) { *cancel = true; });
  EXPECT_TRUE(save->Execute());
  save->SetEnabled(false);
  EXPECT_FALSE(save->Execute());
  EXPECT_EQ(ran, 1);

  ide::CommandBarControl* mine = file->Controls()->Add(ide::CommandBarControlType::Button, -1, /*temporary=*/true);
  QPointer<ide::CommandBarControl> handle(mine);
  menu.RemoveTemporary();
  EXPECT_TRUE(handle.isNull());
  EXPECT_EQ(file->Controls()->Count(), 2);
}

}  // namespace

namespace {

TEST_F(SaleForm, IntrinsicControlsHaveTheDefaultsThatTheFileLeavesOut) {
  ide::Control* seven = designer_->FindControl("cmdDigit", 7);
  const auto properties = seven->Properties();
  auto find = [&](const QString& name) {
    return std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.name == name; });
  };
  ASSERT_NE(find("Caption"), properties.end());
  EXPECT_EQ(find("Caption")->value, "7");  // stored, not the default
  ASSERT_NE(find("Enabled"), properties.end());
  EXPECT_EQ(find("Enabled")->value, "True");
  EXPECT_EQ(std::count_if(properties.begin(), properties.end(), [](const auto& p) { return p.name == "Caption"; }), 1);

  // The file stores no line for an empty text: a box without a Text line is empty, not named after itself.
  const auto sku = designer_->FindControl("txtSku")->Properties();
  const auto text = std::find_if(sku.begin(), sku.end(), [](const auto& p) { return p.name == "Text"; });
  ASSERT_NE(text, sku.end());
  EXPECT_EQ(text->value, "");

  const auto& references = vbe_.ProjectNamed("Till").References();
  const auto vb = std::find_if(references.begin(), references.end(), [](const auto& r) { return r.name == "VB"; });
  ASSERT_NE(vb, references.end());
  EXPECT_FALSE(vb->IsBroken());
  EXPECT_TRUE(vbe_.OpenLibrary(vb->full_path)->FindType(QStringLiteral("CommandButton")).has_value());
  EXPECT_EQ(vb->ShownPath(), QString()) << "the program's own library is no file of the user's";
}

}  // namespace
