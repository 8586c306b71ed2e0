#include "commands/tool_dispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace commands {
namespace {

using core::Option;
using core::Tool;

/// A band of soft buttons held as tool ids and values.
struct FakeBand {
  std::vector<int> tools;
  std::map<int, bool> values;
  bool customizing = false;

  ToolButtons Buttons() {
    ToolButtons buttons;
    buttons.find = [this](Tool tool) {
      for (std::size_t i = 0; i < tools.size(); ++i) {
        if (tools[i] == int(tool)) return int(i);
      }
      return -1;
    };
    buttons.value = [this](int index) { return values[index]; };
    buttons.set_value = [this](int index, bool value) { values[index] = value; };
    buttons.customizing = [this] { return customizing; };
    return buttons;
  }
};

class Dispatcher : public ::testing::Test {
 protected:
  Dispatcher() {
    dispatcher_.SetButtons(band_.Buttons());
    table_.RowsOf(commands::OwnerOf(Tool::Save)).Connect(Tool::Save, [this](const ToolCall& call) {
      calls_.push_back(call);
    });
    table_.RowsOf(commands::OwnerOf(Tool::AlignToolbarLeft))
        .Connect(Tool::AlignToolbarLeft, [this](const ToolCall& call) { calls_.push_back(call); });
  }

  core::Settings settings_;
  CommandTable table_;
  int beeps_ = 0;
  std::vector<QString> errors_;
  ToolDispatcher dispatcher_{settings_, table_, [this] { ++beeps_; },
                             [this](Tool, const std::exception& e) { errors_.push_back(QString::fromUtf8(e.what())); }};
  FakeBand band_;
  std::vector<ToolCall> calls_;
};

TEST(CommandTable, AnOwnerFillsItsOwnRowsAndNoOther) {
  CommandTable table;
  const ToolHandler handler = [](const ToolCall&) {};
  EXPECT_THROW(table.RowsOf(Owner::Printing).Connect(Tool::Save, handler), std::logic_error);
  EXPECT_THROW(table.RowsOf(Owner::Commands).Connect(Tool::Save, ToolHandler()), std::logic_error);
  EXPECT_FALSE(table.IsConnected(Tool::Save));
  EXPECT_EQ(table.TimesConnected(Tool::Save), 0);
  table.RowsOf(Owner::Commands).Connect(Tool::Save, handler);
  table.RowsOf(Owner::Printing).Connect(Tool::ClearPrintTags, handler);
  EXPECT_EQ(table.TimesConnected(Tool::Save), 1);
  EXPECT_EQ(table.TimesConnected(Tool::ClearPrintTags), 1);
  table.RowsOf(Owner::Commands).Connect(Tool::Save, handler);
  EXPECT_EQ(table.TimesConnected(Tool::Save), 2) << "a second connection is counted, so that a test can see it";
}

TEST_F(Dispatcher, NumbersWithoutACommandBeepOnceAndChangeNothing) {
  for (int id : {-5, 104, 106, 199, 201}) {
    const core::Settings before = settings_;
    EXPECT_EQ(dispatcher_.RunTool(id, kFromMenu), RunResult::Beeped) << id;
    EXPECT_EQ(settings_, before);
  }
  EXPECT_EQ(beeps_, 5);
  EXPECT_EQ(dispatcher_.RunTool(Tool::Credits), RunResult::Ran);
  EXPECT_EQ(beeps_, 5);
}

TEST_F(Dispatcher, FromCodeWindowLastsUntilTheNextCall) {
  bool seen = false;
  table_.RowsOf(commands::OwnerOf(Tool::InsertHandler)).Connect(Tool::InsertHandler, [&](const ToolCall& call) {
    seen = dispatcher_.FromCodeWindow() && call.from_code_window;
  });
  dispatcher_.RunTool(Tool::InsertHandler, kFromCodeWindow);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(dispatcher_.FromCodeWindow());
  dispatcher_.RunTool(Tool::Save, kFromMenu);
  EXPECT_FALSE(dispatcher_.FromCodeWindow());
  dispatcher_.SetFromCodeWindow(true);
  dispatcher_.RunTool(Tool::Save, 0);
  EXPECT_FALSE(dispatcher_.FromCodeWindow());
}

TEST_F(Dispatcher, AToggleRunFromAMenuFlipsItsButtonAsAClickWould) {
  band_.tools = {int(Tool::Save), int(Tool::DisplayComponentFolders)};
  settings_.options.Set(Option::UseComponentFolders, false);
  dispatcher_.RunTool(Tool::DisplayComponentFolders, kFromMenu);
  EXPECT_TRUE(band_.values[1]);
  EXPECT_TRUE(settings_.options[Option::UseComponentFolders]);
  dispatcher_.ClickButton(1, int(Tool::DisplayComponentFolders));
  EXPECT_FALSE(band_.values[1]);
  EXPECT_FALSE(settings_.options[Option::UseComponentFolders]);
}

TEST_F(Dispatcher, AToggleWithoutAButtonFlipsItsOption) {
  settings_.options.Set(Option::UseMemberFolders, false);
  dispatcher_.RunTool(Tool::DisplayMemberFolders, kFromMenu);
  EXPECT_TRUE(settings_.options[Option::UseMemberFolders]);
  dispatcher_.RunTool(Tool::DisplayMemberFolders, kFromCodeWindow);
  EXPECT_FALSE(settings_.options[Option::UseMemberFolders]);
}

TEST_F(Dispatcher, TogglesWriteEveryOptionOfTheirCommand) {
  for (Option option : {Option::ConstantValues, Option::VariableTypes, Option::MethodParameters, Option::LocalVariables,
                        Option::EnumValues, Option::SyncProjectEvents, Option::SyncComponentEvents,
                        Option::SyncControlEvents, Option::SyncReferenceEvents}) {
    settings_.options.Set(option,
                          option == Option::ConstantValues || option == Option::SyncProjectEvents ? false : true);
  }
  dispatcher_.RunTool(Tool::DisplayValues);
  dispatcher_.RunTool(Tool::SyncEvents);
  for (Option option : {Option::ConstantValues, Option::VariableTypes, Option::MethodParameters, Option::LocalVariables,
                        Option::EnumValues, Option::SyncProjectEvents, Option::SyncComponentEvents,
                        Option::SyncControlEvents, Option::SyncReferenceEvents}) {
    EXPECT_TRUE(settings_.options[option]) << int(option);
  }
  settings_.print_options.Set(core::PrintOption::PrintTaggedOnly, false);
  dispatcher_.RunTool(Tool::PrintTaggedOnly);
  EXPECT_TRUE(settings_.print_options[core::PrintOption::PrintTaggedOnly]);
}

TEST_F(Dispatcher, TogglesWithoutAnOptionChangeOnlyTheirButton) {
  band_.tools = {int(Tool::AlignToolbarLeft)};
  const core::Settings before = settings_;
  dispatcher_.ClickButton(0, int(Tool::AlignToolbarLeft));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_TRUE(calls_[0].state);
  EXPECT_EQ(calls_[0].button, 0);
  EXPECT_EQ(settings_, before);
}

TEST_F(Dispatcher, NothingRunsWhileTheToolbarIsCustomised) {
  band_.tools = {int(Tool::Save)};
  band_.customizing = true;
  EXPECT_EQ(dispatcher_.ClickButton(0, int(Tool::Save)), RunResult::Ignored);
  EXPECT_TRUE(calls_.empty());
  band_.customizing = false;
  dispatcher_.ClickButton(0, int(Tool::Save));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].param, 0);
}

TEST_F(Dispatcher, AnUnconnectedCommandIsDisabledAndChangesNothing) {
  band_.tools = {int(Tool::IntelliSync)};
  settings_.options.Set(Option::UseIntelliSync, false);
  EXPECT_FALSE(dispatcher_.IsEnabled(Tool::IntelliSync));
  EXPECT_EQ(dispatcher_.RunTool(Tool::IntelliSync), RunResult::Unconnected);
  EXPECT_FALSE(settings_.options[Option::UseIntelliSync]);
  EXPECT_FALSE(band_.values[0]);
  EXPECT_EQ(dispatcher_.RunTool(Tool::GoBack), RunResult::Unconnected);
  EXPECT_EQ(beeps_, 0);

  bool state = false;
  table_.RowsOf(commands::OwnerOf(Tool::IntelliSync)).Connect(Tool::IntelliSync, [&](const ToolCall& call) {
    state = call.state;
  });
  EXPECT_TRUE(dispatcher_.IsEnabled(Tool::IntelliSync));
  dispatcher_.RunTool(Tool::IntelliSync);
  EXPECT_TRUE(state);
  EXPECT_TRUE(settings_.options[Option::UseIntelliSync]);
}

TEST_F(Dispatcher, AFailingRoutineIsReportedAndTheNextCommandStillRuns) {
  table_.RowsOf(commands::OwnerOf(Tool::Remove)).Connect(Tool::Remove, [](const ToolCall&) {
    throw std::runtime_error("gone");
  });
  EXPECT_NO_THROW(dispatcher_.RunTool(Tool::Remove));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "gone");
  dispatcher_.RunTool(Tool::Save);
  EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
}  // namespace commands
