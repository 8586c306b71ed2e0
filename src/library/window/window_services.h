#pragma once
/// What the parts of the code-library window share: the connection object, the library tree with its key
/// counters, the store of the master database as it is now, and the status line.

#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "library/panes/library_node_key.h"

namespace core {
class Connect;
}
namespace controls {
class TreeView;
}

namespace library {

class LibraryStore;

struct WindowServices {
  core::Connect& connect;
  controls::TreeView& tree;
  LibraryKeyCounters& counters;
  /// Null while no database is loaded.
  std::function<std::unique_ptr<LibraryStore>()> store;
  std::function<void(const QString&)> status;
  /// Shows the shared error report of a failure in one of the window's procedures, named as the report names it.
  std::function<void(const std::exception&, const QString& procedure)> report;
};

}  // namespace library
