#include "library/store/library_store.h"

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace library {
namespace {

SnipName SnipNameOf(const db::Row& row) { return {row.Int(u"FuncID"), row.Text(u"Name"), int(row.Int(u"Type"))}; }

TemplateRow TemplateOf(TemplateKind kind, const db::Row& row) {
  return {row.Int(kind == TemplateKind::Handler ? u"HandlerID" : u"HeaderID"), row.Text(u"Name"), row.Text(u"Body")};
}

VariableRow VariableOf(const db::Row& row) {
  return {row.Int(u"VariableID"), row.Text(u"Name"), row.Text(u"Value"), row.Real(u"Value2"), row.Text(u"Tag")};
}

CategoryRow CategoryOf(const db::Row& row) {
  return {row.Int(u"CatID"), row.Int(u"LibID"), row.Text(u"CatName"), row.Bool(u"AutoAdd")};
}

}  // namespace

// Every name column is declared without regard to case, so ORDER BY sorts as the user reads; the id breaks ties
// between equal names so that the order never changes from one build to the next.

std::vector<LibraryRow> LibraryStore::Libraries() const {
  std::vector<LibraryRow> rows;
  db_.ForEach(u"SELECT LibID, Name, AutoAdd FROM Libraries ORDER BY Name, LibID", {}, [&](const db::Row& row) {
    rows.push_back({row.Int(u"LibID"), row.Text(u"Name"), row.Bool(u"AutoAdd")});
  });
  return rows;
}

std::vector<CategoryRow> LibraryStore::CategoriesOf(qint64 lib_id) const {
  std::vector<CategoryRow> rows;
  db_.ForEach(u"SELECT CatID, LibID, CatName, AutoAdd FROM Categories WHERE LibID = ? ORDER BY CatName, CatID",
              {lib_id}, [&](const db::Row& row) { rows.push_back(CategoryOf(row)); });
  return rows;
}

std::vector<SnipName> LibraryStore::SnipsOf(qint64 cat_id, qint64 lib_id) const {
  std::vector<SnipName> rows;
  db_.ForEach(u"SELECT FuncID, Name, Type FROM Functions WHERE CatID = ? AND LibID = ? ORDER BY Name, FuncID",
              {cat_id, lib_id}, [&](const db::Row& row) { rows.push_back(SnipNameOf(row)); });
  return rows;
}

std::vector<PackageRow> LibraryStore::Packages() const {
  std::vector<PackageRow> rows;
  db_.ForEach(u"SELECT PackageID, Name FROM Packages ORDER BY Name, PackageID", {}, [&](const db::Row& row) {
    rows.push_back({row.Int(u"PackageID"), row.Text(u"Name")});
  });
  return rows;
}

std::vector<SnipName> LibraryStore::PackageSnips(qint64 package_id) const {
  std::vector<SnipName> rows;
  db_.ForEach(
      u"SELECT f.FuncID, f.Name, f.Type FROM PackContents p JOIN Functions f ON f.FuncID = p.FuncID "
      u"WHERE p.PackID = ? ORDER BY f.Name, p.PackContentID",
      {package_id}, [&](const db::Row& row) { rows.push_back(SnipNameOf(row)); });
  return rows;
}

std::vector<PackedCode> LibraryStore::PackedCodeOf(qint64 package_id) const {
  std::vector<PackedCode> rows;
  db_.ForEach(
      u"SELECT f.Name, f.Function FROM PackContents p JOIN Functions f ON f.FuncID = p.FuncID "
      u"WHERE p.PackID = ? ORDER BY p.PackContentID",
      {package_id}, [&](const db::Row& row) {
        rows.push_back({row.Text(u"Name"), row.Text(u"Function")});
      });
  return rows;
}

std::vector<TemplateRow> LibraryStore::Templates(TemplateKind kind) const {
  std::vector<TemplateRow> rows;
  const auto each = [&](const db::Row& row) { rows.push_back(TemplateOf(kind, row)); };
  if (kind == TemplateKind::Handler) {
    db_.ForEach(u"SELECT HandlerID, Name, Body FROM Handlers ORDER BY Name, HandlerID", {}, each);
  } else {
    db_.ForEach(u"SELECT HeaderID, Name, Body FROM Headers ORDER BY Name, HeaderID", {}, each);
  }
  return rows;
}

std::vector<VariableRow> LibraryStore::Variables() const {
  std::vector<VariableRow> rows;
  db_.ForEach(u"SELECT VariableID, Name, Value, Value2, Tag FROM Variables ORDER BY Name, VariableID", {},
              [&](const db::Row& row) { rows.push_back(VariableOf(row)); });
  return rows;
}

std::optional<SnipRow> LibraryStore::FindSnip(qint64 func_id) const {
  const std::optional<db::Row> row = db_.QueryOne(
      u"SELECT FuncID, CatID, LibID, Name, Description, Function, Parameters, Path, Scope, Type, Sht "
      u"FROM Functions WHERE FuncID = ?",
      {func_id});
  if (!row) return std::nullopt;
  return SnipRow{row->Int(u"FuncID"),       row->Int(u"CatID"),     row->Int(u"LibID"),       row->Text(u"Name"),
                 row->Text(u"Description"), row->Text(u"Function"), row->Text(u"Parameters"), row->Text(u"Path"),
                 int(row->Int(u"Scope")),   int(row->Int(u"Type")), row->Text(u"Sht")};
}

std::optional<SnipRow> LibraryStore::FindSnipByHotKey(const QString& hot_key) const {
  const std::optional<db::Row> row =
      db_.QueryOne(u"SELECT FuncID FROM Functions WHERE Sht = ? ORDER BY FuncID LIMIT 1", {hot_key});
  if (!row) return std::nullopt;
  return FindSnip(row->Int(u"FuncID"));
}

std::optional<TemplateRow> LibraryStore::FindTemplate(TemplateKind kind, qint64 id) const {
  const std::optional<db::Row> row =
      kind == TemplateKind::Handler
          ? db_.QueryOne(u"SELECT HandlerID, Name, Body FROM Handlers WHERE HandlerID = ?", {id})
          : db_.QueryOne(u"SELECT HeaderID, Name, Body FROM Headers WHERE HeaderID = ?", {id});
  if (!row) return std::nullopt;
  return TemplateOf(kind, *row);
}

std::optional<PackageRow> LibraryStore::FindPackage(qint64 package_id) const {
  const std::optional<db::Row> row =
      db_.QueryOne(u"SELECT PackageID, Name FROM Packages WHERE PackageID = ?", {package_id});
  if (!row) return std::nullopt;
  return PackageRow{row->Int(u"PackageID"), row->Text(u"Name")};
}

std::optional<VariableRow> LibraryStore::FindVariable(qint64 variable_id) const {
  const std::optional<db::Row> row =
      db_.QueryOne(u"SELECT VariableID, Name, Value, Value2, Tag FROM Variables WHERE VariableID = ?", {variable_id});
  if (!row) return std::nullopt;
  return VariableOf(*row);
}

std::optional<CategoryRow> LibraryStore::FindAutoAddCategory() const {
  const std::optional<db::Row> row = db_.QueryOne(
      u"SELECT CatID, LibID, CatName, AutoAdd FROM Categories WHERE CatName = 'AutoAdd' COLLATE BINARY "
      u"ORDER BY CatID DESC LIMIT 1");
  if (!row) return std::nullopt;
  return CategoryOf(*row);
}

qint64 LibraryStore::AddSnip(const SnipRow& snip) {
  db::Transaction transaction(db_);
  db_.Execute(
      u"INSERT INTO Functions (CatID, LibID, Name, Description, Function, Parameters, Path, Scope, Type, Sht) "
      u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {snip.cat_id, snip.lib_id, snip.name.left(kSnipNameLimit), snip.description, snip.code, snip.parameters,
       snip.path, snip.scope, snip.type, snip.hot_key});
  const qint64 id = db_.LastInsertId();
  transaction.Commit();
  return id;
}

bool LibraryStore::SaveSnipCode(qint64 func_id, const QString& code) {
  return db_.Execute(u"UPDATE Functions SET Function = ? WHERE FuncID = ?", {code, func_id}) > 0;
}

bool LibraryStore::SaveTemplateBody(TemplateKind kind, qint64 id, const QString& body) {
  if (kind == TemplateKind::Handler) {
    return db_.Execute(u"UPDATE Handlers SET Body = ? WHERE HandlerID = ?", {body, id}) > 0;
  }
  return db_.Execute(u"UPDATE Headers SET Body = ? WHERE HeaderID = ?", {body, id}) > 0;
}

}  // namespace library
