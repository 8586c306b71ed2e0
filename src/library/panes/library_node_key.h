#pragma once
/// The keys of the library trees, made and read here alone: the first letter tells the kind (two letters for a
/// root), a number from the tree's own counters keeps each key unique until the tree is built again. A node also
/// carries its kind and its record id beside the key, and code acts on those.

#include <QString>

namespace library {

/// What a node of a library tree stands for; the node's Kind holds it.
enum class LibraryNodeKind : int {
  None = 0,
  LibrariesRoot,
  PackagesRoot,
  HandlersRoot,
  HeadersRoot,
  VariablesRoot,
  Library,
  Category,
  Snip,         // a snip of a category
  PackageSnip,  // a snip shown under a package
  Expander,     // the stand-in below a snip until its details are shown
  Package,
  Handler,  // System Default included, with id -1
  Header,
  Variable,
  VariableValue,
  VariableValue2,
  VariableTag,
  // The detail lines of a snip that has been opened.
  SnipDescription,
  SnipParameters,
  SnipPath,
  SnipScope,
  SnipType,
  SnipHotKey,
  /// A root of the second tree.
  OtherRoot,
  // The second tree while it lists a source file: a code kind, an item, an item's detail line.
  ParsedKind,
  ParsedItem,
  ParsedDetail,
};

/// The seven counters of one tree.
struct LibraryKeyCounters {
  int libraries = 0;
  int categories = 0;
  int snips = 0;  // shared by snips of categories and of packages
  int packages = 0;
  int handlers = 0;
  int headers = 0;
  int variables = 0;
};

/// Makes keys from a tree's counters, taking the next number of a family each time.
class LibraryNodeKey {
 public:
  explicit LibraryNodeKey(LibraryKeyCounters& counters) : counters_(counters) {}

  static QString Root(LibraryNodeKind root);
  QString NextLibrary() { return Numbered(u"L", counters_.libraries); }
  QString NextCategory() { return Numbered(u"C", counters_.categories); }
  QString NextSnip() { return Numbered(u"F", counters_.snips); }
  QString NextPackageSnip() { return Numbered(u"FP", counters_.snips); }
  QString NextPackage() { return Numbered(u"G", counters_.packages); }
  QString NextHandler() { return Numbered(u"A", counters_.handlers); }
  QString NextHeader() { return Numbered(u"H", counters_.headers); }
  QString NextVariable() { return Numbered(u"V", counters_.variables); }

  static QString Expander(const QString& snip_key) { return snip_key + u"EX"; }
  static QString VariableValue(const QString& variable_key) { return variable_key + u"VX"; }
  static QString VariableValue2(const QString& variable_key) { return variable_key + u"VZ"; }
  static QString VariableTag(const QString& variable_key) { return u'Y' + variable_key + u"VY"; }
  /// The detail lines of an opened snip: Description, HotKey, Parameters, Path, Scope and Type.
  static QString SnipDetail(LibraryNodeKind detail, const QString& snip_key);

  /// The kind that a key spells; None for a key of no library node.
  static LibraryNodeKind KindOf(const QString& key);

 private:
  /// Counters are 16-bit in the stored scheme; a tree that would need more is an error, not a wrapped key.
  static QString Numbered(QStringView prefix, int& counter);
  LibraryKeyCounters& counters_;
};

/// The texts of the library tree's lines: a name with its count, and the detail lines, each its label and what it
/// holds.
struct LibraryTexts {
  static QString Counted(const QString& name, qsizetype count) {
    return name + QStringLiteral(" (") + QString::number(count) + u')';
  }
  static QString Number(double value) { return QString::number(value, 'g', 15); }
  static QString Value(const QString& value) { return QStringLiteral("Value  - ") + value; }
  static QString Value2(const QString& number) { return QStringLiteral("Value2 - ") + number; }
  static QString Tag(const QString& token) { return QStringLiteral("Tag    - ") + token; }
  static QString Description(const QString& text) { return QStringLiteral("Description - ") + text; }
  static QString HotKey(const QString& keys) { return QStringLiteral("HotKey - ") + keys; }
};

}  // namespace library
