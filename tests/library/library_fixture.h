#pragma once
// A fresh master database in a scratch folder, with helpers that add library rows through bound statements.

#include <memory>

#include "core/master_database.h"
#include "library/store/library_store.h"
#include "platform/db/database.h"
#include "support/fixtures.h"

namespace library::test {

inline const QString kPassword = QStringLiteral("library-test");

class LibraryDatabase {
 public:
  explicit LibraryDatabase(const QString& name = QStringLiteral("library.db")) : path_(dir_.Path(name)) {
    core::MasterDatabase::Create(path_, kPassword);
    master_ = core::MasterDatabase::Open(path_, kPassword, {});
  }
  const QString& Path() const { return path_; }
  db::Database& Db() { return master_->Db(); }
  LibraryStore Store() { return LibraryStore(Db()); }

  qint64 AddLibrary(const QString& name) {
    Db().Execute(u"INSERT INTO Libraries (Name, AutoAdd) VALUES (?, 0)", {name});
    return Db().LastInsertId();
  }
  qint64 AddCategory(qint64 lib_id, const QString& name) {
    Db().Execute(u"INSERT INTO Categories (LibID, CatName, AutoAdd) VALUES (?, ?, 0)", {lib_id, name});
    return Db().LastInsertId();
  }
  qint64 AddSnip(qint64 cat_id, qint64 lib_id, const QString& name, const QString& code, int type = 6) {
    SnipRow snip;
    snip.cat_id = cat_id;
    snip.lib_id = lib_id;
    snip.name = name;
    snip.code = code;
    snip.type = type;
    snip.parameters = QStringLiteral("x As Long");
    return Store().AddSnip(snip);
  }
  qint64 AddPackage(const QString& name) {
    Db().Execute(u"INSERT INTO Packages (Name) VALUES (?)", {name});
    return Db().LastInsertId();
  }
  void Pack(qint64 package_id, qint64 func_id) {
    Db().Execute(u"INSERT INTO PackContents (PackID, FuncID) VALUES (?, ?)", {package_id, func_id});
  }
  qint64 AddTemplate(TemplateKind kind, const QString& name, const QString& body) {
    if (kind == TemplateKind::Handler) {
      Db().Execute(u"INSERT INTO Handlers (Name, Body) VALUES (?, ?)", {name, body});
    } else {
      Db().Execute(u"INSERT INTO Headers (Name, Body) VALUES (?, ?)", {name, body});
    }
    return Db().LastInsertId();
  }

 private:
  ::test::ScratchDir dir_;
  QString path_;
  std::unique_ptr<core::MasterDatabase> master_;
};

}  // namespace library::test
