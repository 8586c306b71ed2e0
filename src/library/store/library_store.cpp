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

namespace library {
namespace {

/// One insert in a transaction, returning the new row's id.
qint64 Insert(db::Database& db, QStringView sql, const db::Params& params) {
  db::Transaction transaction(db);
  db.Execute(sql, params);
  const qint64 id = db.LastInsertId();
  transaction.Commit();
  return id;
}

}  // namespace

qint64 LibraryStore::AddLibrary(const QString& name) {
  return Insert(db_, u"INSERT INTO Libraries (Name) VALUES (?)", {name.left(kLibraryNameLimit)});
}

qint64 LibraryStore::AddCategory(qint64 lib_id, const QString& name) {
  return Insert(db_, u"INSERT INTO Categories (LibID, CatName) VALUES (?, ?)", {lib_id, name.left(kCategoryNameLimit)});
}

qint64 LibraryStore::AddTemplate(TemplateKind kind, const QString& name, const QString& body) {
  const QString cut = name.left(kTemplateNameLimit);
  if (kind == TemplateKind::Handler)
    return Insert(db_, u"INSERT INTO Handlers (Name, Body) VALUES (?, ?)", {cut, body});
  return Insert(db_, u"INSERT INTO Headers (Name, Body) VALUES (?, ?)", {cut, body});
}

qint64 LibraryStore::AddPackage(const QString& name) {
  return Insert(db_, u"INSERT INTO Packages (Name) VALUES (?)", {name.left(kPackageNameLimit)});
}

qint64 LibraryStore::AddVariable(const QString& name) {
  const QString cut = name.left(kVariableNameLimit);
  return Insert(db_, u"INSERT INTO Variables (Name, Tag) VALUES (?, ?)", {cut, VariableToken(cut)});
}

bool LibraryStore::RenameLibrary(qint64 lib_id, const QString& name) {
  return db_.Execute(u"UPDATE Libraries SET Name = ? WHERE LibID = ?", {name.left(kLibraryNameLimit), lib_id}) > 0;
}

bool LibraryStore::RenameCategory(qint64 cat_id, const QString& name) {
  return db_.Execute(u"UPDATE Categories SET CatName = ? WHERE CatID = ?", {name.left(kCategoryNameLimit), cat_id}) > 0;
}

bool LibraryStore::RenamePackage(qint64 package_id, const QString& name) {
  return db_.Execute(u"UPDATE Packages SET Name = ? WHERE PackageID = ?", {name.left(kPackageNameLimit), package_id}) >
         0;
}

bool LibraryStore::RenameTemplate(TemplateKind kind, qint64 id, const QString& name) {
  const QString cut = name.left(kTemplateNameLimit);
  if (kind == TemplateKind::Handler) {
    return db_.Execute(u"UPDATE Handlers SET Name = ? WHERE HandlerID = ?", {cut, id}) > 0;
  }
  return db_.Execute(u"UPDATE Headers SET Name = ? WHERE HeaderID = ?", {cut, id}) > 0;
}

bool LibraryStore::RenameSnip(qint64 func_id, const QString& name) {
  return db_.Execute(u"UPDATE Functions SET Name = ? WHERE FuncID = ?", {name.left(kSnipNameLimit), func_id}) > 0;
}

bool LibraryStore::SetSnipDescription(qint64 func_id, const QString& description) {
  return db_.Execute(u"UPDATE Functions SET Description = ? WHERE FuncID = ?", {description, func_id}) > 0;
}

bool LibraryStore::RenameVariable(qint64 variable_id, const QString& name) {
  const QString cut = name.left(kVariableNameLimit);
  return db_.Execute(u"UPDATE Variables SET Name = ?, Tag = ? WHERE VariableID = ?",
                     {cut, VariableToken(cut), variable_id}) > 0;
}

bool LibraryStore::SetVariableValue(qint64 variable_id, const QString& value) {
  return db_.Execute(u"UPDATE Variables SET Value = ? WHERE VariableID = ?", {value, variable_id}) > 0;
}

bool LibraryStore::SetVariableValue2(qint64 variable_id, double value) {
  return db_.Execute(u"UPDATE Variables SET Value2 = ? WHERE VariableID = ?", {value, variable_id}) > 0;
}

bool LibraryStore::UpdateSnipProperties(const SnipRow& snip) {
  return db_.Execute(
             u"UPDATE Functions SET Name = ?, Description = ?, Parameters = ?, Path = ?, Scope = ?, Type = ?, Sht = ? "
             u"WHERE FuncID = ?",
             {snip.name.left(kSnipNameLimit), snip.description, snip.parameters, snip.path, snip.scope, snip.type,
              snip.hot_key, snip.func_id}) > 0;
}

int LibraryStore::CategoryCount(qint64 lib_id) const {
  return int(db_.QueryOne(u"SELECT COUNT(*) AS n FROM Categories WHERE LibID = ?", {lib_id})->Int(u"n"));
}

int LibraryStore::SnipCount(qint64 cat_id, qint64 lib_id) const {
  return int(
      db_.QueryOne(u"SELECT COUNT(*) AS n FROM Functions WHERE CatID = ? AND LibID = ?", {cat_id, lib_id})->Int(u"n"));
}

int LibraryStore::PackageEntryCount(qint64 package_id) const {
  return int(db_.QueryOne(u"SELECT COUNT(*) AS n FROM PackContents WHERE PackID = ?", {package_id})->Int(u"n"));
}

bool LibraryStore::DeleteLibrary(qint64 lib_id) {
  return db_.Execute(u"DELETE FROM Libraries WHERE LibID = ?", {lib_id}) > 0;
}

bool LibraryStore::DeleteCategory(qint64 cat_id) {
  return db_.Execute(u"DELETE FROM Categories WHERE CatID = ?", {cat_id}) > 0;
}

bool LibraryStore::DeleteTemplate(TemplateKind kind, qint64 id) {
  if (kind == TemplateKind::Handler) return db_.Execute(u"DELETE FROM Handlers WHERE HandlerID = ?", {id}) > 0;
  return db_.Execute(u"DELETE FROM Headers WHERE HeaderID = ?", {id}) > 0;
}

bool LibraryStore::DeletePackage(qint64 package_id) {
  return db_.Execute(u"DELETE FROM Packages WHERE PackageID = ?", {package_id}) > 0;
}

bool LibraryStore::DeleteVariable(qint64 variable_id) {
  return db_.Execute(u"DELETE FROM Variables WHERE VariableID = ?", {variable_id}) > 0;
}

std::optional<std::vector<qint64>> LibraryStore::DeleteSnip(qint64 func_id) {
  db::Transaction transaction(db_);
  std::vector<qint64> packages;
  db_.ForEach(u"SELECT PackID FROM PackContents WHERE FuncID = ? ORDER BY PackContentID", {func_id},
              [&](const db::Row& row) { packages.push_back(row.Int(u"PackID")); });
  if (db_.Execute(u"DELETE FROM Functions WHERE FuncID = ?", {func_id}) == 0) return std::nullopt;
  db_.Execute(u"DELETE FROM PackContents WHERE FuncID = ?", {func_id});
  transaction.Commit();
  return packages;
}

bool LibraryStore::RemoveFromPackage(qint64 package_id, qint64 func_id) {
  return db_.Execute(
             u"DELETE FROM PackContents WHERE PackContentID = (SELECT MIN(PackContentID) FROM PackContents "
             u"WHERE PackID = ? AND FuncID = ?)",
             {package_id, func_id}) > 0;
}

bool LibraryStore::MoveSnip(qint64 func_id, qint64 cat_id) {
  db::Transaction transaction(db_);
  const std::optional<db::Row> category = db_.QueryOne(u"SELECT LibID FROM Categories WHERE CatID = ?", {cat_id});
  if (!category) return false;
  if (db_.Execute(u"UPDATE Functions SET CatID = ?, LibID = ? WHERE FuncID = ?",
                  {cat_id, category->Int(u"LibID"), func_id}) == 0) {
    return false;
  }
  transaction.Commit();
  return true;
}

bool LibraryStore::MoveCategory(qint64 cat_id, qint64 lib_id) {
  db::Transaction transaction(db_);
  const std::optional<db::Row> category = db_.QueryOne(u"SELECT LibID FROM Categories WHERE CatID = ?", {cat_id});
  if (!category || !db_.QueryOne(u"SELECT LibID FROM Libraries WHERE LibID = ?", {lib_id})) return false;
  db_.Execute(u"UPDATE Functions SET LibID = ? WHERE CatID = ? AND LibID = ?",
              {lib_id, cat_id, category->Int(u"LibID")});
  db_.Execute(u"UPDATE Categories SET LibID = ? WHERE CatID = ?", {lib_id, cat_id});
  transaction.Commit();
  return true;
}

bool LibraryStore::AddToPackage(qint64 package_id, qint64 func_id) {
  db::Transaction transaction(db_);
  if (!db_.QueryOne(u"SELECT PackageID FROM Packages WHERE PackageID = ?", {package_id}) ||
      !db_.QueryOne(u"SELECT FuncID FROM Functions WHERE FuncID = ?", {func_id})) {
    return false;
  }
  db_.Execute(u"INSERT INTO PackContents (PackID, FuncID) VALUES (?, ?)", {package_id, func_id});
  transaction.Commit();
  return true;
}

bool LibraryStore::MovePackageEntry(qint64 func_id, qint64 from_package, qint64 to_package) {
  db::Transaction transaction(db_);
  if (!db_.QueryOne(u"SELECT PackageID FROM Packages WHERE PackageID = ?", {to_package})) return false;
  if (db_.Execute(u"UPDATE PackContents SET PackID = ? WHERE PackContentID = (SELECT MIN(PackContentID) FROM "
                  u"PackContents WHERE PackID = ? AND FuncID = ?)",
                  {to_package, from_package, func_id}) == 0) {
    return false;
  }
  transaction.Commit();
  return true;
}

namespace {

qint64 InsertSnip(db::Database& db, const SnipRow& snip) {
  db.Execute(
      u"INSERT INTO Functions (CatID, LibID, Name, Description, Function, Parameters, Path, Scope, Type, Sht) "
      u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {snip.cat_id, snip.lib_id, snip.name.left(kSnipNameLimit), snip.description, snip.code, snip.parameters,
       snip.path, snip.scope, snip.type, snip.hot_key});
  return db.LastInsertId();
}

}  // namespace

std::vector<qint64> LibraryStore::AddSnips(const std::vector<SnipRow>& snips) {
  db::Transaction transaction(db_);
  std::vector<qint64> ids;
  ids.reserve(snips.size());
  for (const SnipRow& snip : snips) ids.push_back(InsertSnip(db_, snip));
  transaction.Commit();
  return ids;
}

qint64 LibraryStore::AddCategoryWithSnips(qint64 lib_id, const QString& name, std::vector<SnipRow> snips) {
  db::Transaction transaction(db_);
  db_.Execute(u"INSERT INTO Categories (LibID, CatName) VALUES (?, ?)", {lib_id, name.left(kCategoryNameLimit)});
  const qint64 cat_id = db_.LastInsertId();
  for (SnipRow& snip : snips) {
    snip.cat_id = cat_id;
    snip.lib_id = lib_id;
    InsertSnip(db_, snip);
  }
  transaction.Commit();
  return cat_id;
}

}  // namespace library
