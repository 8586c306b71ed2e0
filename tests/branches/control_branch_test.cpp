#include "branches/control_branch.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using branches::ControlBranchMode;
using branches::ControlValues;

ControlValues Control(const char* name, const char* class_name, int index = -1) {
  ControlValues control;
  control.name = QString::fromUtf8(name);
  control.class_name = QString::fromUtf8(class_name);
  control.prog_id = "VB." + control.class_name;
  control.index = index;
  control.type_text = "Standard";
  control.property_count = 3;
  return control;
}

TEST(ControlNodeText, TextCaptionOrClass) {
  ControlValues text = Control("Text1", "TextBox");
  text.text = "";
  EXPECT_EQ(branches::ControlNodeText(text), "Text1 - []");
  ControlValues label = Control("Label1", "Label");
  label.caption = "Name:";
  EXPECT_EQ(branches::ControlNodeText(label), "Label1 - [Name:]");
  EXPECT_EQ(branches::ControlNodeText(Control("Timer1", "Timer")), "Timer1 - Timer");
  ControlValues element = Control("Command1", "CommandButton", 2);
  element.caption = "OK";
  EXPECT_EQ(branches::ControlNodeText(element), "Command1(2) - [OK]");
}

std::vector<ControlValues> FormControls() {
  std::vector<ControlValues> controls = {Control("cmdDigit", "CommandButton", 1), Control("Timer1", "Timer"),
                                         Control("cmdDigit", "CommandButton", 0), Control("Frame1", "Frame")};
  controls[0].caption = "1";
  controls[2].caption = "0";
  controls[3].caption = "Pay";
  controls[3].contained = 2;
  controls[3].type_text = "Container";
  return controls;
}

QStringList Lines(const branches::ControlBranch& branch) {
  QStringList lines;
  for (const branches::NodeSpec& node : branch.nodes) {
    if (node.image == branches::Image::Property) continue;  // the four lines about each control
    lines << node.parent_key + u'|' + node.key + u'|' + node.text;
  }
  return lines;
}

TEST(ControlBranchNodes, ArraysGatherTheirElementsWithTheirCount) {
  const branches::ControlBranch branch =
      branches::ControlBranchNodes("C1Ctl", "Till;frmSale", FormControls(), ControlBranchMode::Flat,
                                   {true, false, false, false, false}, 5, [](const ControlValues&) { return 12; });
  EXPECT_EQ(Lines(branch), (QStringList{"C1Ctl|C1CtlCAX1|cmdDigit - Control Array (2) - CommandButton",
                                        "C1CtlCAX1|C1CtlCAX1AC5|cmdDigit(1) - [1]", "C1Ctl|C1CtlAC6|Timer1 - Timer",
                                        "C1CtlCAX1|C1CtlCAX1AC7|cmdDigit(0) - [0]", "C1Ctl|C1CtlAC8|Frame1 - [Pay]"}));
  EXPECT_EQ(branch.next_counter, 9);
  EXPECT_EQ(branch.control_of_key.value("C1CtlAC8"), 3);
  // The four lines about a control follow it.
  EXPECT_EQ(branch.nodes[2].text, "ClassName - CommandButton");
  EXPECT_EQ(branch.nodes[5].text, "Type - Standard");
  EXPECT_EQ(branch.nodes[2].key, "C1CtlCAX1AC5P1");
}

TEST(ControlBranchNodes, SortedByTextWithTheArrayAtItsFirstElement) {
  const branches::ControlBranch branch =
      branches::ControlBranchNodes("C1Ctl", "Till;frmSale", FormControls(), ControlBranchMode::Flat,
                                   {true, true, false, false, false}, 0, [](const ControlValues&) { return 12; });
  EXPECT_EQ(Lines(branch),
            (QStringList{"C1Ctl|C1CtlCAX1|cmdDigit - Control Array (2) - CommandButton",
                         "C1CtlCAX1|C1CtlCAX1AC2|cmdDigit(0) - [0]", "C1CtlCAX1|C1CtlCAX1AC0|cmdDigit(1) - [1]",
                         "C1Ctl|C1CtlAC3|Frame1 - [Pay]", "C1Ctl|C1CtlAC1|Timer1 - Timer"}));
  // Without array folders the elements stand in the branch in text order.
  const branches::ControlBranch flat = branches::ControlBranchNodes(
      "C1Ctl", "Till;frmSale", FormControls(), ControlBranchMode::Flat, {false, true, false, false, false}, 0, {});
  EXPECT_EQ(Lines(flat), (QStringList{"C1Ctl|C1CtlAC2|cmdDigit(0) - [0]", "C1Ctl|C1CtlAC0|cmdDigit(1) - [1]",
                                      "C1Ctl|C1CtlAC3|Frame1 - [Pay]", "C1Ctl|C1CtlAC1|Timer1 - Timer"}));
}

TEST(ControlBranchNodes, SubNodesByModeAndOptions) {
  const branches::ControlBranch contained =
      branches::ControlBranchNodes("C1/", "Till;frmSale", {FormControls()[3]}, ControlBranchMode::Contained,
                                   {false, false, true, true, true}, 0, {});
  QStringList lines;
  for (const branches::NodeSpec& node : contained.nodes) lines << node.key + u'|' + node.text + u'|' + node.tag;
  EXPECT_EQ(lines,
            (QStringList{"C1/AC0|Frame1 - [Pay]|Till;frmSale", "C1/AC0/2|Contained Controls (2)|Till;frmSale",
                         "C1/AC0/2EX|Expander|", "C1/AC0Prop2|Properties (3)|Frame1", "C1/AC0Prop2EX|Expander|",
                         "C1/AC0&|Procedures|Till;frmSale", "C1/AC0&EX||", "C1/AC0P1|ClassName - Frame|",
                         "C1/AC0P2|Contained - 2|", "C1/AC0P3|ProgID - VB.Frame|", "C1/AC0P4|Type - Container|"}));
  EXPECT_EQ(contained.nodes[1].image, branches::Image::ClosedFolder);
  EXPECT_EQ(contained.nodes[1].expanded_image, branches::Image::OpenFolder);
  // In the flat branch a container gets no Contained Controls node, and no properties mean no placeholder.
  ControlValues bare = FormControls()[3];
  bare.property_count = 0;
  const branches::ControlBranch flat = branches::ControlBranchNodes("C1Ctl", "T;F", {bare}, ControlBranchMode::Flat,
                                                                    {false, false, true, false, false}, 0, {});
  EXPECT_EQ(flat.nodes[1].key, "C1CtlAC0Prop1");
  EXPECT_EQ(flat.nodes[1].image, branches::Image::Properties);
  EXPECT_EQ(flat.nodes[2].key, "C1CtlAC0P1");
}

}  // namespace
