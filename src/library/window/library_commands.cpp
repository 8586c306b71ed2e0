#include "library/window/library_commands.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "library/editing/favorites.h"
#include "library/editing/library_editor.h"
#include "library/panes/library_tree.h"
#include "library/store/library_schema.h"
#include "library/store/second_database.h"
#include "library/window/code_library_window.h"
#include "library/window/import_panel.h"
#include "library/window/library_actions.h"
#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "platform/controls/tree_view.h"

namespace library {

using controls::Icon;
using controls::NodeHandle;

LibraryCommands::LibraryCommands(CodeLibraryWindow& window) : window_(window) {}

void LibraryCommands::Register() {
  using C = LibraryCommand;
  LibraryActions& a = window_.Actions();
  LibraryEditor& e = window_.Editing();
  a.SetHandler(C::AddNewLibrary, [&e](int) { e.AddNewLibrary(); });
  a.SetHandler(C::AddNewCategory, [&e](int) { e.AddNewCategory(); });
  a.SetHandler(C::AddNewHandler, [&e](int) { e.AddNewTemplate(true, {}, true); });
  a.SetHandler(C::AddNewHeader, [&e](int) { e.AddNewTemplate(false, {}, true); });
  a.SetHandler(C::AddVariable, [&e](int) { e.AddVariable(); });
  a.SetHandler(C::AddNewPackage, [&e](int) { e.AddNewPackage(); });
  a.SetHandler(C::AddNewSnip, [this](int) { window_.Editing().AddNewSnip({}, window_.Tree().Nodes().SelectedItem()); });
  a.SetHandler(C::EditSnip, [&e](int) { e.EditSnipProperties(); });
  const std::pair<C, LibraryNodeKind> deletes[] = {
      {C::DeleteLibrary, LibraryNodeKind::Library},  {C::DeleteCategory, LibraryNodeKind::Category},
      {C::DeleteSnip, LibraryNodeKind::Snip},        {C::DeleteHandler, LibraryNodeKind::Handler},
      {C::DeleteHeader, LibraryNodeKind::Header},    {C::DeletePackage, LibraryNodeKind::Package},
      {C::DeleteVariable, LibraryNodeKind::Variable}};
  for (const auto& [command, kind] : deletes) a.SetHandler(command, [&e, kind = kind](int) { e.DeleteSelected(kind); });
  a.SetHandler(C::SetDefaultHandler, [&e](int) { e.SetDefault(LibraryNodeKind::Handler); });
  a.SetHandler(C::SetDefaultHeader, [&e](int) { e.SetDefault(LibraryNodeKind::Header); });
  a.SetHandler(C::SetDefaultPackage, [&e](int) { e.SetDefault(LibraryNodeKind::Package); });
  a.SetHandler(C::ChangeCategory, [this](int) { ArmSnipPick(PickKind::Move); });
  a.SetHandler(C::AddToPackage, [this](int) { ArmSnipPick(PickKind::Package); });
  a.SetHandler(C::Refresh, [this](int) { RefreshTree(); });
  // The window's popup names its tree only while it is open; the main menu's Refresh is the library's.
  QMenu* window_popup = a.PopupMenu(LibraryPopup::Window);
  QObject::connect(window_popup, &QMenu::aboutToHide, window_popup,
                   [this, window_popup] { QTimer::singleShot(0, window_popup, [this] { popup_tree_ = 1; }); });
  a.SetHandler(C::ConfirmChanges, [this](int) {
    auto& options = window_.GetConnect().GetSettings().options;
    const bool on = !options[core::Option::ConfirmChangesMadeInCodeLibraryEditor];
    options.Set(core::Option::ConfirmChangesMadeInCodeLibraryEditor, on);
    window_.Actions().SetChecked(LibraryCommand::ConfirmChanges, on);
  });
  a.SetHandler(C::ConfirmDeletes, [this](int) {
    core::Settings& settings = window_.GetConnect().GetSettings();
    settings.confirm_deletes = !settings.confirm_deletes;
    settings.options.Set(core::Option::ConfirmLibraryDeletes, settings.confirm_deletes);
    window_.Actions().SetChecked(LibraryCommand::ConfirmDeletes, settings.confirm_deletes);
  });
  a.SetHandler(C::Filter, [this](int kind) {
    auto& flags = window_.GetConnect().GetSettings().code_kind_flags;
    if (kind < 0 || std::size_t(kind) >= flags.size()) return;
    flags[std::size_t(kind)] = !flags[std::size_t(kind)];
    window_.Actions().SetChecked(LibraryCommand::Filter, flags[std::size_t(kind)], kind);
  });
  a.SetHandler(C::UseWildcards, [this](int) {
    auto& options = window_.GetConnect().GetSettings().options;
    options.Set(core::Option::AppendWildcardsWhenSearching, !options[core::Option::AppendWildcardsWhenSearching]);
  });
  a.SetHandler(C::ShowMainMenu, [this](int) {
    window_.Actions().SetChecked(LibraryCommand::Dockable,
                                 window_.GetConnect().GetDockState(core::ToolWindow::Library));
    const controls::SoftButton* button = window_.MenuButton();
    window_.Actions().Main()->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  a.SetHandler(C::Dockable, [this](int) {
    // The item's own check mark has already flipped when this runs: the window's state is what it was.
    const bool current = window_.GetConnect().GetDockState(core::ToolWindow::Library);
    window_.Actions().SetChecked(LibraryCommand::Dockable,
                                 window_.GetConnect().SetDockState(current, core::ToolWindow::Library));
  });
  // Closing destroys this window: it happens once the command has returned.
  a.SetHandler(C::Hide, [this](int) {
    QTimer::singleShot(0, &window_.GetConnect(), [connect = &window_.GetConnect()] {
      connect->SetWindowState(false, core::ToolWindow::Library);
    });
  });
  a.SetHandler(C::Exit, [this](int) {
    QTimer::singleShot(0, &window_.GetConnect(),
                       [connect = &window_.GetConnect()] { connect->SetWindowState(true, core::ToolWindow::Library); });
  });
  a.SetHandler(C::HelpContents, [this](int) { window_.GetConnect().CallBrowser(18); });
  a.SetHandler(C::ChangeDatabase, [this](int) { ChangeDatabase(); });
  a.SetHandler(C::Find, [this](int) { window_.SearchMe(); });
  a.SetHandler(C::AddToFavorites,
               [this](int) { Guard(QStringLiteral("AddToFavorites"), [this] { AddToFavorites(); }); });
  a.SetHandler(C::Favorites, [this](int) {
    Guard(QStringLiteral("EditFavorites"), [this] {
      FavoritesDialog dialog(window_.GetConnect().GetSettings().favorite_snips, window_.GetConnect().GetPrompts(),
                             &window_);
      window_.GetConnect().GetPrompts().Exec(dialog);
      window_.GetConnect().CallBrowser(22);
    });
  });
  a.SetHandler(C::FindNext, [this](int) { window_.FindNext(); });
  a.SetHandler(C::CompactAndRepair, [this](int) { window_.GetConnect().CompactDb(0); });
}

void LibraryCommands::Guard(const QString& procedure, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    window_.ReportError(error, procedure);
  }
}

void LibraryCommands::AddToFavorites() {
  const LibraryNodeKind kind = KindOf(window_.Tree().Nodes().SelectedItem());
  const CurrentSnip& snip = window_.Items().snip;
  if ((kind != LibraryNodeKind::Snip && kind != LibraryNodeKind::PackageSnip) || snip.id < 1) return;
  if (AddFavorite(window_.GetConnect().GetSettings().favorite_snips, {snip.id, snip.name})) {
    window_.SetStatus(QStringLiteral("Added ") + snip.name + QStringLiteral(" to the favorites"));
  } else {
    window_.SetStatus(snip.name + QStringLiteral(" is already a favorite"));
  }
  window_.GetConnect().CallBrowser(22);
}

void LibraryCommands::InitMenuChecks() {
  const core::Settings& settings = window_.GetConnect().GetSettings();
  for (std::size_t i = 0; i < 8 && i < settings.code_kind_flags.size(); ++i) {
    window_.Actions().SetChecked(LibraryCommand::Filter, settings.code_kind_flags[i], int(i));
  }
  window_.Actions().SetChecked(LibraryCommand::ConfirmDeletes, settings.confirm_deletes);
  window_.Actions().SetChecked(LibraryCommand::ConfirmChanges,
                               settings.options[core::Option::ConfirmChangesMadeInCodeLibraryEditor]);
}

void LibraryCommands::ShowPopupFor(const NodeHandle& node, QPoint global_point) {
  QMenu* menu = nullptr;
  switch (KindOf(node)) {
    case LibraryNodeKind::Handler:
      menu = window_.Actions().MainSubmenu(4);
      break;
    case LibraryNodeKind::Category:
      menu = window_.Actions().PopupMenu(LibraryPopup::Category);
      break;
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::PackageSnip:
      menu = window_.Actions().PopupMenu(LibraryPopup::Snip);
      break;
    case LibraryNodeKind::Package:
      menu = window_.Actions().MainSubmenu(6);
      break;
    case LibraryNodeKind::Header:
      menu = window_.Actions().MainSubmenu(5);
      break;
    case LibraryNodeKind::Library:
      menu = window_.Actions().PopupMenu(LibraryPopup::Library);
      break;
    case LibraryNodeKind::SnipParameters:
    case LibraryNodeKind::SnipPath:
    case LibraryNodeKind::SnipScope:
    case LibraryNodeKind::SnipType:
      menu = window_.Actions().PopupMenu(LibraryPopup::EditSnip);
      break;
    case LibraryNodeKind::SnipHotKey:
      // The hot key has its own small dialog in place of a menu.
      window_.Editing().EditHotkey(node);
      return;
    case LibraryNodeKind::Variable:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2:
      menu = window_.Actions().MainSubmenu(7);
      break;
    case LibraryNodeKind::LibrariesRoot:
      menu = window_.Actions().PopupMenu(LibraryPopup::AddLibrary);
      break;
    case LibraryNodeKind::PackagesRoot:
      menu = window_.Actions().PopupMenu(LibraryPopup::AddPackage);
      break;
    case LibraryNodeKind::HandlersRoot:
      menu = window_.Actions().PopupMenu(LibraryPopup::AddHandler);
      break;
    case LibraryNodeKind::HeadersRoot:
      menu = window_.Actions().PopupMenu(LibraryPopup::AddHeader);
      break;
    case LibraryNodeKind::VariablesRoot:
      menu = window_.Actions().PopupMenu(LibraryPopup::AddVariable);
      break;
    default:
      ShowWindowPopup(1, global_point);
      return;
  }
  window_.Actions().SetChecked(LibraryCommand::Dockable, window_.GetConnect().GetDockState(core::ToolWindow::Library));
  // A right click does not select the node: the menu's commands work on the selected one.
  menu->popup(global_point);
}

void LibraryCommands::ShowSecondPopupFor(const NodeHandle& node, QPoint global_point) {
  const LibraryNodeKind kind = KindOf(node);
  const bool item =
      kind == LibraryNodeKind::ParsedItem || kind == LibraryNodeKind::Snip || kind == LibraryNodeKind::PackageSnip;
  const bool group = kind == LibraryNodeKind::ParsedKind || kind == LibraryNodeKind::Category;
  if (!item && !group) {
    // Blank space or any other node: the window's popup, whose Refresh rebuilds this tree.
    ShowWindowPopup(2, global_point);
    return;
  }
  QMenu* menu = window_.Actions().PopupMenu(LibraryPopup::SecondTree);
  // The items follow the node under the pointer; they act on the node selected, as the right click selects none.
  for (QAction* action : menu->actions()) {
    const QString text = action->text();
    if (text == u"&Import Code..." || text == u"I&nsert Code" || text == u"&Preview Code...") {
      action->setEnabled(item);
    } else if (text == u"Import &Category...") {
      action->setEnabled(group);
    }
  }
  menu->popup(global_point);
}

void LibraryCommands::ShowWindowPopup(int tree, QPoint global_point) {
  window_.Actions().SetChecked(LibraryCommand::Dockable, window_.GetConnect().GetDockState(core::ToolWindow::Library));
  popup_tree_ = tree;
  window_.Actions().PopupMenu(LibraryPopup::Window)->popup(global_point);
}

void LibraryCommands::RefreshTree() {
  if (popup_tree_ == 2) {
    window_.SecondPanel().Refresh();
  } else {
    window_.LoadLibraryTree();
  }
}

void LibraryCommands::ArmSnipPick(PickKind kind) {
  const NodeHandle node = window_.Tree().Nodes().SelectedItem();
  if (!node) return;
  const bool move = kind == PickKind::Move;
  // Only a snip of a category is moved or packed: a package entry stands for a snip that lives elsewhere.
  if (KindOf(node) != LibraryNodeKind::Snip) {
    window_.GetConnect().GetPrompts().Tell(move ? QStringLiteral("There is no selected function to move")
                                                : QStringLiteral("You must select a function first"),
                                           Icon::Information,
                                           move ? QStringLiteral("Change Category") : QStringLiteral("Add To Package"));
    return;
  }
  // The user is told which node to click next, and the pick waits for it once the box is closed.
  window_.GetConnect().GetPrompts().Tell(
      move ? QStringLiteral("Select the category that you want to move this function to")
           : QStringLiteral("Select the package that you want to add this function to"),
      Icon::None, move ? QStringLiteral("Move Function") : QStringLiteral("Add To Package"));
  PendingPick pick;
  pick.kind = kind;
  pick.source = RecordOf(node);
  if (move) {
    pick.prompt = QStringLiteral("Select the category that you want to move this function to");
    pick.complete = [this](const PendingPick& done, LibraryNodeKind, qint64 target) {
      window_.Editing().MoveSnip(done.source, target);
    };
  } else {
    pick.prompt = QStringLiteral("Select the package that you want to add this function to");
    pick.complete = [this](const PendingPick& done, LibraryNodeKind, qint64 target) {
      window_.Editing().AddSnipToPackage(done.source, target);
    };
  }
  window_.ArmPick(std::move(pick));
}

void LibraryCommands::ChangeDatabase() {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Library Database");
  question.filter = QStringLiteral("Library Databases (*.db;*.mdb)|*.db;*.mdb|All Files (*.*)|*.*");
  question.file_name = window_.GetConnect().DatabasePath();
  core::Connect& connect = window_.GetConnect();
  const QString path = connect.GetPrompts().OpenFile(question);
  if (path.isEmpty()) return;
  // The file the import panel holds cannot become the library too: a drag would copy snips into themselves.
  if (const core::MasterDatabase* second = window_.SecondPanel().Second(); second && SameFile(path, second->Path())) {
    connect.GetPrompts().Tell(
        QStringLiteral("You cannot open the database that you import from or export to - exit the import first"),
        Icon::Information, QStringLiteral("Open Database"));
    return;
  }
  if (const std::optional<QString> fault =
          LibraryDatabaseFault(path, core::DatabasePassword(connect.GetSettings().db_password))) {
    connect.GetPrompts().Tell(*fault + QStringLiteral(" The library stays as it is."), Icon::Critical,
                              QStringLiteral("Open Database"));
    return;
  }
  connect.OpenDatabase(path);
}

void LibraryCommands::SetInsertHook(InsertHook hook) {
  insert_hook_ = std::move(hook);
  if (!insert_hook_) return;
  LibraryActions& actions = window_.Actions();
  actions.SetHandler(LibraryCommand::InsertSnip, [this](int) {
    try {
      Insert(ShownKind::Snip);
    } catch (const std::exception& error) {
      window_.GetConnect().GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                                             QStringLiteral("Insert Function"));
    }
  });
  const std::pair<LibraryCommand, ShownKind> reported[] = {{LibraryCommand::InsertHandler, ShownKind::Handler},
                                                           {LibraryCommand::InsertHeader, ShownKind::Header},
                                                           {LibraryCommand::InsertPackage, ShownKind::Package}};
  for (const auto& [command, kind] : reported) {
    actions.SetHandler(command, [this, kind = kind](int) {
      const QString procedure = kind == ShownKind::Handler  ? QStringLiteral("InsertHandler")
                                : kind == ShownKind::Header ? QStringLiteral("InsertHeader")
                                                            : QStringLiteral("InsertPackage");
      Guard(procedure, [this, kind] { Insert(kind); });
    });
  }
  actions.SetHandler(LibraryCommand::ImportInsert,
                     [this](int) { Guard(QStringLiteral("ImportInsert"), [this] { InsertListed(); }); });
}

void LibraryCommands::Insert(ShownKind kind) {
  const CurrentItems& items = window_.Items();
  QString text;
  QString name;
  qint64 id = 0;
  const char* word = "";
  switch (kind) {
    case ShownKind::Snip:
      text = items.snip.code, name = items.snip.name, id = items.snip.id, word = "Function";
      break;
    case ShownKind::Handler:
      text = items.handler.body, name = items.handler.name, id = items.handler.id, word = "Handler";
      break;
    case ShownKind::Header:
      text = items.header.body, name = items.header.name, id = items.header.id, word = "Header";
      break;
    case ShownKind::Package:
      // Without a node selected there is nothing to insert from, and nothing to say.
      if (!window_.Tree().Nodes().SelectedItem()) return;
      name = items.package.name, id = items.package.id, word = "Package";
      break;
    default:
      return;
  }
  const bool nothing_current = kind == ShownKind::Package ? !items.package.shown : text.isEmpty();
  if (nothing_current) {
    QApplication::beep();
    return;
  }
  const int result = insert_hook_(kind, text, name, id);
  const bool named = kind == ShownKind::Snip || kind == ShownKind::Package;
  ReportInsertResult(result, QString::fromLatin1(word), named ? name + u' ' : QString());
}

void LibraryCommands::ReportInsertResult(int result, const QString& kind_word, const QString& named) {
  if (result == 0) {
    window_.SetStatus(QStringLiteral("The ") + named + kind_word + QStringLiteral(" was successfully inserted"));
    return;
  }
  // A code the table does not know still means that nothing went in: it is never passed over in silence.
  const QString reason = result == -1   ? QStringLiteral("There is no selected component")
                         : result == -2 ? QStringLiteral("There is no current codepane")
                         : result == -3 ? QStringLiteral("A runtime error occured")
                                        : QStringLiteral("Nothing was inserted");
  window_.GetConnect().GetPrompts().Tell(
      reason + QStringLiteral(" - the ") + kind_word + QStringLiteral(" was not inserted"), Icon::Exclamation,
      QStringLiteral("Insert ") + kind_word);
}

void LibraryCommands::InsertListed() {
  // A listed item of a source file goes in at the cursor as it was listed; -100 marks it as no snip of the library.
  const ImportPanel& panel = window_.SecondPanel();
  const NodeHandle node = panel.Tree().Nodes().SelectedItem();
  if (panel.Mode() != PanelMode::SourceFile || KindOf(node) != LibraryNodeKind::ParsedItem) return;
  const ParsedItem& item = panel.Parsed().items.at(std::size_t(RecordOf(node)));
  const int result = insert_hook_(ShownKind::Snip, item.text, item.name, -100);
  ReportInsertResult(result, QStringLiteral("Function"), item.name + u' ');
}

}  // namespace library
