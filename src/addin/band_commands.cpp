#include "addin/band_commands.h"

#include "commands/commands.h"
#include "core/connect.h"
#include "platform/controls/soft_button.h"
#include "toolbar/tool_band.h"

namespace addin {

using commands::ToolCall;
using core::Tool;

void BandCommands::ConnectTools(commands::CommandTable& table) {
  commands::OwnerRows rows = table.RowsOf(commands::Owner::Toolbar);
  for (Tool tool : {Tool::CustomizeToolbar, Tool::AlignToolbarTop, Tool::AlignToolbarBottom, Tool::AlignToolbarLeft,
                    Tool::AlignToolbarRight, Tool::HideToolbar}) {
    rows.Connect(tool, [this](const ToolCall& call) { band_.RunBandTool(int(call.tool)); });
  }
}

void BandCommands::ConnectActions(commands::Commands& commands) {
  commands.SetToolTipSetter([this](int tool, const QString& tip) {
    if (controls::SoftButton* button = band_.FindToolButton(tool)) button->setToolTip(tip);
  });
  // The main popup's Toolbar sub-menu shows where the band stands.
  commands.SetToolbarState([this] {
    commands::ToolbarMenuState state;
    state.visible = connect_.GetSettings().options[core::Option::DisplayToolbar];
    state.edge = static_cast<int>(band_.CurrentEdge());
    state.customizing = band_.Customizing();
    state.own_layout = band_.Layouts().number == toolbar::kCustomLayout;
    return state;
  });
  commands.ConnectAction(commands::MenuAction::AutoHideToolbar,
                         [this](const commands::MenuEntry&, const controls::NodeHandle&) { band_.ToggleAutoHide(); });
  commands.ConnectAction(
      commands::MenuAction::ToolbarLayout,
      [this](const commands::MenuEntry& entry, const controls::NodeHandle&) { band_.ChooseLayout(entry.param); });
}

}  // namespace addin
