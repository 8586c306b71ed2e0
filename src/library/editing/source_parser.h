#pragma once
/// Lists the procedures and declarations of a Visual Basic source file for the library: each with its name,
/// parameters, scope, code kind and its text as it was read, so that importing it later takes exactly what was
/// listed, whatever has become of the file since. The module outline decides where an item begins and ends, so
/// continued headers, arrays in declarations and every scope are read as the language reads them.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace library {

struct ParsedItem {
  QString name;
  QString parameters;
  /// The item's first line in the code, from 1, blank lines counted.
  int line = 0;
  /// The lines that are not blank from the first line through the item's end.
  int line_count = 0;
  int kind = 8;   // the code kind, an index of the code-kind table
  int scope = 3;  // an index of the scope-name table
  /// The item's lines as they were parsed, joined by CR LF.
  QString text;
};

struct ParsedFile {
  QString path;
  std::vector<ParsedItem> items;
};

/// Which code kinds are listed (the Filters menu), by kind number 0 to 7.
using KindFilter = std::array<bool, 8>;

/// Lists the items of code lines (hidden attributes already taken out), in the order of the code.
std::vector<ParsedItem> ParseSourceLines(const QStringList& lines, const KindFilter& kinds);

/// Reads and lists a source file; a module, class or designer file by its format, any other file as plain code.
/// A file that cannot be read is a vb::Error naming it.
ParsedFile ParseSourceFile(const QString& path, const KindFilter& kinds);

/// The picture of a file's node by its extension.
int SourceFileImage(const QString& path);

}  // namespace library
