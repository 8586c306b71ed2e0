#pragma once
/// Opens documents with the desktop's program for them, and starts other programs from an argument list. It never
/// runs what it is asked to open: programs and scripts are refused, whatever they are called. Results are the old
/// shell's numbers, which the add-in turns into its messages.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace controls {

/// The old shell's result numbers; anything above 32 is success.
enum class ShellCode : int {
  OutOfMemory = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  NoAssociation = 31,
  Success = 33,
};

/// Whether a file may be handed to the desktop: Success, or the reason why not. Programs and scripts are refused
/// as AccessDenied: ".exe", ".bat", ".sh", ".desktop" and their kin, an executable file without a document's
/// extension, and a binary program or an executable script under any name.
ShellCode CheckDocument(const QString& path);

/// What the user is told when the shell could not open a document: the old shell's text for its number ("File not
/// found", "Access denied", ...), "Unknown error" for a number it has no text for. Empty for success.
QString ShellMessage(int code);

class Shell {
 public:
  /// Hands a URL to the desktop; false when no program took it.
  using Opener = std::function<bool(const QUrl&)>;
  /// Starts a program with its arguments in a folder, detached; false when it could not start.
  using Starter = std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;

  /// The desktop's own opener and a detached process start.
  Shell();
  Shell(Opener opener, Starter starter);

  /// Opens a document with its program. Returns the shell's number: above 32 when the desktop took it.
  int OpenDocument(const QString& path) const;
  /// Opens a web or mail address; a file URL is opened as a document, with the same checks. Other schemes are
  /// refused (AccessDenied).
  int OpenLink(const QUrl& url) const;
  /// Starts a program directly, never through a shell, so that no argument is ever read as a command.
  bool StartProgram(const QString& program, const QStringList& arguments, const QString& folder = {}) const;

 private:
  Opener opener_;
  Starter starter_;
};

}  // namespace controls
