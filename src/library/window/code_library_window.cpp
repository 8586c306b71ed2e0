#include "library/window/code_library_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "library/editing/library_editor.h"
#include "library/panes/code_colouring.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/handed_over_code.h"
#include "library/store/library_store.h"
#include "library/window/editor_pane.h"
#include "library/window/library_actions.h"
#include "library/window/library_find.h"
#include "library/window/tree_drag.h"
#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "platform/controls/tree_view.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"
#include "tree/node_drag.h"

namespace library {

using controls::Icon;
using controls::NodeHandle;

namespace {

/// Keeps nodes dragged from the window's own trees out of the editor: what they carry is a caption, not code.
class OwnTreeDrops : public QObject {
 public:
  OwnTreeDrops(QObject* parent, const QObject* first, const QObject* second)
      : QObject(parent), first_(first), second_(second) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() != nullptr && (drop->source() == first_ || drop->source() == second_)) {
        drop->ignore();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QObject* first_;
  const QObject* second_;
};

/// Hands on the moves over the toolbar's disabled buttons, which take mouse events without a word: an off
/// button tells what it does as an enabled one does.
class DisabledButtonHover : public QObject {
 public:
  DisabledButtonHover(QObject* parent, std::function<void(controls::SoftButton*)> hovered)
      : QObject(parent), hovered_(std::move(hovered)) {}
  void Watch(controls::SoftButton* button) { button->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      auto* button = static_cast<controls::SoftButton*>(watched);
      if (!button->isEnabled()) hovered_(button);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(controls::SoftButton*)> hovered_;
};

}  // namespace

CodeLibraryWindow::CodeLibraryWindow(core::Connect& connect, QWidget* parent) : QWidget(parent), connect_(connect) {
  setObjectName(QStringLiteral("docCodeLibrary"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->setSpacing(4);

  actions_ = new LibraryActions(this);
  auto* bar = new QWidget(this);
  BuildToolbar(bar);
  layout->addWidget(bar);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  tree_ = new controls::TreeView(splitter_);
  tree_->setObjectName(QStringLiteral("TV"));
  tree_->setAccessibleName(QStringLiteral("Library"));
  right_ = new QStackedWidget(splitter_);
  editor_ = new QPlainTextEdit(right_);
  editor_->setObjectName(QStringLiteral("RTB"));
  editor_->setAccessibleName(QStringLiteral("Code"));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  second_tree_ = new controls::TreeView(right_);
  second_tree_->setObjectName(QStringLiteral("TV2"));
  right_->addWidget(editor_);
  right_->addWidget(second_tree_);
  splitter_->addWidget(tree_);
  splitter_->addWidget(right_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  layout->addWidget(splitter_, 1);

  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);
  layout->addWidget(status_);

  const core::Settings& settings = connect_.GetSettings();
  splitter_->setSizes({settings.split_location_x, 400});
  QObject::connect(splitter_, &QSplitter::splitterMoved, this,
                   [this](int, int) { connect_.GetSettings().split_location_x = splitter_->sizes().value(0); });

  FillLibraryImages(images_);
  tree_->Nodes().SetImageList(&images_);
  second_tree_->Nodes().SetImageList(&images_);

  const auto report = [this](const std::exception& error, const QString& procedure) { ReportError(error, procedure); };
  const WindowServices services{
      connect_, *tree_, counters_, [this] { return Store(); }, [this](const QString& text) { SetStatus(text); },
      report};
  pane_ = std::make_unique<EditorPane>(services, *editor_);

  EditorHooks hooks;
  hooks.store = [this] { return Store(); };
  hooks.show = [this](const NodeHandle& node) { ClickNode(node); };
  hooks.edit_label = [this](const NodeHandle& node) { tree_->EditLabel(node); };
  hooks.forget = [this](LibraryNodeKind kind, qint64 id) { pane_->Forget(kind, id); };
  hooks.status = [this](const QString& text) { SetStatus(text); };
  hooks.report_error = report;
  hooks.ask_hotkey = [this](const QString& code) -> std::optional<QString> {
    if (ask_hotkey_) return ask_hotkey_(code);
    HotkeyDialog dialog(code, this);
    if (connect_.GetPrompts().Exec(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Code();
  };
  hooks.ask_snip = [this](const QString& title, const SnipFields& start) -> std::optional<SnipFields> {
    if (ask_snip_) return ask_snip_(title, start);
    SnipDialog dialog(title, this);
    dialog.SetFields(start);
    if (connect_.GetPrompts().Exec(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Fields();
  };
  editing_ = std::make_unique<LibraryEditor>(tree_->Nodes(), counters_, connect_.GetPrompts(), connect_.GetSettings(),
                                             std::move(hooks));
  panel_ = std::make_unique<ImportPanel>(
      services, *second_tree_, *right_, *pane_, *actions_,
      ImportPanel::Hooks{[this] { LoadLibraryTree(); }, [this](PendingPick pick) { ArmPick(std::move(pick)); }});
  drag_ = std::make_unique<TreeDrag>(services, *panel_, *editing_, [this] { LoadLibraryTree(); });
  find_hits_ = std::make_unique<LibraryFind>(services, [this](const NodeHandle& node) { ClickNode(node); });
  commands_ = std::make_unique<LibraryCommands>(*this);

  ConnectTree();
  drag_->Attach(*tree_);
  // A node of the main tree comes as itself, also a method whose body, the text it carries, is empty.
  tree_->SetDropFormats({tree::kNodeKeyMimeType});
  drag_->Attach(*second_tree_);
  commands_->Register();
  pane_->RegisterCommands(*actions_);
  panel_->RegisterCommands(*actions_);
  actions_->SetBeforeRun([this] { tree_->FinishLabelEdit(); });

  core::DatabaseLink& link = connect_.Database();
  QObject::connect(&link, &core::DatabaseLink::Closing, this, &CodeLibraryWindow::OnDatabaseClosing);
  QObject::connect(&link, &core::DatabaseLink::Opened, this, &CodeLibraryWindow::OnDatabaseOpened);
  QObject::connect(&connect_, &core::Connect::WindowClosing, this, [this](core::ToolWindow, QWidget* document) {
    if (document == this) LeaveShownItem();
  });

  using core::CodeLibCall;
  connect_.RegisterCodeLib(CodeLibCall::AddFunction, [this](const QString&, int) { return QVariant(HasFunction()); });
  connect_.RegisterCodeLib(CodeLibCall::Functon, [this](const QString&, int) { return QVariant(Items().snip.code); });
  connect_.RegisterCodeLib(CodeLibCall::FunctName, [this](const QString&, int) { return QVariant(Items().snip.name); });
  connect_.RegisterCodeLib(CodeLibCall::FunctId, [this](const QString&, int) { return QVariant(Items().snip.id); });
  connect_.RegisterCodeLib(CodeLibCall::AddToCodeLib, [this](const QString& text, int mode) {
    // The new record's id, so that the caller can tell whether anything was added.
    const qint64 id = AddToCodeLib(text, mode);
    return id > 0 ? QVariant(id) : QVariant();
  });

  // The claimed shortcuts' key presses are caught on their way to the widget with the focus.
  qApp->installEventFilter(this);
  Setup();
}

CodeLibraryWindow::~CodeLibraryWindow() = default;

void CodeLibraryWindow::ConnectTree() {
  QObject::connect(tree_, &controls::TreeView::NodeClick, this,
                   [this](const NodeHandle& node, controls::ClickSource) { ClickNode(node); });
  QObject::connect(second_tree_, &controls::TreeView::ContextMenuRequested, this,
                   [this](const NodeHandle& node, QPoint point) { commands_->ShowSecondPopupFor(node, point); });
  QObject::connect(tree_, &controls::TreeView::ContextMenuRequested, this,
                   [this](const NodeHandle& node, QPoint point) { ShowPopupFor(node, point); });
  tree_->SetLabelEdit(true);
  QObject::connect(&tree_->Nodes(), &controls::TreeModel::NodeExpanded, this,
                   [this](const NodeHandle& node) { editing_->ExpandSnip(node); });
  QObject::connect(&tree_->Nodes(), &controls::TreeModel::NodeCollapsed, this, [this](const NodeHandle& node) {
    // A collapse that hides the item shown shows the collapsed node in its place.
    const NodeHandle shown = pane_->ShownNode();
    for (NodeHandle up = shown ? shown.Parent() : NodeHandle(); up; up = up.Parent()) {
      if (up == node) {
        tree_->Nodes().SetSelectedItem(node);
        ClickNode(node);
        return;
      }
    }
  });
  tree_->Nodes().SetEditText([this](const NodeHandle& node) { return editing_->EditText(node); });
  QObject::connect(tree_, &controls::TreeView::BeforeLabelEdit, this,
                   [this](const NodeHandle& node, bool* cancel) { *cancel = !editing_->CanRename(node); });
  QObject::connect(
      &tree_->Nodes(), &controls::TreeModel::AfterLabelEdit, this,
      [this](const NodeHandle& node, QString* text, bool* cancel) { *cancel = !editing_->Rename(node, *text); });
  editor_->viewport()->installEventFilter(new OwnTreeDrops(editor_, tree_, second_tree_));
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(editor_, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
    // The editor's own popup, with the library's colours and font; Exit Preview only while a preview is shown.
    QMenu* menu = actions_->PopupMenu(LibraryPopup::Editor);
    for (QAction* action : menu->actions()) {
      if (action->text() == u"E&xit Preview") action->setVisible(pane_->Previewing());
    }
    menu->popup(editor_->viewport()->mapToGlobal(point));
  });
  const auto delete_selected = [this] {
    LibraryNodeKind kind = KindOf(tree_->Nodes().SelectedItem());
    if (kind == LibraryNodeKind::VariableValue || kind == LibraryNodeKind::VariableValue2) {
      // A value line is part of its variable: the variable is what goes.
      tree_->Nodes().SetSelectedItem(tree_->Nodes().SelectedItem().Parent());
      kind = LibraryNodeKind::Variable;
    }
    switch (kind) {
      case LibraryNodeKind::Library:
      case LibraryNodeKind::Category:
      case LibraryNodeKind::Snip:
      case LibraryNodeKind::PackageSnip:
      case LibraryNodeKind::Handler:
      case LibraryNodeKind::Header:
      case LibraryNodeKind::Package:
      case LibraryNodeKind::Variable:
        editing_->DeleteSelected(kind == LibraryNodeKind::PackageSnip ? LibraryNodeKind::Snip : kind);
        break;
      default:
        break;
    }
  };
  // Delete deletes the selected item whichever modifier is held with it.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
        Qt::KeyboardModifiers(Qt::AltModifier)}) {
    auto* delete_key = new QShortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key_Delete)), tree_);
    delete_key->setContext(Qt::WidgetShortcut);
    QObject::connect(delete_key, &QShortcut::activated, this, delete_selected);
  }
}

void CodeLibraryWindow::BuildToolbar(QWidget* bar) {
  auto* disabled_hover = new DisabledButtonHover(bar, [this](controls::SoftButton* button) { HoverButton(button); });
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  const std::span<const ToolButtonSpec> tools = ToolButtons();
  for (std::size_t i = 0; i < tools.size(); ++i) {
    const ToolButtonSpec& tool = tools[i];
    if (tool.group && i > 0) {
      row->addSpacing(6);
      if (i == tools.size() - 1) row->addStretch(1);
    }
    auto* button = new controls::SoftButton(bar);
    button->SetIndex(int(i));
    button->SetPicture(QIcon::fromTheme(QString::fromLatin1(tool.icon)));
    button->setToolTip(QString::fromLatin1(tool.tip));
    button->setAccessibleName(QString::fromLatin1(tool.tip));
    button->SetDescription(QString::fromLatin1(tool.description));
    // A move without a button held is what hovering is: the description shows as soon as the pointer is over it.
    button->setMouseTracking(true);
    disabled_hover->Watch(button);
    QObject::connect(button, &controls::SoftButton::MouseMove, this,
                     [this, button](int, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { HoverButton(button); });
    buttons_.push_back(button);
    actions_->AddButton(button, tool.command);
    row->addWidget(button);
    if (tool.command == LibraryCommand::Find) {
      find_ = new QLineEdit(bar);
      find_->setObjectName(QStringLiteral("txtFind"));
      find_->setPlaceholderText(QStringLiteral("Find What"));
      find_->setAccessibleName(QStringLiteral("Find What"));
      find_->setMaximumWidth(160);
      QObject::connect(find_, &QLineEdit::returnPressed, this, [this] { SearchMe(); });
      find_->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(find_, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        actions_->SetChecked(LibraryCommand::UseWildcards,
                             connect_.GetSettings().options[core::Option::AppendWildcardsWhenSearching]);
        actions_->PopupMenu(LibraryPopup::Wildcards)->popup(find_->mapToGlobal(point));
      });
      row->addWidget(find_);
    }
  }
}

void CodeLibraryWindow::HoverButton(controls::SoftButton* button) {
  SetStatus(button->Description());
  if (hot_button_ >= 0 && hot_button_ != button->Index() && std::size_t(hot_button_) < buttons_.size()) {
    buttons_[std::size_t(hot_button_)]->DropHover();
  }
  hot_button_ = button->Index();
}

std::unique_ptr<LibraryStore> CodeLibraryWindow::Store() const {
  core::MasterDatabase* master = connect_.Database().Db();
  if (master == nullptr) return nullptr;
  return std::make_unique<LibraryStore>(master->Db());
}

void CodeLibraryWindow::Setup() {
  pane_->ForgetCurrentItems();
  actions_->ApplyMask({}, false);
  // Find Next has nothing to find until a search was made.
  actions_->SetSwitchedOff(LibraryCommand::FindNext, true);
  commands_->InitMenuChecks();
  SetStatus(QStringLiteral("Opening database..."));
  LoadLibraryTree();
  const NodeHandle root = tree_->Nodes().Find(LibraryNodeKey::Root(LibraryNodeKind::LibrariesRoot));
  if (root && root.Children() > 0) {
    tree_->Nodes().ChildrenOf(root).back().EnsureVisible();
  }
  SetStatus(QStringLiteral("Ready..."));
}

void CodeLibraryWindow::LoadLibraryTree() {
  const std::unique_ptr<LibraryStore> store = Store();
  if (!store) {
    tree_->Nodes().Clear();
    return;
  }
  // While the tree is built the status line says so; then it says again what it said before.
  const QString before = StatusText();
  SetStatus(QStringLiteral("Loading database..."));
  const core::Settings& settings = connect_.GetSettings();
  TreeDefaults defaults{settings.default_handler, settings.default_header, settings.default_package, true};
  // A large library takes a moment: the pointer says so until the tree is drawn.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    BuildLibraryTree(tree_->Nodes(), *store, defaults, counters_);
    actions_->ApplyMask({}, false);
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    SetStatus(before);
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("FillTree"));
    return;
  }
  QApplication::restoreOverrideCursor();
  SetStatus(before);
}

qint64 CodeLibraryWindow::AddToCodeLib(const QString& text, int mode) {
  const std::optional<HandOver> kind = HandOverOf(mode);
  if (!kind) return 0;
  // Code comes from a component of a project, and a snip is named after both: without them, or without any
  // code, nothing is kept and nothing is said.
  const ide::Vbe& ide = connect_.Vbe();
  if (text.trimmed().isEmpty() || !ide.ActiveProject() || !ide.SelectedComponent()) return 0;
  if (kind != HandOver::Snip) {
    // Handed-over code becomes the body whole; the name is the default until the user gives another.
    const NodeHandle node = editing_->AddNewTemplate(kind == HandOver::Handler, text, false);
    return node ? RecordOf(node) : 0;
  }
  const std::unique_ptr<LibraryStore> store = Store();
  if (!store) return 0;
  try {
    const QString source = ide.ActiveProject()->Name() + u'.' + ide.SelectedComponent()->Name();
    const std::optional<HandedOver> added = AddHandedOverCode(*store, HandOver::Snip, text, source);
    if (!added) {
      // Without its category the code has nowhere to go; the caller learns that nothing was kept.
      throw vb::Error(vb::ErrorNumber::ElementNotFound, QStringLiteral("Element not found: AutoAdd"));
    }
    const NodeHandle category_node = FindRecordNode(tree_->Nodes(), LibraryNodeKind::Category, added->snip.cat_id);
    if (!category_node) {
      LoadLibraryTree();
      return added->id;
    }
    LibraryNodeKey keys(counters_);
    const NodeHandle node = AddSnipNode(tree_->Nodes(), category_node, keys.NextSnip(), added->id, added->snip.name,
                                        added->snip.type, LibraryNodeKind::Snip);
    UpdateNodeCount(node, true);
    node.EnsureVisible();
    tree_->Nodes().SetSelectedItem(node);
    ClickNode(node);
    return added->id;
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Add New Function"));
    return 0;
  }
}

void CodeLibraryWindow::ArmPick(PendingPick pick) {
  const QString prompt = pick.prompt;
  pick_ = std::move(pick);
  SetStatus(prompt);
}

void CodeLibraryWindow::CancelPick() {
  if (!pick_) return;
  pick_.reset();
  SetStatus(QStringLiteral("Ready..."));
}

namespace {

QKeyCombination KeyOf(const QKeyEvent& event) {
  return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

}  // namespace

bool CodeLibraryWindow::event(QEvent* event) {
  // A key that none of the window's widgets wants for itself comes here before any shortcut runs. When it is one
  // that the library's menus show, the window claims it, so that the workbench's shortcut of the same key does not
  // run (or, both being ready, neither does); it then arrives as a key press and runs the library's command.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (actions_->OwnsKey(KeyOf(*key))) {
      key->accept();
      claimed_key_ = KeyOf(*key);
      return true;
    }
  }
  return QWidget::event(event);
}

bool CodeLibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  // Sees the claimed key's press before the widget with the focus does, which would otherwise use it for itself
  // (the tree renames on F2). While the library's command is off, the widget has the key: F2 renames a node that
  // no snip can be inserted from, and the workbench never gets the key.
  if (claimed_key_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (widget == this || isAncestorOf(widget)) {
      const QKeyCombination pressed = KeyOf(*key);
      const bool claimed = pressed == *claimed_key_ && actions_->KeyEnabled(pressed);
      claimed_key_.reset();
      if (claimed) {
        key->accept();
        actions_->RunKey(pressed);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CodeLibraryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && pick_) {
    CancelPick();
    return;
  }
  if (event->key() == Qt::Key_Escape && pane_->Previewing()) {
    ShowPreview(false);
    return;
  }
  if (event->key() == Qt::Key_Escape && panel_->Mode() != PanelMode::Hidden) {
    HidePanel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CodeLibraryWindow::RefreshTree() { commands_->RefreshTree(); }

void CodeLibraryWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A right click on the window's own background, outside the trees and the editor.
  commands_->ShowPopupFor({}, event->globalPos());
  event->accept();
}

const CurrentItems& CodeLibraryWindow::Items() const { return pane_->Items(); }

CodeHighlighter& CodeLibraryWindow::Highlighter() const { return pane_->Highlighter(); }

bool CodeLibraryWindow::Previewing() const { return pane_->Previewing(); }

void CodeLibraryWindow::SetStatus(const QString& text) { status_->showMessage(text); }

void CodeLibraryWindow::ReportError(const std::exception& error, const QString& procedure) {
  connect_.ShowErrorReport(core::ErrorReportOf(error, QStringLiteral("docCodeLibrary"), procedure));
}

QString CodeLibraryWindow::StatusText() const { return status_->currentMessage(); }

QString CodeLibraryWindow::EditorText() const { return pane_->Text(); }

bool CodeLibraryWindow::LeaveShownItem() { return pane_->LeaveShownItem(); }

void CodeLibraryWindow::ClickNode(const NodeHandle& node) {
  if (!node) return;
  // While a file's item is previewed the library is not at hand; Escape or Exit Preview ends the preview first.
  // The tree's selection stays on the snip that the editor gives back then.
  if (pane_->Previewing()) {
    const qint64 snip = Items().snip.id;
    const NodeHandle owner = snip > 0 ? FindRecordNode(tree_->Nodes(), LibraryNodeKind::Snip, snip) : NodeHandle();
    if (owner && owner != node) tree_->Nodes().SetSelectedItem(owner);
    return;
  }
  // A click on the library closes the second panel, also the click that completes an import from it.
  if (panel_->Mode() != PanelMode::Hidden) panel_->Hide();
  if (!pane_->LeaveShownItem()) {
    // The edit stays where it was: the tree goes back to the item that owns it.
    if (const NodeHandle owner = pane_->ShownNode()) tree_->Nodes().SetSelectedItem(owner);
    return;
  }
  const LibraryNodeKind kind = KindOf(node);
  EnableMenusForNode(node);
  if (pick_) {
    // Only the target of the armed pick answers; any other click leaves everything as it is.
    if (kind != pick_->Target()) return;
    const PendingPick pick = std::move(*pick_);
    pick_.reset();
    try {
      if (pick.complete) pick.complete(pick, kind, RecordOf(node));
    } catch (const std::exception& error) {
      connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Node Click"));
    }
    return;
  }
  // An item with text brings the editor back in place of the second panel.
  if (pane_->Show(node)) right_->setCurrentWidget(editor_);
}

void CodeLibraryWindow::OnDatabaseClosing() {
  // The edit belongs to the database that is going: it is saved there, or dropped when the user says so, before
  // anything of the next one is read.
  pane_->LeaveShownItem();
  pane_->ForgetCurrentItems();
  tree_->Nodes().Clear();
}

void CodeLibraryWindow::OnDatabaseOpened() {
  try {
    Setup();
  } catch (const std::exception& error) {
    ReportError(error, QStringLiteral("ResetDB"));
  }
}

void CodeLibraryWindow::RunCommand(LibraryCommand command, int argument) { actions_->Run(command, argument); }

void CodeLibraryWindow::EnableMenusForNode(const NodeHandle& node) {
  actions_->ApplyMask(MaskOfKind(KindOf(node)), false);
}

void CodeLibraryWindow::ShowPopupFor(const NodeHandle& node, QPoint global_point) {
  commands_->ShowPopupFor(node, global_point);
}

void CodeLibraryWindow::SearchMe() {
  if (find_->text().isEmpty()) return;
  actions_->SetSwitchedOff(LibraryCommand::FindNext, false);
  find_hits_->Search(find_->text());
}

void CodeLibraryWindow::FindNext() { find_hits_->Next(); }

QString CodeLibraryWindow::BeginDrag(controls::TreeView& tree, const NodeHandle& node) {
  return drag_->BeginDrag(tree, node);
}

bool CodeLibraryWindow::AcceptsDrop(controls::TreeView& tree, const NodeHandle& target, const QString& text) const {
  return drag_->AcceptsDrop(tree, target, text);
}

void CodeLibraryWindow::SetMainTreeDrag(MainTreeDragHook hook) { drag_->SetMainTreeDrag(std::move(hook)); }

void CodeLibraryWindow::Drop(controls::TreeView& tree, const NodeHandle& target, const QString& text) {
  drag_->Drop(tree, target, text);
}

void CodeLibraryWindow::EndDrag() { drag_->EndDrag(); }

}  // namespace library
