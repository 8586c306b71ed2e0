#include "addin/code_tool_commands.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "codetools/cipher.h"
#include "codetools/compile_numbers.h"
#include "codetools/control_array_dialog.h"
#include "codetools/encryption.h"
#include "codetools/insertion.h"
#include "codetools/procedure_dialog.h"
#include "codetools/select_case_dialog.h"
#include "codetools/snip_keys.h"
#include "codetools/templates.h"
#include "commands/commands.h"
#include "core/connect.h"
#include "core/master_database.h"
#include "library/store/library_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace addin {

using codetools::FormatOperation;
using commands::ToolCall;
using core::Tool;

namespace {

/// Hands the key presses meant for one window, and the widgets in it, to the snippet keys.
class SnipKeyFilter : public QObject {
 public:
  SnipKeyFilter(QWidget* window, std::function<bool(int, Qt::KeyboardModifiers)> press)
      : window_(window), press_(std::move(press)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !window_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
    // Typing in a text field, a node's name being edited among them, stays typing.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
        qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key inserts once; a modifier pressed alone carries no combination yet.
    if (key->isAutoRepeat()) return false;
    switch (key->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta:
      case Qt::Key_AltGr:
        return false;
      default:
        break;
    }
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    return held != Qt::NoModifier && press_(key->key(), held);
  }

 private:
  QPointer<QWidget> window_;
  std::function<bool(int, Qt::KeyboardModifiers)> press_;
};

}  // namespace

CodeToolCommands::CodeToolCommands(core::Connect& connect, tree::MainTree& tree, commands::Commands& commands,
                                   QWidget* parent)
    : connect_(connect), tree_(tree), commands_(commands), parent_(parent) {}

CodeToolCommands::~CodeToolCommands() = default;

std::unique_ptr<library::LibraryStore> CodeToolCommands::Store() const {
  core::MasterDatabase* master = connect_.Database().Db();
  if (master == nullptr) return nullptr;
  return std::make_unique<library::LibraryStore>(master->Db());
}

template <typename F>
auto CodeToolCommands::Run(codetools::UndoRecord& undo, F&& command) {
  const std::unique_ptr<library::LibraryStore> store = Store();
  std::vector<library::VariableRow> variables;
  if (store) variables = store->Variables();
  codetools::InsertEnvironment environment{connect_.GetSettings(), connect_.GetPrompts(), std::move(variables),
                                           QDateTime::currentDateTime()};
  const bool show = connect_.GetSettings().options[core::Option::ShowProgressBar];
  tree::Progress& bar = tree_.ProgressBar();
  const auto progress = [&bar, show](int, int total) {
    if (!show || total <= 0) return;
    if (!bar.IsShown()) bar.Show(0, total);
    bar.StepProgress();
  };
  codetools::InsertCommand insert{connect_.Vbe(), environment, undo, progress};
  // The bar goes however the command ends, a raised error included.
  struct HideBar {
    tree::Progress& bar;
    bool show;
    ~HideBar() {
      if (bar.IsShown()) bar.HideProgress(show);
    }
  } hide{bar, show};
  return command(insert, store.get());
}

codetools::Origin CodeToolCommands::OriginOf(const ToolCall& call) {
  return call.from_code_window ? codetools::Origin::CodeWindow : codetools::Origin::MainWindow;
}

std::optional<codetools::SelectedNode> CodeToolCommands::NodeOf(const ToolCall& call) {
  if (!call.node) return std::nullopt;
  return codetools::SelectedNode{tree::KindOf(call.node), tree::TargetOf(call.node)};
}

void CodeToolCommands::LineOperation(const ToolCall& call, FormatOperation operation) {
  Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
    return codetools::RunLineOperation(command, operation, OriginOf(call), NodeOf(call));
  });
}

bool CodeToolCommands::NumberProject(ide::Project& project) {
  // The project itself, whichever node is selected: the compile numbers the project it compiles.
  codetools::SelectedNode node;
  node.kind = tree::NodeKind::Project;
  node.target.project = &project;
  const codetools::FormatResult result =
      Run(compile_numbers_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
        return codetools::RunLineOperation(command, FormatOperation::InsertLineNumbers, codetools::Origin::MainWindow,
                                           node, true);
      });
  return !result.declined;
}

void CodeToolCommands::InsertLibrarySnip(const ToolCall& call) {
  // The snip the code library shows: the library is opened for the user to pick one when none is shown.
  connect_.ShowLibWindow(true);
  if (!connect_.WindowExists(core::ToolWindow::Library)) return;
  if (!connect_.CallCodeLib(int(core::CodeLibCall::AddFunction)).toBool()) {
    connect_.GetPrompts().Tell(QStringLiteral("You must select a function in the code library first"),
                               controls::Icon::Information, QStringLiteral("Insert Function"));
    return;
  }
  const QString code = connect_.CallCodeLib(int(core::CodeLibCall::Functon)).toString();
  const QString name = connect_.CallCodeLib(int(core::CodeLibCall::FunctName)).toString();
  const qint64 id = connect_.CallCodeLib(int(core::CodeLibCall::FunctId)).toLongLong();
  const bool inserted = Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
    return codetools::InsertSnipCommand(command, OriginOf(call), NodeOf(call), code, name, id,
                                        connect_.GetSettings().recent_snips);
  });
  if (inserted) commands_.FillCodeMenus();
}

void CodeToolCommands::InsertSnipRef(qint64 id) {
  const std::unique_ptr<library::LibraryStore> store = Store();
  const std::optional<library::SnipRow> snip = store ? store->FindSnip(id) : std::nullopt;
  // A snip deleted from the library since it entered the list inserts nothing, without a word.
  if (!snip) return;
  // The favourite and recent menus always insert into the active pane, and leave the recent list as it is.
  Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
    return codetools::InsertSnipCommand(command, codetools::Origin::CodeWindow, std::nullopt, snip->code, snip->name,
                                        std::nullopt, connect_.GetSettings().recent_snips);
  });
}

int CodeToolCommands::InsertFromLibrary(int kind, const QString& text, const QString& name, qint64 id) {
  enum Shown { Snip = 1, Handler = 2, Header = 3, Package = 4 };
  if (!connect_.Vbe().ActiveCodePane()) return -2;
  // The library's own items have ids; a listed item of a source file has none and joins no recent list.
  const std::optional<qint64> recent = id >= 0 ? std::optional<qint64>(id) : std::nullopt;
  bool inserted = false;
  switch (kind) {
    case Snip:
      inserted = Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
        return codetools::InsertSnipCommand(command, codetools::Origin::CodeWindow, std::nullopt, text, name, recent,
                                            connect_.GetSettings().recent_snips);
      });
      if (inserted && recent) commands_.FillCodeMenus();
      break;
    case Handler:
    case Header: {
      const codetools::CodeTemplate code{
          kind == Handler ? library::TemplateKind::Handler : library::TemplateKind::Header, id, text};
      // The command tells nothing back; the module's revision says whether it wrote.
      const quint64 before = connect_.Vbe().ActiveCodePane()->Module()->Revision();
      Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
        codetools::InsertTemplateCommand(command, code, codetools::Origin::CodeWindow, std::nullopt);
      });
      ide::CodePane* pane = connect_.Vbe().ActiveCodePane();
      inserted = pane && pane->Module() && pane->Module()->Revision() != before;
      break;
    }
    case Package:
      inserted = Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore* store) {
        ide::CodeModule* module =
            codetools::InsertionModule(connect_.Vbe(), codetools::Origin::CodeWindow, std::nullopt);
        return store && module && codetools::InsertPackage(command, module, *store, id);
      });
      break;
    default:
      break;
  }
  return inserted ? 0 : -4;
}

void CodeToolCommands::RemoveProcedure(const ToolCall& call) {
  const std::optional<codetools::RemovedProcedure> removed =
      codetools::RemoveProcedureCommand(connect_.Vbe(), connect_.GetPrompts(), OriginOf(call), NodeOf(call));
  if (!removed || !removed->module) return;
  // The node of a procedure that is gone leaves the tree and its parent is selected; an event's node stays.
  const QString parent_key = call.node && call.node.Parent() ? call.node.Parent().Key() : QString();
  const QString key = call.node ? call.node.Key() : QString();
  tree_.Refresher().RefreshComponent(removed->module->Parent());
  if (key.isEmpty()) return;
  controls::TreeModel& nodes = tree_.Nodes();
  const controls::NodeHandle still = nodes.Find(key);
  const controls::NodeHandle select = still ? still : nodes.Find(parent_key);
  if (select) nodes.SetSelectedItem(select);
}

void CodeToolCommands::Secure(codetools::SecureDirection direction) {
  core::Settings& settings = connect_.GetSettings();
  codetools::SecureContext context{connect_.Vbe(), connect_.GetPrompts(), settings.programmers_name,
                                   codetools::CipherKeysOf(settings.cipher_algorithms1, settings.cipher_key1,
                                                           settings.cipher_algorithms2, settings.cipher_key2)};
  codetools::SecureSelection(context, direction);
}

bool CodeToolCommands::PressKey(int key, Qt::KeyboardModifiers modifiers) {
  if (!connect_.Vbe().ActiveCodePane()) return false;
  const bool inserted = Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore* store) {
    return codetools::PressSnipKey(command, store, key, modifiers, connect_.GetSettings().recent_snips);
  });
  if (inserted) commands_.FillCodeMenus();
  return inserted;
}

void CodeToolCommands::AddSelectionToLibrary(int mode) {
  const QString text = codetools::SelectionForLibrary(connect_.Vbe());
  if (text.isEmpty()) return;
  // The library takes the code whether or not its window is shown; it is made, not brought to the front.
  connect_.ShowLibWindow(false);
  connect_.CallCodeLib(int(core::CodeLibCall::AddToCodeLib), text, mode);
}

void CodeToolCommands::ConnectTools(commands::CommandTable& table) {
  commands::OwnerRows rows = table.RowsOf(commands::Owner::CodeTools);
  for (const FormatOperation operation :
       {FormatOperation::RemoveBlanks, FormatOperation::RemoveComments, FormatOperation::RemoveLineNumbers,
        FormatOperation::InsertLineNumbers, FormatOperation::AutoIndent}) {
    rows.Connect(codetools::ToolOf(operation),
                 [this, operation](const ToolCall& call) { LineOperation(call, operation); });
  }
  using Mode = commands::Commands::CompileMode;
  rows.Connect(Tool::CompileWithLineNumbers,
               [this](const ToolCall&) { commands_.Compile(Mode::WithLineNumbers, Numbering()); });
  rows.Connect(Tool::CompileWithoutLineNumbers,
               [this](const ToolCall&) { commands_.Compile(Mode::WithoutLineNumbers, Numbering()); });
  rows.Connect(Tool::SortComponent, [this](const ToolCall&) {
    Run(undo_, [](codetools::InsertCommand& command, const library::LibraryStore*) {
      return codetools::SortComponentCommand(command.vbe, command.environment.prompts, command.progress);
    });
  });
  ConnectInsertTools(rows);
}

void CodeToolCommands::ConnectInsertTools(commands::OwnerRows& rows) {
  for (const auto& [tool, kind] : {std::pair{Tool::InsertHandler, library::TemplateKind::Handler},
                                   std::pair{Tool::InsertHeader, library::TemplateKind::Header}}) {
    rows.Connect(tool, [this, kind](const ToolCall& call) {
      Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore* store) {
        codetools::InsertDefaultTemplate(command, kind, store, OriginOf(call), NodeOf(call));
      });
    });
  }
  rows.Connect(Tool::InsertSnippet, [this](const ToolCall& call) { InsertLibrarySnip(call); });
  rows.Connect(Tool::InsertCodePackage, [this](const ToolCall& call) {
    Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore* store) {
      return codetools::InsertPackageCommand(command, store, OriginOf(call), NodeOf(call));
    });
  });
  rows.Connect(Tool::InsertFromFile, [this](const ToolCall&) {
    Run(undo_, [](codetools::InsertCommand& command, const library::LibraryStore*) {
      return codetools::InsertFromFileCommand(command);
    });
  });
  rows.Connect(Tool::InsertProcedure, [this](const ToolCall&) {
    Run(undo_, [this](codetools::InsertCommand& command, const library::LibraryStore* store) {
      codetools::RunProcedureWizard(command, store, parent_);
    });
  });
  rows.Connect(Tool::InsertSelectCase, [this](const ToolCall& call) {
    const tree::NodeTarget target = call.node ? tree::TargetOf(call.node) : tree::NodeTarget{};
    ide::CodeModule* module = target.component ? target.component->GetCodeModule() : nullptr;
    Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
      return codetools::RunSelectCaseWizard(command, call.from_code_window, module, parent_);
    });
  });
}

commands::Commands::LineNumbering CodeToolCommands::Numbering() {
  const auto remove = [this](ide::Project& project) {
    codetools::SelectedNode node;
    node.kind = tree::NodeKind::Project;
    node.target.project = &project;
    Run(undo_, [&](codetools::InsertCommand& command, const library::LibraryStore*) {
      return codetools::RunLineOperation(command, FormatOperation::RemoveLineNumbers, codetools::Origin::MainWindow,
                                         node, true);
    });
  };
  return {[this](ide::Project& project) { return NumberProject(project); }, remove};
}

void CodeToolCommands::ConnectActions() {
  if (parent_ && !key_filter_) {
    key_filter_ = std::make_unique<SnipKeyFilter>(
        parent_, [this](int key, Qt::KeyboardModifiers modifiers) { return PressKey(key, modifiers); });
    qApp->installEventFilter(key_filter_.get());
  }
  // Once the compiled file is written, the numbers that were added for it may go again; only those are taken out.
  QObject::connect(
      &connect_.Vbe(), &ide::Vbe::FileWritten, parent_.data(), [this](ide::Project* project, const QString& path) {
        if (project &&
            codetools::EndsNumberedCompile(
                path, [project] { return project->BuildFileName(); }, commands_.LineNumbersAdded(), compile_numbers_)) {
          codetools::OfferNumberRemoval(connect_.GetPrompts(), compile_numbers_);
        }
      });
  commands_.SetSnipInserter([this](const core::SnipRef& snip) { InsertSnipRef(snip.id); });
  commands_.ConnectAction(commands::MenuAction::RemoveProcedure,
                          [this](const commands::MenuEntry&, const controls::NodeHandle& node) {
                            ToolCall call{Tool::Remove};
                            call.node = node;
                            RemoveProcedure(call);
                          });
  ConnectBarCommands();
}

void CodeToolCommands::ConnectBarCommands() {
  using commands::BarCommand;
  commands_.ConnectBarCommand(BarCommand::UndoInsert, [this] {
    Run(undo_, [](codetools::InsertCommand& command, const library::LibraryStore*) {
      return codetools::UndoInsertCommand(command);
    });
  });
  commands_.ConnectBarCommand(BarCommand::Encrypt, [this] { Secure(codetools::SecureDirection::Encrypt); });
  commands_.ConnectBarCommand(BarCommand::Decrypt, [this] { Secure(codetools::SecureDirection::Decrypt); });
  // The library takes the code as a new snip of its auto-add category, a new handler or a new header.
  for (const auto& [command, mode] : {std::pair{BarCommand::AddToSnippets, 1}, std::pair{BarCommand::AddToHandlers, 2},
                                      std::pair{BarCommand::AddToHeaders, 3}}) {
    commands_.ConnectBarCommand(command, [this, mode] { AddSelectionToLibrary(mode); });
  }
  commands_.ConnectBarCommand(BarCommand::ControlArray, [this] {
    codetools::RunControlArrayWizard(connect_.Vbe().SelectedComponent(), connect_.GetPrompts(), parent_);
  });
}

}  // namespace addin
