#pragma once
/// The add-in as the workbench loads it: its settings store, its connection and the documents of its tool windows.
/// The workbench hands in its object model, its prompts and how a document goes into a tool window.

#include <QPointer>
#include <functional>
#include <memory>

#include "addin/doc_orvane_plexwork.h"
#include "core/connect.h"
#include "core/settings_store.h"

namespace addin {

class Addin {
 public:
  using Dock = std::function<void(ide::Window*, QWidget*)>;

  /// `printer`, when given, is the one the print commands use.
  Addin(ide::Vbe& vbe, controls::Prompts& prompts, Dock dock, controls::Printer* printer = nullptr);
  ~Addin();
  Addin(const Addin&) = delete;
  Addin& operator=(const Addin&) = delete;

  /// Connects to the running workbench: settings, menu entries, and the windows that were open last time.
  void Connect();
  /// Saves and closes everything the add-in holds.
  void Disconnect();
  /// The workbench's main window: as it begins to close, the windows that the user sees are recorded, before
  /// closing hides them.
  void WatchClosing(QWidget* workbench);

  core::Connect& Connection() { return *connect_; }
  /// The main window's document; none until the window was first shown.
  DocOrvanePlexwork* MainDocument() const { return main_.data(); }

 private:
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
  QPointer<DocOrvanePlexwork> main_;
  std::unique_ptr<QObject> close_watcher_;
};

}  // namespace addin
