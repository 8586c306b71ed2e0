#include "addin/print_commands.h"

#include "commands/command_table.h"
#include "core/connect.h"
#include "core/options_dialog.h"
#include "printing/printing_tools.h"

namespace addin {

using commands::ToolCall;
using core::Tool;

PrintCommands::PrintCommands(core::Connect& connect, tree::MainTree& tree, const tree::CodeLocator& locator,
                             controls::Printer& printer, QWidget* parent)
    : connect_(connect),
      tools_(std::make_unique<printing::PrintingTools>(connect.Vbe(), tree, locator, connect.GetSettings(),
                                                       connect.GetPrompts(), printer, parent)) {
  connect_.OptionPages().Add(tools_->ReportsOptionsPage());
}

// The Reports page lends the tools' printer, which goes with them.
PrintCommands::~PrintCommands() { connect_.OptionPages().Remove(QStringLiteral("Reports")); }

void PrintCommands::ConnectTools(commands::CommandTable& table) {
  commands::OwnerRows rows = table.RowsOf(commands::Owner::Printing);
  printing::PrintingTools& tools = *tools_;
  rows.Connect(Tool::Print, [&tools](const ToolCall&) { tools.PrintProject(); });
  rows.Connect(Tool::PrintReport, [&tools](const ToolCall&) { tools.PrintTreeReport(); });
  rows.Connect(Tool::PrintCode, [&tools](const ToolCall& call) { tools.PrintCode(call.from_code_window, call.node); });
  rows.Connect(Tool::CopyCode, [&tools](const ToolCall& call) { tools.CopyCode(call.from_code_window, call.node); });
  rows.Connect(Tool::TagMethod, [&tools](const ToolCall& call) { tools.TagMethod(call.node); });
  rows.Connect(Tool::TagFolder, [&tools](const ToolCall& call) { tools.TagFolder(call.node); });
  rows.Connect(Tool::TagComponent, [&tools](const ToolCall& call) { tools.TagComponent(call.node); });
  rows.Connect(Tool::TagProject, [&tools](const ToolCall& call) { tools.TagProject(call.node); });
  rows.Connect(Tool::ClearPrintTags, [&tools](const ToolCall&) { tools.ClearTags(); });
}

}  // namespace addin
