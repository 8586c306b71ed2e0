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

}  // namespace library
