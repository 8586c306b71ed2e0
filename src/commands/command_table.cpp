#include "commands/command_table.h"

#include <stdexcept>
#include <string>

namespace commands {

using core::Tool;

Owner OwnerOf(Tool tool) {
  switch (tool) {
    case Tool::ViewCode:
    case Tool::ViewObject:
    case Tool::GoBack:
    case Tool::GoForward:
    case Tool::CollapseAll:
    case Tool::CollapseBranch:
    case Tool::CollapseParent:
    case Tool::ExpandBranch:
    case Tool::ViewEverything:
    case Tool::NothingButCode:
    case Tool::NothingButControls:
    case Tool::NothingButVariables:
    case Tool::ProjectExplorer:
    case Tool::RestoreLastView:
    case Tool::RestoreDefaultView:
      return Owner::Navigation;
    case Tool::InsertSnippet:
    case Tool::InsertHandler:
    case Tool::InsertHeader:
    case Tool::InsertFromFile:
    case Tool::InsertLineNumbers:
    case Tool::InsertCodePackage:
    case Tool::InsertProcedure:
    case Tool::InsertSelectCase:
    case Tool::RemoveBlanks:
    case Tool::RemoveComments:
    case Tool::RemoveLineNumbers:
    case Tool::SortComponent:
    case Tool::AutoIndent:
    case Tool::CompileWithLineNumbers:
    case Tool::CompileWithoutLineNumbers:
      return Owner::CodeTools;
    case Tool::ShowTaskWindow:
    case Tool::AddToTasks:
      return Owner::Tasks;
    case Tool::CustomizeToolbar:
    case Tool::AlignToolbarTop:
    case Tool::AlignToolbarBottom:
    case Tool::AlignToolbarLeft:
    case Tool::AlignToolbarRight:
    case Tool::HideToolbar:
      return Owner::Toolbar;
    case Tool::PrintCode:
    case Tool::PrintReport:
    case Tool::CopyCode:
    case Tool::TagMethod:
    case Tool::TagFolder:
    case Tool::TagComponent:
    case Tool::TagProject:
    case Tool::Print:
    case Tool::ClearPrintTags:
      return Owner::Printing;
    default:
      return Owner::Commands;
  }
}

void OwnerRows::Connect(Tool tool, ToolHandler handler) {
  if (OwnerOf(tool) != owner_) {
    throw std::logic_error("tool " + std::to_string(int(tool)) + " is connected by a part that does not own it");
  }
  if (!handler) throw std::logic_error("tool " + std::to_string(int(tool)) + " is connected to nothing");
  table_.handlers_[int(tool)] = std::move(handler);
  ++table_.connections_[int(tool)];
}

const ToolHandler* CommandTable::HandlerOf(Tool tool) const {
  const auto found = handlers_.find(int(tool));
  return found == handlers_.end() ? nullptr : &found->second;
}

int CommandTable::TimesConnected(Tool tool) const {
  const auto found = connections_.find(int(tool));
  return found == connections_.end() ? 0 : found->second;
}

}  // namespace commands
