#pragma once
/// The printing tools in the main window's command table: Print, Print Report, Print and Copy Code, the tag
/// commands; and the Reports page of the options dialog.

#include <memory>

class QWidget;

namespace commands {
class CommandTable;
}
namespace controls {
class Printer;
}
namespace core {
class Connect;
}
namespace printing {
class PrintingTools;
}
namespace tree {
class CodeLocator;
class MainTree;
}  // namespace tree

namespace addin {

class PrintCommands {
 public:
  /// Everything is lent and must outlive the commands; `parent` owns the preview. The options dialog gets the
  /// Reports page.
  PrintCommands(core::Connect& connect, tree::MainTree& tree, const tree::CodeLocator& locator,
                controls::Printer& printer, QWidget* parent);
  ~PrintCommands();

  printing::PrintingTools& Tools() { return *tools_; }
  /// Fills the printing rows of the command table.
  void ConnectTools(commands::CommandTable& table);

 private:
  core::Connect& connect_;
  std::unique_ptr<printing::PrintingTools> tools_;
};

}  // namespace addin
