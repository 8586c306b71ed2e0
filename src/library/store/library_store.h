#pragma once
/// The library's tables as typed rows: every read and write of libraries, categories, snips, packages, handlers,
/// headers and smart variables is one prepared statement with bound values. Names come back sorted without regard
/// to letter case. The store holds no rows of its own; each call reads the database afresh.

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace library {

struct LibraryRow {
  qint64 lib_id = 0;
  QString name;
  bool auto_add = false;
};

struct CategoryRow {
  qint64 cat_id = 0;
  qint64 lib_id = 0;
  QString name;
  bool auto_add = false;
};

/// What a tree needs of a snip.
struct SnipName {
  qint64 func_id = 0;
  QString name;
  int type = 0;
};

struct SnipRow {
  qint64 func_id = 0;
  qint64 cat_id = 0;
  qint64 lib_id = 0;
  QString name;
  QString description;
  QString code;
  QString parameters;
  QString path;
  int scope = 3;
  int type = 8;
  QString hot_key = QStringLiteral("000");
};

struct PackageRow {
  qint64 package_id = 0;
  QString name;
};

/// A handler or a header: both are a named body of text.
struct TemplateRow {
  qint64 id = 0;
  QString name;
  QString body;
};

/// The two template tables.
enum class TemplateKind { Handler, Header };

struct VariableRow {
  qint64 variable_id = 0;
  QString name;
  QString value;
  double value2 = 0;
  QString tag;
};

/// The code and name of a packaged snip, in package order, for inserting the whole package.
struct PackedCode {
  QString name;
  QString code;
};

class LibraryStore {
 public:
  explicit LibraryStore(db::Database& database) : db_(database) {}
  db::Database& Database() const { return db_; }

  std::vector<LibraryRow> Libraries() const;
  std::vector<CategoryRow> CategoriesOf(qint64 lib_id) const;
  /// The snips of a category of a library.
  std::vector<SnipName> SnipsOf(qint64 cat_id, qint64 lib_id) const;
  std::vector<PackageRow> Packages() const;
  /// The snips of a package, by name.
  std::vector<SnipName> PackageSnips(qint64 package_id) const;
  /// The snips of a package in the order they were put into it.
  std::vector<PackedCode> PackedCodeOf(qint64 package_id) const;
  std::vector<TemplateRow> Templates(TemplateKind kind) const;
  std::vector<VariableRow> Variables() const;

  std::optional<SnipRow> FindSnip(qint64 func_id) const;
  /// The first snip (by id) that carries the hot key, as stored in `hot_key`.
  std::optional<SnipRow> FindSnipByHotKey(const QString& hot_key) const;
  std::optional<TemplateRow> FindTemplate(TemplateKind kind, qint64 id) const;
  std::optional<PackageRow> FindPackage(qint64 package_id) const;
  std::optional<VariableRow> FindVariable(qint64 variable_id) const;
  /// The category named "AutoAdd" that handed-over code goes into; the last one by id when there are several.
  std::optional<CategoryRow> FindAutoAddCategory() const;

  /// Adds a snip (its id is ignored) in one transaction and returns the new id.
  qint64 AddSnip(const SnipRow& snip);
  /// Replaces a snip's code; false when no row has that id.
  bool SaveSnipCode(qint64 func_id, const QString& code);
  /// Replaces a template's body; false when no row has that id.
  bool SaveTemplateBody(TemplateKind kind, qint64 id, const QString& body);

  // New rows: each is one insert in a transaction, its name cut to the table's limit, and returns the new id.
  qint64 AddLibrary(const QString& name);
  qint64 AddCategory(qint64 lib_id, const QString& name);
  qint64 AddTemplate(TemplateKind kind, const QString& name, const QString& body);
  qint64 AddPackage(const QString& name);
  /// A variable named `name` whose token is made from it; its value fields keep their defaults.
  qint64 AddVariable(const QString& name);

  // Renames write one row and return false when it is gone. The name is cut to the table's limit.
  bool RenameLibrary(qint64 lib_id, const QString& name);
  bool RenameCategory(qint64 cat_id, const QString& name);
  bool RenamePackage(qint64 package_id, const QString& name);
  bool RenameTemplate(TemplateKind kind, qint64 id, const QString& name);
  bool RenameSnip(qint64 func_id, const QString& name);
  bool SetSnipDescription(qint64 func_id, const QString& description);
  /// Renames a variable and makes its token anew from the stored name.
  bool RenameVariable(qint64 variable_id, const QString& name);
  bool SetVariableValue(qint64 variable_id, const QString& value);
  bool SetVariableValue2(qint64 variable_id, double value);
  /// Writes every field of a snip but its code and its place; false when it is gone.
  bool UpdateSnipProperties(const SnipRow& snip);

  int CategoryCount(qint64 lib_id) const;
  int SnipCount(qint64 cat_id, qint64 lib_id) const;
  int PackageEntryCount(qint64 package_id) const;

  // Deletes: one row each, false when it was gone.
  bool DeleteLibrary(qint64 lib_id);
  bool DeleteCategory(qint64 cat_id);
  bool DeleteTemplate(TemplateKind kind, qint64 id);
  bool DeletePackage(qint64 package_id);
  bool DeleteVariable(qint64 variable_id);
  /// Deletes a snip and every package entry of it in one transaction; returns the packages it was in, one entry
  /// each, or nothing when the snip was gone.
  std::optional<std::vector<qint64>> DeleteSnip(qint64 func_id);
  /// Takes one entry of a snip out of a package; false when the package holds no such entry.
  bool RemoveFromPackage(qint64 package_id, qint64 func_id);
  /// Puts a snip into another category (and that category's library); false when either is gone.
  bool MoveSnip(qint64 func_id, qint64 cat_id);
  /// Puts a category and every snip of it into another library, in one transaction; false when either is gone.
  bool MoveCategory(qint64 cat_id, qint64 lib_id);
  /// Adds an entry of a snip to a package; false when either is gone.
  bool AddToPackage(qint64 package_id, qint64 func_id);
  /// Moves one entry of a snip from one package to another: that entry's row changes package, in one write. False
  /// when the first package holds no such entry or the second is gone.
  bool MovePackageEntry(qint64 func_id, qint64 from_package, qint64 to_package);

  /// Adds snips to a category in one transaction: all of them or, after a failure, none. Returns their ids.
  std::vector<qint64> AddSnips(const std::vector<SnipRow>& snips);
  /// A new category of a library holding the given snips (their category and library ids are ignored), in one
  /// transaction. Returns the category's id.
  qint64 AddCategoryWithSnips(qint64 lib_id, const QString& name, std::vector<SnipRow> snips);

 private:
  db::Database& db_;
};

/// Name limits of the tables; writers cut a longer name to them.
inline constexpr int kLibraryNameLimit = 50;
inline constexpr int kCategoryNameLimit = 50;
inline constexpr int kSnipNameLimit = 64;
inline constexpr int kPackageNameLimit = 32;
inline constexpr int kTemplateNameLimit = 48;
inline constexpr int kVariableNameLimit = 30;
/// How much of a variable's name its token holds.
inline constexpr int kVariableTokenLimit = 14;

/// The token that stands for a smart variable in a template: "[%%" name "%%]".
inline QString VariableToken(const QString& name) {
  return QStringLiteral("[%%") + name.left(kVariableTokenLimit) + QStringLiteral("%%]");
}

}  // namespace library
