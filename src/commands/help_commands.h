#pragma once
/// The Help commands: the user guide at the section of the selected branch, the tip of the day, the two text files
/// that ship with the program, the feedback address and web page from the settings, and the About box.

#include <QPointer>
#include <QString>
#include <array>

#include "platform/controls/shell.h"
#include "platform/controls/tree_model.h"

class QWidget;

namespace controls {
class HelpViewer;
}
namespace core {
class Connect;
}

namespace commands {

/// The help context of a branch, by its root node's key: projects 20, code panes 18, add-ins 17, windows 22, the
/// IDE 21, global tasks 19, anything else 16.
int HelpContextOfRoot(const QString& root_key);
/// The context of a node: that of its root; the contents (-1) for no node.
int HelpContextOf(const controls::NodeHandle& node);

/// The text files that ship with the program.
enum class TextFile { NewFeatures, Readme };
QString TextFileName(TextFile file);

class HelpCommands {
 public:
  HelpCommands(core::Connect& connect, QWidget* window);
  ~HelpCommands();

  /// Mode 1 opens the section of the node's branch, any other the contents. The viewer, made once.
  controls::HelpViewer* HelpTopics(int mode, const controls::NodeHandle& node);
  void ShowTipOfTheDay();
  /// Shows the file in the program's own viewer, one for each file. The file is the one in the data folder when there
  /// is one, else the copy that ships inside the program; a file that cannot be read is said.
  controls::HelpViewer* ShowTextFile(TextFile file);
  void SendFeedback();
  void ShowWebPage();
  void ShowAbout();

  /// Tests hand in a shell that records instead of opening.
  void SetShell(controls::Shell shell) { shell_ = std::move(shell); }

 private:
  QString TextFilePath(TextFile file) const;

  core::Connect& connect_;
  QWidget* window_;
  QPointer<controls::HelpViewer> viewer_;
  std::array<QPointer<controls::HelpViewer>, 2> text_viewers_;
  controls::Shell shell_;
};

}  // namespace commands
