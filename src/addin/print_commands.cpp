#include "addin/print_commands.h"

#include "commands/commands.h"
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
                                                       connect.GetPrompts(), printer, parent)) {}

// The Reports page lends the tools' printer, which goes with them.
PrintCommands::~PrintCommands() { connect_.OptionPages().Remove(QStringLiteral("Reports")); }

void PrintCommands::Connect(commands::Commands& commands) {
  commands::CommandTable& table = commands.Table();
  printing::PrintingTools& tools = *tools_;
  table.Connect(Tool::Print, [&tools](const ToolCall&) { tools.PrintProject(); });
  table.Connect(Tool::PrintReport, [&tools](const ToolCall&) { tools.PrintTreeReport(); });
  table.Connect(Tool::PrintCode, [&tools](const ToolCall& call) { tools.PrintCode(call.from_code_window, call.node); });
  table.Connect(Tool::CopyCode, [&tools](const ToolCall& call) { tools.CopyCode(call.from_code_window, call.node); });
  table.Connect(Tool::TagMethod, [&tools](const ToolCall& call) { tools.TagMethod(call.node); });
  table.Connect(Tool::TagFolder, [&tools](const ToolCall& call) { tools.TagFolder(call.node); });
  table.Connect(Tool::TagComponent, [&tools](const ToolCall& call) { tools.TagComponent(call.node); });
  table.Connect(Tool::TagProject, [&tools](const ToolCall& call) { tools.TagProject(call.node); });
  table.Connect(Tool::ClearPrintTags, [&tools](const ToolCall&) { tools.ClearTags(); });
  connect_.OptionPages().Add(tools.ReportsOptionsPage());
}

}  // namespace addin
