#include "platform/controls/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace controls {

namespace {

/// Extensions of files that run rather than open, on either system.
bool IsProgramExtension(const QString& suffix) {
  static const QStringList programs = {
      "exe",  "com", "bat", "cmd", "pif",  "scr",     "msi", "msp", "cpl",     "hta",      "msc",
      "lnk",  "reg", "vbs", "vbe", "js",   "jse",     "wsf", "wsh", "ps1",     "psm1",     "sh",
      "bash", "zsh", "csh", "ksh", "fish", "command", "run", "bin", "desktop", "appimage", "app",
      "jar",  "py",  "pyw", "pl",  "rb",   "php",     "out", "elf", "so",      "dll",      "ocx",
  };
  return programs.contains(suffix, Qt::CaseInsensitive);
}

/// Extensions of documents, which may carry an executable bit from a copy off a Windows disk and still only open.
bool IsDocumentExtension(const QString& suffix) {
  static const QStringList documents = {
      "txt",  "md",  "log",  "ini", "csv",  "xml", "json", "html", "htm", "rtf", "pdf",  "doc",
      "docx", "xls", "xlsx", "ppt", "pptx", "odt", "ods",  "odp",  "png", "jpg", "jpeg", "gif",
      "bmp",  "svg", "ico",  "tif", "tiff", "wav", "mp3",  "avi",  "mp4", "hlp", "chm",  "bas",
      "cls",  "frm", "ctl",  "dob", "pag",  "dsr", "vbp",  "vbg",  "res", "rc",  "zip",
  };
  return documents.contains(suffix, Qt::CaseInsensitive);
}

/// A program by its first bytes: ELF, a Windows executable, or a script that names its interpreter.
bool LooksLikeProgram(const QString& path, bool executable) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  if (head.startsWith("\x7f"
                      "ELF") ||
      head.startsWith("MZ"))
    return true;
  return executable && head.startsWith("#!");
}

}  // namespace

ShellCode CheckDocument(const QString& path) {
  if (path.trimmed().isEmpty()) return ShellCode::FileNotFound;
  const QFileInfo given(path);
  if (!given.exists()) {
    return QFileInfo(given.absolutePath()).isDir() ? ShellCode::FileNotFound : ShellCode::PathNotFound;
  }
  // A link is judged by what it points at.
  const QFileInfo target(given.canonicalFilePath());
  if (target.isDir()) return target.isReadable() ? ShellCode::Success : ShellCode::AccessDenied;
  if (!target.isReadable()) return ShellCode::AccessDenied;
  const QString suffix = target.suffix();
  if (IsProgramExtension(suffix) || IsProgramExtension(given.suffix())) return ShellCode::AccessDenied;
  const bool executable = target.isExecutable();
  if (executable && !IsDocumentExtension(suffix)) return ShellCode::AccessDenied;
  if (LooksLikeProgram(target.filePath(), executable)) return ShellCode::AccessDenied;
  return ShellCode::Success;
}

QString ShellMessage(int code) {
  if (code > 32) return {};
  switch (code) {
    case 2:
      return QStringLiteral("File not found");
    case 3:
      return QStringLiteral("Path not found");
    case 5:
      return QStringLiteral("Access denied");
    case 8:
      return QStringLiteral("Out of memory");
    case 11:
      return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
      return QStringLiteral("A sharing violation occurred");
    case 27:
      return QStringLiteral("Incomplete or invalid file association");
    case 28:
      return QStringLiteral("DDE Time out");
    case 29:
      return QStringLiteral("DDE transaction failed");
    case 30:
      return QStringLiteral("DDE busy");
    case 31:
      return QStringLiteral("No association for file extension");
    case 32:
      return QStringLiteral("DLL not found");
    default:
      return QStringLiteral("Unknown error");
  }
}

Shell::Shell()
    : Shell([](const QUrl& url) { return QDesktopServices::openUrl(url); },
            [](const QString& program, const QStringList& arguments, const QString& folder) {
              return QProcess::startDetached(program, arguments, folder);
            }) {}

Shell::Shell(Opener opener, Starter starter) : opener_(std::move(opener)), starter_(std::move(starter)) {}

int Shell::OpenDocument(const QString& path) const {
  const ShellCode check = CheckDocument(path);
  if (check != ShellCode::Success) return int(check);
  const QString full = QFileInfo(path).absoluteFilePath();
  return opener_(QUrl::fromLocalFile(full)) ? int(ShellCode::Success) : int(ShellCode::NoAssociation);
}

int Shell::OpenLink(const QUrl& url) const {
  if (url.isLocalFile()) return OpenDocument(url.toLocalFile());
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
    return int(ShellCode::AccessDenied);
  }
  return opener_(url) ? int(ShellCode::Success) : int(ShellCode::NoAssociation);
}

bool Shell::StartProgram(const QString& program, const QStringList& arguments, const QString& folder) const {
  if (program.trimmed().isEmpty()) return false;
  // A bare name is looked up on the search path here, so that what starts is a program file and nothing else.
  const QString found = QFileInfo(program).isAbsolute() || program.contains(QLatin1Char('/'))
                            ? program
                            : QStandardPaths::findExecutable(program);
  if (found.isEmpty() || !QFileInfo(found).isExecutable() || QFileInfo(found).isDir()) return false;
  return starter_(found, arguments, folder);
}

}  // namespace controls
