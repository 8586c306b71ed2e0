#include "library/window/code_library_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <array>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "core/static_tables.h"
#include "library/editing/colours_dialog.h"
#include "library/editing/favorites.h"
#include "library/editing/library_editor.h"
#include "library/editing/snip_dialog.h"
#include "library/editing/source_parser.h"
#include "library/panes/code_colouring.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/handed_over_code.h"
#include "library/store/library_store.h"
#include "library/store/second_database.h"
#include "library/store/transfer.h"
#include "library/window/library_actions.h"
#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "platform/controls/tree_view.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace library {
namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using controls::NodeHandle;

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
  QFont font(settings.editor_font.name, settings.editor_font.size);
  font.setBold(settings.editor_font.bold);
  font.setItalic(settings.editor_font.italic);
  font.setStrikeOut(settings.editor_font.strike);
  font.setUnderline(settings.editor_font.underline);
  if (!QFontDatabase::hasFamily(font.family())) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  editor_->setFont(font);
  highlighter_ = new CodeHighlighter(editor_->document());
  highlighter_->SetColours(settings.editor_colors);
  splitter_->setSizes({settings.split_location_x, 400});
  QObject::connect(splitter_, &QSplitter::splitterMoved, this,
                   [this](int, int) { connect_.GetSettings().split_location_x = splitter_->sizes().value(0); });

  FillLibraryImages(images_);
  tree_->Nodes().SetImageList(&images_);
  second_tree_->Nodes().SetImageList(&images_);

  QObject::connect(tree_, &controls::TreeView::NodeClick, this,
                   [this](const NodeHandle& node, controls::ClickSource) { ClickNode(node); });
  QObject::connect(
      second_tree_, &controls::TreeView::ContextMenuRequested, this,
      [this](const NodeHandle&, QPoint point) { actions_->PopupMenu(LibraryPopup::SecondTree)->popup(point); });
  QObject::connect(tree_, &controls::TreeView::ContextMenuRequested, this,
                   [this](const NodeHandle& node, QPoint point) { ShowPopupFor(node, point); });

  EditorHooks hooks;
  hooks.store = [this] { return Store(); };
  hooks.show = [this](const NodeHandle& node) { ClickNode(node); };
  hooks.edit_label = [this](const NodeHandle& node) { tree_->EditLabel(node); };
  hooks.forget = [this](LibraryNodeKind kind, qint64 id) { Forget(kind, id); };
  hooks.status = [this](const QString& text) { SetStatus(text); };
  hooks.ask_hotkey = [this](const QString& code) -> std::optional<QString> {
    if (ask_hotkey_) return ask_hotkey_(code);
    HotkeyDialog dialog(code, this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Code();
  };
  hooks.ask_snip = [this](const QString& title, const SnipFields& start) -> std::optional<SnipFields> {
    if (ask_snip_) return ask_snip_(title, start);
    SnipDialog dialog(title, this);
    dialog.SetFields(start);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Fields();
  };
  editing_ = std::make_unique<LibraryEditor>(tree_->Nodes(), counters_, connect_.GetPrompts(), connect_.GetSettings(),
                                             std::move(hooks));
  tree_->SetLabelEdit(true);
  QObject::connect(&tree_->Nodes(), &controls::TreeModel::NodeExpanded, this,
                   [this](const NodeHandle& node) { editing_->ExpandSnip(node); });
  QObject::connect(&tree_->Nodes(), &controls::TreeModel::NodeCollapsed, this, [this](const NodeHandle& node) {
    // A collapse that hides the item shown shows the collapsed node in its place.
    const LibraryNodeKind kind = items_.shown == ShownKind::Snip      ? LibraryNodeKind::Snip
                                 : items_.shown == ShownKind::Handler ? LibraryNodeKind::Handler
                                 : items_.shown == ShownKind::Header  ? LibraryNodeKind::Header
                                 : items_.shown == ShownKind::Package ? LibraryNodeKind::Package
                                                                      : LibraryNodeKind::None;
    if (kind == LibraryNodeKind::None) return;
    const NodeHandle selected = tree_->Nodes().SelectedItem();
    const NodeHandle shown =
        KindOf(selected) == kind || (kind == LibraryNodeKind::Snip && KindOf(selected) == LibraryNodeKind::PackageSnip)
            ? selected
            : FindRecordNode(tree_->Nodes(), kind, items_.shown_id);
    for (NodeHandle up = shown ? shown.Parent() : NodeHandle(); up; up = up.Parent()) {
      if (up == node) {
        tree_->Nodes().SetSelectedItem(node);
        ClickNode(node);
        return;
      }
    }
  });
  tree_->Nodes().SetEditText([](const NodeHandle& node) { return LibraryEditor::EditText(node); });
  QObject::connect(tree_, &controls::TreeView::BeforeLabelEdit, this,
                   [this](const NodeHandle& node, bool* cancel) { *cancel = !editing_->CanRename(node); });
  QObject::connect(
      &tree_->Nodes(), &controls::TreeModel::AfterLabelEdit, this,
      [this](const NodeHandle& node, QString* text, bool* cancel) { *cancel = !editing_->Rename(node, *text); });
  auto* delete_key = new QShortcut(QKeySequence::Delete, tree_);
  delete_key->setContext(Qt::WidgetShortcut);
  QObject::connect(delete_key, &QShortcut::activated, this, [this] {
    const LibraryNodeKind kind = KindOf(tree_->Nodes().SelectedItem());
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
  });
  for (controls::TreeView* view : {tree_, second_tree_}) {
    view->SetDragText([this, view](const NodeHandle& node) { return BeginDrag(*view, node); });
    QObject::connect(view, &controls::TreeView::DragOver, this,
                     [this, view](const NodeHandle& node, const QString&, QPoint, bool* accept) {
                       *accept = node && AcceptsDrop(*view, node);
                       view->Nodes().SetDropHighlight(*accept ? node : NodeHandle());
                     });
    QObject::connect(
        view, &controls::TreeView::TextDropped, this,
        [this, view](const NodeHandle& node, const QString& text, QPoint, Qt::DropAction) { Drop(*view, node, text); });
    QObject::connect(view, &controls::TreeView::DragCompleted, this,
                     [this](const NodeHandle&, Qt::DropAction) { EndDrag(); });
  }
  RegisterCommands();
  actions_->SetBeforeRun([this] { tree_->FinishLabelEdit(); });
  QObject::connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_ && items_.ShownIsEditable()) items_.changed = true;
  });

  core::DatabaseLink& link = connect_.Database();
  QObject::connect(&link, &core::DatabaseLink::Closing, this, &CodeLibraryWindow::OnDatabaseClosing);
  QObject::connect(&link, &core::DatabaseLink::Opened, this, &CodeLibraryWindow::OnDatabaseOpened);
  QObject::connect(&connect_, &core::Connect::WindowClosing, this, [this](core::ToolWindow, QWidget* document) {
    if (document == this) LeaveShownItem();
  });

  using core::CodeLibCall;
  connect_.RegisterCodeLib(CodeLibCall::AddFunction, [this](const QString&, int) { return QVariant(HasFunction()); });
  connect_.RegisterCodeLib(CodeLibCall::Functon, [this](const QString&, int) { return QVariant(items_.snip.code); });
  connect_.RegisterCodeLib(CodeLibCall::FunctName, [this](const QString&, int) { return QVariant(items_.snip.name); });
  connect_.RegisterCodeLib(CodeLibCall::FunctId, [this](const QString&, int) { return QVariant(items_.snip.id); });
  connect_.RegisterCodeLib(CodeLibCall::AddToCodeLib, [this](const QString& text, int mode) {
    // The new record's id, so that the caller can tell whether anything was added.
    const qint64 id = AddToCodeLib(text, mode);
    return id > 0 ? QVariant(id) : QVariant();
  });

  Setup();
}

CodeLibraryWindow::~CodeLibraryWindow() = default;

void CodeLibraryWindow::BuildToolbar(QWidget* bar) {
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
    QObject::connect(
        button, &controls::SoftButton::MouseMove, this,
        [this, button](int, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
          SetStatus(button->Description());
          if (hot_button_ >= 0 && hot_button_ != button->Index() && std::size_t(hot_button_) < buttons_.size()) {
            buttons_[std::size_t(hot_button_)]->DropHover();
          }
          hot_button_ = button->Index();
        });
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

std::unique_ptr<LibraryStore> CodeLibraryWindow::Store() const {
  core::MasterDatabase* master = connect_.Database().Db();
  if (master == nullptr) return nullptr;
  return std::make_unique<LibraryStore>(master->Db());
}

void CodeLibraryWindow::SetStatus(const QString& text) { status_->showMessage(text); }

QString CodeLibraryWindow::EditorText() const {
  QString text = editor_->toPlainText();
  if (line_break_ != u"\n") text.replace(u'\n', line_break_);
  return text;
}

QString CodeLibraryWindow::StatusText() const { return status_->currentMessage(); }

void CodeLibraryWindow::LoadEditor(const QString& text) {
  // The editor keeps bare line feeds; the item's own line breaks come back when its text is read.
  if (const std::unique_ptr<LibraryStore> store = Store(); store && !text.isEmpty()) {
    QStringList tokens;
    try {
      for (const VariableRow& variable : store->Variables()) tokens << variable.tag;
    } catch (const std::exception&) {
      // Without the tokens the text is still shown and coloured otherwise.
    }
    highlighter_->SetVariableTokens(tokens);
  }
  line_break_ = text.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
  loading_ = true;
  editor_->setPlainText(text);
  loading_ = false;
}

void CodeLibraryWindow::Setup() {
  ForgetCurrentItems();
  actions_->ApplyMask({}, false);
  InitMenuChecks();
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
  SetStatus(QStringLiteral("Loading database..."));
  const core::Settings& settings = connect_.GetSettings();
  TreeDefaults defaults{settings.default_handler, settings.default_header, settings.default_package, true};
  try {
    BuildLibraryTree(tree_->Nodes(), *store, defaults, counters_);
    actions_->ApplyMask({}, false);
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("FillTree"));
  }
}

void CodeLibraryWindow::ForgetCurrentItems() {
  items_ = {};
  LoadEditor({});
}

bool CodeLibraryWindow::SaveShown() {
  const std::unique_ptr<LibraryStore> store = Store();
  const QString text = EditorText();
  bool saved = false;
  QString failure;
  try {
    if (!store) throw db::Error(db::ErrorNumber::Failed, QStringLiteral("The database is not loaded"));
    switch (items_.shown) {
      case ShownKind::Snip:
        saved = store->SaveSnipCode(items_.shown_id, text);
        break;
      case ShownKind::Handler:
        saved = store->SaveTemplateBody(TemplateKind::Handler, items_.shown_id, text);
        break;
      case ShownKind::Header:
        saved = store->SaveTemplateBody(TemplateKind::Header, items_.shown_id, text);
        break;
      default:
        return true;
    }
    if (!saved) failure = QStringLiteral("Cannot locate ID: %1 in the database!").arg(items_.shown_id);
  } catch (const std::exception& error) {
    failure = core::ErrorText(error);
  }
  if (!saved) {
    connect_.GetPrompts().Tell(failure, Icon::Exclamation, QStringLiteral("Save"));
    return false;
  }
  items_.changed = false;
  switch (items_.shown) {
    case ShownKind::Snip:
      if (items_.snip.id == items_.shown_id) items_.snip.code = text;
      break;
    case ShownKind::Handler:
      if (items_.handler.id == items_.shown_id) items_.handler.body = text;
      break;
    case ShownKind::Header:
      if (items_.header.id == items_.shown_id) items_.header.body = text;
      break;
    default:
      break;
  }
  SetStatus(QStringLiteral("Saved ") + items_.shown_name);
  return true;
}

bool CodeLibraryWindow::LeaveShownItem() {
  if (!items_.changed || !items_.ShownIsEditable()) {
    items_.changed = false;
    return true;
  }
  if (connect_.GetSettings().options[core::Option::ConfirmChangesMadeInCodeLibraryEditor]) {
    static const char* const kTitles[] = {"", "Save Function", "Save Handler", "Save Header"};
    const Answer answer =
        connect_.GetPrompts().Ask(QStringLiteral("Save changes to ") + items_.shown_name + u'?', Buttons::YesNo,
                                  Icon::Question, QString::fromLatin1(kTitles[int(items_.shown)]));
    if (answer != Answer::Yes) {
      items_.changed = false;
      return true;
    }
  }
  return SaveShown();
}

void CodeLibraryWindow::ClickNode(const NodeHandle& node) {
  if (!node) return;
  if (previewing_) {
    // A node of the library ends the preview: the editor is the library's again.
    previewing_ = false;
    editor_->setReadOnly(false);
  }
  if (!LeaveShownItem()) {
    // The edit stays where it was: the tree goes back to the item that owns it.
    const LibraryNodeKind kind = items_.shown == ShownKind::Snip      ? LibraryNodeKind::Snip
                                 : items_.shown == ShownKind::Handler ? LibraryNodeKind::Handler
                                                                      : LibraryNodeKind::Header;
    const NodeHandle owner = FindRecordNode(tree_->Nodes(), kind, items_.shown_id);
    if (owner) tree_->Nodes().SetSelectedItem(owner);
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
  const bool keeps_editor = kind == LibraryNodeKind::Variable || kind == LibraryNodeKind::VariableValue ||
                            kind == LibraryNodeKind::VariableValue2;
  if (!keeps_editor) {
    items_.shown = ShownKind::Nothing;
    items_.shown_id = 0;
    items_.shown_name.clear();
  }
  try {
    switch (kind) {
      case LibraryNodeKind::Snip:
      case LibraryNodeKind::PackageSnip:
        ShowSnip(node);
        break;
      case LibraryNodeKind::Handler:
        ShowTemplate(node, true);
        break;
      case LibraryNodeKind::Header:
        ShowTemplate(node, false);
        break;
      case LibraryNodeKind::Package:
        ShowPackage(node);
        break;
      case LibraryNodeKind::Variable:
      case LibraryNodeKind::VariableValue:
      case LibraryNodeKind::VariableValue2:
        InsertVariable(node);
        return;
      default:
        break;
    }
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Node Click"));
  }
  if (items_.shown == ShownKind::Nothing || items_.shown == ShownKind::Package) LoadEditor({});
  // An item with text brings the editor back in place of the second panel.
  if (items_.shown != ShownKind::Nothing && items_.shown != ShownKind::Package) right_->setCurrentWidget(editor_);
  items_.changed = false;
}

void CodeLibraryWindow::ShowSnip(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = Store();
  const qint64 id = RecordOf(node);
  const std::optional<SnipRow> snip = store ? store->FindSnip(id) : std::nullopt;
  if (!snip) {
    items_.snip.code.clear();
    connect_.GetPrompts().Tell(QStringLiteral("Cannot locate function ID: %1 in the database!").arg(id), Icon::Critical,
                               QStringLiteral("Retreive Function"));
    return;
  }
  const auto scopes = core::ScopeNameTable();
  const auto kinds = core::CodeKindTable();
  if (snip->scope < 0 || snip->scope >= int(scopes.size()) || snip->type < 0 || snip->type >= int(kinds.size())) {
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
  }
  LoadEditor(snip->code);
  SetStatus(QString::fromLatin1(scopes[std::size_t(snip->scope)]) + u' ' +
            QString::fromLatin1(kinds[std::size_t(snip->type)].keyword) + u' ' + snip->name + u'(' + snip->parameters +
            u')');
  items_.snip = {EditorText(), snip->func_id, node.Text()};
  items_.shown = ShownKind::Snip;
  items_.shown_id = snip->func_id;
  items_.shown_name = node.Text();
}

void CodeLibraryWindow::ShowTemplate(const NodeHandle& node, bool handler) {
  const qint64 id = RecordOf(node);
  if (handler && id == -1) {
    LoadEditor(connect_.GetSettings().error_handler.message);
    items_.shown = ShownKind::Handler;
    items_.shown_id = -1;
    items_.shown_name = node.Text();
    // The built-in handler is chosen like any other, so it becomes the current handler.
    items_.handler = {EditorText(), -1, node.Text()};
    SetStatus(node.Text());
    return;
  }
  const std::unique_ptr<LibraryStore> store = Store();
  const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
  const std::optional<TemplateRow> row = store ? store->FindTemplate(kind, id) : std::nullopt;
  if (!row) {
    if (handler) items_.handler.body.clear();
    connect_.GetPrompts().Tell(
        QStringLiteral("Error in database - can't find %1 id [%2]").arg(handler ? u"handler" : u"header").arg(id),
        Icon::Critical, handler ? QStringLiteral("Edit Handler") : QStringLiteral("Edit Header"));
    return;
  }
  (handler ? items_.handler : items_.header) = {row->body, row->id, row->name};
  LoadEditor(row->body);
  SetStatus(row->name + u' ' + QString::number(row->id));
  items_.shown = handler ? ShownKind::Handler : ShownKind::Header;
  items_.shown_id = row->id;
  items_.shown_name = row->name;
}

void CodeLibraryWindow::ShowPackage(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = Store();
  const qint64 id = RecordOf(node);
  const std::optional<PackageRow> row = store ? store->FindPackage(id) : std::nullopt;
  if (!row) {
    connect_.GetPrompts().Tell(QStringLiteral("Error in database - can't find package id [%1]").arg(id), Icon::Critical,
                               QStringLiteral("View Package"));
    return;
  }
  items_.package = {true, row->package_id, row->name};
  items_.shown = ShownKind::Package;
  items_.shown_id = row->package_id;
  items_.shown_name = row->name;
  SetStatus(row->name + u' ' + QString::number(row->package_id));
}

void CodeLibraryWindow::InsertVariable(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = Store();
  const qint64 id = RecordOf(node);
  const std::optional<VariableRow> row = store ? store->FindVariable(id) : std::nullopt;
  if (!row) {
    connect_.GetPrompts().Tell(QStringLiteral("Error in database - can't find variable id [%1]").arg(id),
                               Icon::Critical, QStringLiteral("Edit Variable"));
    return;
  }
  if (!items_.ShownIsEditable()) {
    SetStatus(QStringLiteral("Show a snip, handler or header to insert ") + row->tag + QStringLiteral(" into it"));
    return;
  }
  // The token is an edit of the item shown: it marks it changed, and leaving it saves or asks.
  editor_->setFocus();
  editor_->textCursor().insertText(row->tag);
  SetStatus(QStringLiteral("Inserted Smart Variable - ") + row->name + u": " + row->value);
}

qint64 CodeLibraryWindow::AddToCodeLib(const QString& text, int mode) {
  const std::optional<HandOver> kind = HandOverOf(mode);
  if (!kind) return 0;
  if (kind != HandOver::Snip) {
    // Handed-over code becomes the body whole; the name is the default until the user gives another.
    const NodeHandle node = editing_->AddNewTemplate(kind == HandOver::Handler, text, false);
    return node ? RecordOf(node) : 0;
  }
  const std::unique_ptr<LibraryStore> store = Store();
  if (!store) return 0;
  try {
    const ide::Vbe& vbe = connect_.Vbe();
    const QString source = (vbe.ActiveProject() ? vbe.ActiveProject()->Name() : QString()) + u'.' +
                           (vbe.SelectedComponent() ? vbe.SelectedComponent()->Name() : QString());
    const std::optional<HandedOver> added = AddHandedOverCode(*store, HandOver::Snip, text, source);
    if (!added) return 0;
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
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("New Function"));
    return 0;
  }
}

void CodeLibraryWindow::OnDatabaseClosing() {
  // The edit belongs to the database that is going: it is saved there, or dropped when the user says so, before
  // anything of the next one is read.
  LeaveShownItem();
  ForgetCurrentItems();
  tree_->Nodes().Clear();
}

void CodeLibraryWindow::OnDatabaseOpened() { Setup(); }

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

void CodeLibraryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && pick_) {
    CancelPick();
    return;
  }
  if (event->key() == Qt::Key_Escape && previewing_) {
    ShowPreview(false);
    return;
  }
  if (event->key() == Qt::Key_Escape && panel_ != PanelMode::Hidden) {
    HidePanel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CodeLibraryWindow::RunCommand(LibraryCommand command, int argument) { actions_->Run(command, argument); }

void CodeLibraryWindow::EnableMenusForNode(const NodeHandle& node) {
  actions_->ApplyMask(MaskOfKind(KindOf(node)), false);
}

void CodeLibraryWindow::ShowPopupFor(const NodeHandle& node, QPoint global_point) {
  QMenu* menu = nullptr;
  switch (KindOf(node)) {
    case LibraryNodeKind::Handler:
      menu = actions_->MainSubmenu(4);
      break;
    case LibraryNodeKind::Category:
      menu = actions_->PopupMenu(LibraryPopup::Category);
      break;
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::PackageSnip:
      menu = actions_->PopupMenu(LibraryPopup::Snip);
      break;
    case LibraryNodeKind::Package:
      menu = actions_->MainSubmenu(6);
      break;
    case LibraryNodeKind::Header:
      menu = actions_->MainSubmenu(5);
      break;
    case LibraryNodeKind::Library:
      menu = actions_->PopupMenu(LibraryPopup::Library);
      break;
    case LibraryNodeKind::SnipParameters:
    case LibraryNodeKind::SnipPath:
    case LibraryNodeKind::SnipScope:
    case LibraryNodeKind::SnipType:
      menu = actions_->PopupMenu(LibraryPopup::EditSnip);
      break;
    case LibraryNodeKind::SnipHotKey:
      // The hot key has its own small dialog in place of a menu.
      editing_->EditHotkey(node);
      return;
    case LibraryNodeKind::Variable:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2:
      menu = actions_->MainSubmenu(7);
      break;
    case LibraryNodeKind::LibrariesRoot:
      menu = actions_->PopupMenu(LibraryPopup::AddLibrary);
      break;
    case LibraryNodeKind::PackagesRoot:
      menu = actions_->PopupMenu(LibraryPopup::AddPackage);
      break;
    case LibraryNodeKind::HandlersRoot:
      menu = actions_->PopupMenu(LibraryPopup::AddHandler);
      break;
    case LibraryNodeKind::HeadersRoot:
      menu = actions_->PopupMenu(LibraryPopup::AddHeader);
      break;
    case LibraryNodeKind::VariablesRoot:
      menu = actions_->PopupMenu(LibraryPopup::AddVariable);
      break;
    default:
      menu = actions_->PopupMenu(LibraryPopup::Window);
      break;
  }
  actions_->SetChecked(LibraryCommand::Dockable, connect_.GetDockState(2));
  // A right click does not select the node: the menu's commands work on the selected one.
  menu->popup(global_point);
}

void CodeLibraryWindow::SetInsertHook(InsertHook hook) {
  insert_hook_ = std::move(hook);
  if (!insert_hook_) return;
  const auto insert = [this](ShownKind kind) {
    QString text;
    QString name;
    qint64 id = 0;
    const char* word = "";
    switch (kind) {
      case ShownKind::Snip:
        text = items_.snip.code, name = items_.snip.name, id = items_.snip.id, word = "Function";
        break;
      case ShownKind::Handler:
        text = items_.handler.body, name = items_.handler.name, id = items_.handler.id, word = "Handler";
        break;
      case ShownKind::Header:
        text = items_.header.body, name = items_.header.name, id = items_.header.id, word = "Header";
        break;
      case ShownKind::Package:
        if (!items_.package.shown) return;
        name = items_.package.name, id = items_.package.id, word = "Package";
        break;
      default:
        return;
    }
    if (kind != ShownKind::Package && text.isEmpty()) return;
    const QString kind_word = QString::fromLatin1(word);
    const int result = insert_hook_(kind, text, name, id);
    const QString named = kind == ShownKind::Snip || kind == ShownKind::Package ? name + u' ' : QString();
    if (result == 0) {
      SetStatus(QStringLiteral("The ") + named + kind_word + QStringLiteral(" was successfully inserted"));
      return;
    }
    const QString reason = result == -1   ? QStringLiteral("There is no selected component")
                           : result == -2 ? QStringLiteral("There is no current codepane")
                           : result == -3 ? QStringLiteral("A runtime error occured")
                                          : QStringLiteral("Nothing was inserted");
    connect_.GetPrompts().Tell(reason + QStringLiteral(" - the ") + kind_word + QStringLiteral(" was not inserted"),
                               Icon::Exclamation, QStringLiteral("Insert ") + kind_word);
  };
  actions_->SetHandler(LibraryCommand::InsertSnip, [insert](int) { insert(ShownKind::Snip); });
  actions_->SetHandler(LibraryCommand::InsertHandler, [insert](int) { insert(ShownKind::Handler); });
  actions_->SetHandler(LibraryCommand::InsertHeader, [insert](int) { insert(ShownKind::Header); });
  actions_->SetHandler(LibraryCommand::InsertPackage, [insert](int) { insert(ShownKind::Package); });
  // A listed item of a source file goes in at the cursor as it was listed; -100 marks it as no snip of the library.
  actions_->SetHandler(LibraryCommand::ImportInsert, [this](int) {
    const NodeHandle node = second_tree_->Nodes().SelectedItem();
    if (panel_ != PanelMode::SourceFile || KindOf(node) != LibraryNodeKind::ParsedItem) return;
    const ParsedItem& item = parsed_.items.at(std::size_t(RecordOf(node)));
    const int result = insert_hook_(ShownKind::Snip, item.text, item.name, -100);
    if (result == 0) {
      SetStatus(QStringLiteral("The ") + item.name + QStringLiteral(" Function was successfully inserted"));
    } else {
      connect_.GetPrompts().Tell(QStringLiteral("The Function was not inserted"), Icon::Exclamation,
                                 QStringLiteral("Insert Function"));
    }
  });
}

void CodeLibraryWindow::RegisterCommands() {
  using C = LibraryCommand;
  LibraryActions& a = *actions_;
  LibraryEditor& e = *editing_;
  a.SetHandler(C::AddNewLibrary, [&e](int) { e.AddNewLibrary(); });
  a.SetHandler(C::AddNewCategory, [&e](int) { e.AddNewCategory(); });
  a.SetHandler(C::AddNewHandler, [&e](int) { e.AddNewTemplate(true, {}, true); });
  a.SetHandler(C::AddNewHeader, [&e](int) { e.AddNewTemplate(false, {}, true); });
  a.SetHandler(C::AddVariable, [&e](int) { e.AddVariable(); });
  a.SetHandler(C::AddNewPackage, [&e](int) { e.AddNewPackage(); });
  a.SetHandler(C::AddNewSnip, [this](int) { editing_->AddNewSnip({}, tree_->Nodes().SelectedItem()); });
  a.SetHandler(C::EditSnip, [&e](int) { e.EditSnipProperties(); });
  const std::pair<C, LibraryNodeKind> deletes[] = {
      {C::DeleteLibrary, LibraryNodeKind::Library},  {C::DeleteCategory, LibraryNodeKind::Category},
      {C::DeleteSnip, LibraryNodeKind::Snip},        {C::DeleteHandler, LibraryNodeKind::Handler},
      {C::DeleteHeader, LibraryNodeKind::Header},    {C::DeletePackage, LibraryNodeKind::Package},
      {C::DeleteVariable, LibraryNodeKind::Variable}};
  for (const auto& [command, kind] : deletes) a.SetHandler(command, [&e, kind = kind](int) { e.DeleteSelected(kind); });
  a.SetHandler(C::SaveSnip, [this](int) { SaveSelected(ShownKind::Snip); });
  a.SetHandler(C::SaveHandler, [this](int) { SaveSelected(ShownKind::Handler); });
  a.SetHandler(C::SaveHeader, [this](int) { SaveSelected(ShownKind::Header); });
  a.SetHandler(C::SetDefaultHandler, [&e](int) { e.SetDefault(LibraryNodeKind::Handler); });
  a.SetHandler(C::SetDefaultHeader, [&e](int) { e.SetDefault(LibraryNodeKind::Header); });
  a.SetHandler(C::SetDefaultPackage, [&e](int) { e.SetDefault(LibraryNodeKind::Package); });
  a.SetHandler(C::ChangeCategory, [this](int) { ArmSnipPick(PickKind::Move); });
  a.SetHandler(C::AddToPackage, [this](int) { ArmSnipPick(PickKind::Package); });
  a.SetHandler(C::Refresh, [this](int) { LoadLibraryTree(); });
  a.SetHandler(C::Cut, [this](int) { editor_->cut(); });
  a.SetHandler(C::Copy, [this](int) { editor_->copy(); });
  a.SetHandler(C::Paste, [this](int) { editor_->paste(); });
  a.SetHandler(C::SelectAll, [this](int) { editor_->selectAll(); });
  a.SetHandler(C::CopyCurrent, [this](int) {
    if (!items_.snip.code.isEmpty()) QApplication::clipboard()->setText(items_.snip.code);
  });
  a.SetHandler(C::ChangeColors, [this](int) {
    ColoursDialog dialog(connect_.GetSettings().editor_colors, connect_.GetPrompts(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    connect_.GetSettings().editor_colors = dialog.Colours();
    highlighter_->SetColours(dialog.Colours());
  });
  a.SetHandler(C::ChangeFont, [this](int) {
    const std::optional<QFont> font = connect_.GetPrompts().ChooseFont(QStringLiteral("Font"), editor_->font());
    if (!font) return;
    editor_->setFont(*font);
    core::EditorFont& stored = connect_.GetSettings().editor_font;
    stored.name = font->family();
    stored.size = font->pointSize() > 0 ? font->pointSize() : stored.size;
    stored.bold = font->bold();
    stored.italic = font->italic();
    stored.strike = font->strikeOut();
    stored.underline = font->underline();
  });
  a.SetHandler(C::ConfirmChanges, [this](int) {
    auto& options = connect_.GetSettings().options;
    const bool on = !options[core::Option::ConfirmChangesMadeInCodeLibraryEditor];
    options.Set(core::Option::ConfirmChangesMadeInCodeLibraryEditor, on);
    actions_->SetChecked(LibraryCommand::ConfirmChanges, on);
  });
  a.SetHandler(C::ConfirmDeletes, [this](int) {
    core::Settings& settings = connect_.GetSettings();
    settings.confirm_deletes = !settings.confirm_deletes;
    settings.options.Set(core::Option::ConfirmLibraryDeletes, settings.confirm_deletes);
    actions_->SetChecked(LibraryCommand::ConfirmDeletes, settings.confirm_deletes);
  });
  a.SetHandler(C::Filter, [this](int kind) {
    auto& flags = connect_.GetSettings().code_kind_flags;
    if (kind < 0 || std::size_t(kind) >= flags.size()) return;
    flags[std::size_t(kind)] = !flags[std::size_t(kind)];
    actions_->SetChecked(LibraryCommand::Filter, flags[std::size_t(kind)], kind);
  });
  a.SetHandler(C::UseWildcards, [this](int) {
    auto& options = connect_.GetSettings().options;
    options.Set(core::Option::AppendWildcardsWhenSearching, !options[core::Option::AppendWildcardsWhenSearching]);
  });
  a.SetHandler(C::ShowMainMenu, [this](int) {
    actions_->SetChecked(LibraryCommand::Dockable, connect_.GetDockState(2));
    const controls::SoftButton* button = buttons_.back();
    actions_->Main()->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  a.SetHandler(C::Dockable, [this](int) {
    const bool current = actions_->IsChecked(LibraryCommand::Dockable);
    actions_->SetChecked(LibraryCommand::Dockable, connect_.SetDockState(current, 2));
  });
  // Closing destroys this window: it happens once the command has returned.
  a.SetHandler(C::Hide, [this](int) {
    QTimer::singleShot(0, &connect_, [connect = &connect_] { connect->SetWindowState(false, 3); });
  });
  a.SetHandler(C::Exit, [this](int) {
    QTimer::singleShot(0, &connect_, [connect = &connect_] { connect->SetWindowState(true, 3); });
  });
  a.SetHandler(C::HelpContents, [this](int) { connect_.CallBrowser(18); });
  a.SetHandler(C::ChangeDatabase, [this](int) { ChangeDatabase(); });
  a.SetHandler(C::Find, [this](int) { SearchMe(); });
  a.SetHandler(C::AddFromFile, [this](int) { AddFromFile(); });
  a.SetHandler(C::CreateCategoryFromFile, [this](int) { CreateCategoryFromFile(); });
  a.SetHandler(C::ImportCode, [this](int) { ArmImportPick(PickKind::ImportCode); });
  a.SetHandler(C::ImportCategory, [this](int) { ArmImportPick(PickKind::ImportCategory); });
  a.SetHandler(C::ExitImport, [this](int) { HidePanel(); });
  a.SetHandler(C::PreviewCode, [this](int) { ShowPreview(true); });
  a.SetHandler(C::ExitPreview, [this](int) { ShowPreview(false); });
  a.SetHandler(C::ImportDatabase, [this](int) { OpenSecondDatabase(PanelMode::ImportDatabase); });
  a.SetHandler(C::ExportDatabase, [this](int) { OpenSecondDatabase(PanelMode::ExportDatabase); });
  a.SetHandler(C::AddToFavorites, [this](int) {
    const LibraryNodeKind kind = KindOf(tree_->Nodes().SelectedItem());
    if ((kind != LibraryNodeKind::Snip && kind != LibraryNodeKind::PackageSnip) || items_.snip.id < 1) return;
    if (AddFavorite(connect_.GetSettings().favorite_snips, {items_.snip.id, items_.snip.name})) {
      SetStatus(QStringLiteral("Added ") + items_.snip.name + QStringLiteral(" to the favorites"));
    } else {
      SetStatus(items_.snip.name + QStringLiteral(" is already a favorite"));
    }
    connect_.CallBrowser(22);
  });
  a.SetHandler(C::Favorites, [this](int) {
    FavoritesDialog dialog(connect_.GetSettings().favorite_snips, connect_.GetPrompts(), this);
    dialog.exec();
    connect_.CallBrowser(22);
  });
  a.SetHandler(C::FindNext, [this](int) { FindNextHit(); });
  a.SetHandler(C::CompactAndRepair, [this](int) { connect_.CompactDb(0); });
}

void CodeLibraryWindow::InitMenuChecks() {
  const core::Settings& settings = connect_.GetSettings();
  for (std::size_t i = 0; i < 8 && i < settings.code_kind_flags.size(); ++i) {
    actions_->SetChecked(LibraryCommand::Filter, settings.code_kind_flags[i], int(i));
  }
  actions_->SetChecked(LibraryCommand::ConfirmDeletes, settings.confirm_deletes);
  actions_->SetChecked(LibraryCommand::ConfirmChanges,
                       settings.options[core::Option::ConfirmChangesMadeInCodeLibraryEditor]);
}

void CodeLibraryWindow::SaveSelected(ShownKind kind) {
  const LibraryNodeKind selected = KindOf(tree_->Nodes().SelectedItem());
  const bool fits = kind == ShownKind::Snip
                        ? selected == LibraryNodeKind::Snip || selected == LibraryNodeKind::PackageSnip
                    : kind == ShownKind::Handler ? selected == LibraryNodeKind::Handler
                                                 : selected == LibraryNodeKind::Header;
  // The text belongs to the item shown, whichever node the selection has moved to since.
  if (!fits || items_.shown != kind || !items_.changed || !items_.ShownIsEditable()) return;
  SaveShown();
}

void CodeLibraryWindow::Forget(LibraryNodeKind kind, qint64 id) {
  const ShownKind shown = kind == LibraryNodeKind::Snip      ? ShownKind::Snip
                          : kind == LibraryNodeKind::Handler ? ShownKind::Handler
                          : kind == LibraryNodeKind::Header  ? ShownKind::Header
                          : kind == LibraryNodeKind::Package ? ShownKind::Package
                                                             : ShownKind::Nothing;
  if (shown == ShownKind::Nothing) return;
  if (items_.shown == shown && items_.shown_id == id) {
    items_.shown = ShownKind::Nothing;
    items_.shown_id = 0;
    items_.shown_name.clear();
    items_.changed = false;
    if (shown != ShownKind::Package) LoadEditor({});
  }
  if (shown == ShownKind::Snip && items_.snip.id == id) items_.snip = {};
  if (shown == ShownKind::Handler && items_.handler.id == id) items_.handler = {};
  if (shown == ShownKind::Header && items_.header.id == id) items_.header = {};
  if (shown == ShownKind::Package && items_.package.id == id) items_.package = {};
}

void CodeLibraryWindow::ArmSnipPick(PickKind kind) {
  const NodeHandle node = tree_->Nodes().SelectedItem();
  const LibraryNodeKind node_kind = KindOf(node);
  if (node_kind != LibraryNodeKind::Snip && node_kind != LibraryNodeKind::PackageSnip) return;
  PendingPick pick;
  pick.kind = kind;
  pick.source = RecordOf(node);
  if (kind == PickKind::Move) {
    pick.prompt = QStringLiteral("Click on the category to move ") + node.Text() + QStringLiteral(" to...");
    pick.complete = [this](const PendingPick& done, LibraryNodeKind, qint64 target) {
      editing_->MoveSnip(done.source, target);
    };
  } else {
    pick.prompt = QStringLiteral("Click on the package to add ") + node.Text() + QStringLiteral(" to...");
    pick.complete = [this](const PendingPick& done, LibraryNodeKind, qint64 target) {
      editing_->AddSnipToPackage(done.source, target);
    };
  }
  ArmPick(std::move(pick));
}

void CodeLibraryWindow::SearchMe() {
  const QString text = find_->text();
  if (text.isEmpty()) return;
  if (text == last_search_ && current_hit_ < 0) return;  // found nothing, and nothing has been typed since
  const bool again = text == last_search_;
  last_search_ = text;
  controls::TreeModel& nodes = tree_->Nodes();
  for (const SearchHit& hit : hits_) {
    if (const NodeHandle node = NodeOfHit(nodes, hit)) node.SetForeColor(QColor());
  }
  // The tree may have changed since the last search: the hits are always found anew.
  const int shown = current_hit_;
  hits_ =
      FindHits(nodes, SearchWords(text), connect_.GetSettings().options[core::Option::AppendWildcardsWhenSearching]);
  const QColor highlight = ColourOfValue(connect_.GetSettings().editor_colors[5]);
  for (const SearchHit& hit : hits_) {
    if (const NodeHandle node = NodeOfHit(nodes, hit)) node.SetForeColor(highlight);
  }
  if (hits_.empty()) {
    current_hit_ = -1;
    connect_.GetPrompts().Tell(QStringLiteral("No items found that match your search criteria"), Icon::Information,
                               QStringLiteral("Search Code Library"));
    return;
  }
  current_hit_ = again && shown >= 0 ? shown : -1;
  FindNextHit();
}

void CodeLibraryWindow::FindNextHit() {
  if (current_hit_ < -1 || hits_.empty() || (current_hit_ == -1 && last_search_.isEmpty())) return;
  const int count = int(hits_.size());
  for (int step = 0; step < count; ++step) {
    current_hit_ = current_hit_ + 1 >= count ? 0 : current_hit_ + 1;
    const NodeHandle node = NodeOfHit(tree_->Nodes(), hits_[std::size_t(current_hit_)]);
    if (!node) continue;  // gone since the search
    node.EnsureVisible();
    tree_->Nodes().SetSelectedItem(node);
    ClickNode(node);
    return;
  }
}

QString CodeLibraryWindow::AskSourceFile() {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Source File");
  question.filter = QStringLiteral(
      "Visual Basic Files (*.bas;*.cls;*.frm;*.ctl;*.dob;*.pag)|*.bas;*.cls;*.frm;*.ctl;*.dob;*.pag|"
      "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
  if (const ide::Project* project = connect_.Vbe().ActiveProject()) {
    question.initial_folder = QFileInfo(project->FileName()).absolutePath();
  }
  return connect_.GetPrompts().OpenFile(question);
}

std::optional<ParsedFile> CodeLibraryWindow::ParseFile(const QString& path) {
  const auto& flags = connect_.GetSettings().code_kind_flags;
  KindFilter kinds{};
  for (std::size_t i = 0; i < kinds.size() && i < flags.size(); ++i) kinds[i] = flags[i];
  try {
    return ParseSourceFile(path, kinds);
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Parse Source File"));
    return std::nullopt;
  }
}

void CodeLibraryWindow::AddFromFile() {
  const QString path = AskSourceFile();
  if (path.isEmpty()) return;
  std::optional<ParsedFile> parsed = ParseFile(path);
  if (!parsed) return;
  parsed_ = std::move(*parsed);
  ShowParsedFile();
}

void CodeLibraryWindow::ShowParsedFile() {
  // The panel shows one thing: a second database that was open goes.
  second_.reset();
  panel_ = PanelMode::SourceFile;
  controls::TreeModel& nodes = second_tree_->Nodes();
  controls::TreeModel::Update freeze(nodes);
  nodes.Clear();
  NodeHandle root = nodes.Add(NodeHandle(), controls::Relationship::Last, QStringLiteral("R"), parsed_.path,
                              SourceFileImage(parsed_.path));
  root.SetKind(int(LibraryNodeKind::OtherRoot));
  const auto kinds = core::CodeKindTable();
  std::array<NodeHandle, 9> kind_nodes{};
  std::array<int, 9> counts{};
  int counter = 0;
  for (std::size_t index = 0; index < parsed_.items.size(); ++index) {
    const ParsedItem& item = parsed_.items[index];
    const std::size_t kind = std::size_t(item.kind);
    if (!kind_nodes[kind]) {
      kind_nodes[kind] = nodes.Add(root, controls::Relationship::Child, QStringLiteral("C%1").arg(kind),
                                   QString::fromLatin1(kinds[kind].caption), kinds[kind].image);
      kind_nodes[kind].SetTag(QString::number(kind));
      kind_nodes[kind].SetKind(int(LibraryNodeKind::ParsedKind));
      kind_nodes[kind].SetPayload(qint64(kind));
    }
    ++counts[kind];
    const QString key = QStringLiteral("F%1").arg(counter++);
    NodeHandle node = nodes.Add(kind_nodes[kind], controls::Relationship::Child, key, item.name, kinds[kind].image);
    node.SetTag(QString::number(index + 1));
    node.SetKind(int(LibraryNodeKind::ParsedItem));
    node.SetPayload(qint64(index));
    const QString details[] = {QStringLiteral("Code Lines - %1").arg(item.line_count),
                               QStringLiteral("Line Number - %1").arg(item.line),
                               QStringLiteral("Parameters - ") + item.parameters,
                               QStringLiteral("Type - ") + QString::fromLatin1(kinds[kind].caption)};
    for (int d = 0; d < 4; ++d) {
      NodeHandle detail = nodes.Add(node, controls::Relationship::Child, QStringLiteral("X%1%2").arg(key).arg(d + 1),
                                    details[d], int(LibraryImage::Detail));
      detail.SetKind(int(LibraryNodeKind::ParsedDetail));
      detail.SetPayload(qint64(index));
    }
  }
  for (std::size_t kind = 0; kind < kind_nodes.size(); ++kind) {
    if (kind_nodes[kind]) {
      kind_nodes[kind].SetText(QString::fromLatin1(kinds[kind].caption) + QStringLiteral(" (%1)").arg(counts[kind]));
    }
  }
  root.SetExpanded(true);
  right_->setCurrentWidget(second_tree_);
  SetStatus(QStringLiteral("%1 items in ").arg(parsed_.items.size()) + parsed_.path);
}

SnipRow CodeLibraryWindow::SnipOfParsed(const ParsedItem& item) const {
  SnipRow snip;
  snip.name = item.name.left(kSnipNameLimit);
  snip.description = QStringLiteral("Imported by Code Library");
  snip.code = item.text;
  snip.parameters = item.parameters;
  snip.path = parsed_.path;
  snip.scope = item.scope;
  snip.type = item.kind;
  snip.hot_key = QStringLiteral("000");
  return snip;
}

void CodeLibraryWindow::ArmImportPick(PickKind kind) {
  const NodeHandle node = second_tree_->Nodes().SelectedItem();
  const LibraryNodeKind node_kind = KindOf(node);
  const bool code = kind == PickKind::ImportCode;
  if (node_kind != (code ? LibraryNodeKind::ParsedItem : LibraryNodeKind::ParsedKind)) {
    SetStatus(code ? QStringLiteral("You must select a function first")
                   : QStringLiteral("You must select a category first"));
    return;
  }
  PendingPick pick;
  pick.kind = kind;
  pick.source = RecordOf(node);
  pick.prompt = code ? QStringLiteral("Select the category that you want to import this function to")
                     : QStringLiteral("Select the category that you want to import this folder to");
  pick.complete = [this, code](const PendingPick& done, LibraryNodeKind, qint64 cat_id) {
    std::vector<SnipRow> snips;
    for (std::size_t i = 0; i < parsed_.items.size(); ++i) {
      const bool wanted = code ? qint64(i) == done.source : parsed_.items[i].kind == done.source;
      if (wanted) snips.push_back(SnipOfParsed(parsed_.items[i]));
    }
    ImportSnips(cat_id, std::move(snips));
  };
  ArmPick(std::move(pick));
}

void CodeLibraryWindow::ImportSnips(qint64 cat_id, std::vector<SnipRow> snips) {
  const std::unique_ptr<LibraryStore> store = Store();
  const NodeHandle category = FindRecordNode(tree_->Nodes(), LibraryNodeKind::Category, cat_id);
  if (!store || !category || snips.empty()) return;
  try {
    for (SnipRow& snip : snips) {
      snip.cat_id = cat_id;
      snip.lib_id = RecordOf(category.Parent());
    }
    const std::vector<qint64> ids = store->AddSnips(snips);
    LibraryNodeKey keys(counters_);
    NodeHandle last;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      last = AddSnipNode(tree_->Nodes(), category, keys.NextSnip(), ids[i], snips[i].name, snips[i].type,
                         LibraryNodeKind::Snip);
      UpdateNodeCount(last, true);
    }
    if (last) last.EnsureVisible();
    SetStatus(QStringLiteral("Imported %1 items into ").arg(ids.size()) + BareName(category));
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                               QStringLiteral("Method / ImportFunction failed"));
  }
}

void CodeLibraryWindow::CreateCategoryFromFile() {
  const NodeHandle selected = tree_->Nodes().SelectedItem();
  NodeHandle library = selected;
  if (KindOf(library) == LibraryNodeKind::Category) library = library.Parent();
  if (KindOf(library) != LibraryNodeKind::Library) return;
  const qint64 lib_id = RecordOf(library);
  const QString path = AskSourceFile();
  if (path.isEmpty()) return;
  std::optional<ParsedFile> parsed = ParseFile(path);
  if (!parsed || parsed->items.empty()) return;
  parsed_ = std::move(*parsed);
  const std::unique_ptr<LibraryStore> store = Store();
  if (!store) return;
  const auto kinds = core::CodeKindTable();
  try {
    // The file arrives whole or not at all: one category a code kind, all in one transaction.
    db::Transaction transaction(store->Database());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      std::vector<SnipRow> snips;
      for (const ParsedItem& item : parsed_.items) {
        if (std::size_t(item.kind) == kind) snips.push_back(SnipOfParsed(item));
      }
      if (!snips.empty()) store->AddCategoryWithSnips(lib_id, QString::fromLatin1(kinds[kind].caption), snips);
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                               QStringLiteral("Method / CreateCategoryFromFile failed"));
    return;
  }
  LoadLibraryTree();
  if (const NodeHandle node = FindRecordNode(tree_->Nodes(), LibraryNodeKind::Library, lib_id)) {
    node.EnsureVisible();
    node.SetExpanded(true);
  }
}

void CodeLibraryWindow::OpenSecondDatabase(PanelMode mode) {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Library Database");
  question.filter = QStringLiteral("Library Databases (*.db;*.mdb)|*.db;*.mdb|All Files (*.*)|*.*");
  if (const ide::Project* project = connect_.Vbe().ActiveProject()) {
    question.initial_folder = QFileInfo(project->FileName()).absolutePath();
  }
  const QString path = connect_.GetPrompts().OpenFile(question);
  if (path.isEmpty()) return;
  SecondOpen opened = library::OpenSecondDatabase(path, connect_.DatabasePath(),
                                                  core::DatabasePassword(connect_.GetSettings().db_password));
  if (!opened.database) {
    connect_.GetPrompts().Tell(opened.text,
                               opened.refusal == SecondRefusal::SameFile  ? Icon::Information
                               : opened.refusal == SecondRefusal::NotOurs ? Icon::Critical
                                                                          : Icon::Exclamation,
                               opened.title);
    return;
  }
  if (mode == PanelMode::ExportDatabase && opened.database->Db().IsReadOnly()) {
    const db::Error error(db::ErrorNumber::ReadOnly, QStringLiteral("The database is read-only: ") + path);
    connect_.GetPrompts().Tell(QStringLiteral("Error: %1 - %2").arg(error.Code()).arg(error.Description()),
                               Icon::Exclamation, QStringLiteral("GetDatabase2"));
    return;
  }
  parsed_ = {};
  second_ = std::move(opened.database);
  panel_ = mode;
  actions_->ApplyMask({}, false);
  ShowSecondTree();
  right_->setCurrentWidget(second_tree_);
  SetStatus(mode == PanelMode::ImportDatabase
                ? QStringLiteral("You can drag items to your database from the Import database")
                : QStringLiteral("You can drag items from your database to the Export database"));
}

void CodeLibraryWindow::ShowSecondTree() {
  if (!second_) return;
  try {
    LibraryStore store(second_->Db());
    BuildLibraryTree(second_tree_->Nodes(), store, TreeDefaults{-1, 1, 1, false}, second_counters_);
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("FillTree"));
  }
}

void CodeLibraryWindow::ShowPreview(bool show) {
  if (show) {
    const NodeHandle node = second_tree_->Nodes().SelectedItem();
    if (panel_ != PanelMode::SourceFile || KindOf(node) != LibraryNodeKind::ParsedItem) return;
    // The preview is no item of the library: leaving the shown item first keeps its edit, and the preview's text
    // is never saved anywhere.
    if (!LeaveShownItem()) return;
    items_.shown = ShownKind::Nothing;
    items_.shown_id = 0;
    items_.shown_name.clear();
    previewing_ = true;
    actions_->ApplyMask({}, false);
    LoadEditor(parsed_.items.at(std::size_t(RecordOf(node))).text);
    editor_->setReadOnly(true);
    right_->setCurrentWidget(editor_);
    SetStatus(QStringLiteral("Previewing file contents for import - Escape exits"));
    return;
  }
  if (!previewing_) return;
  previewing_ = false;
  editor_->setReadOnly(false);
  LoadEditor({});
  right_->setCurrentWidget(second_tree_);
  SetStatus(QStringLiteral("You can drag functions to categories in the treeview - Escape Exits"));
}

void CodeLibraryWindow::HidePanel() {
  if (previewing_) ShowPreview(false);
  second_.reset();
  parsed_ = {};
  panel_ = PanelMode::Hidden;
  second_tree_->Nodes().Clear();
  right_->setCurrentWidget(editor_);
  SetStatus(QStringLiteral("Ready..."));
}

QString CodeLibraryWindow::BeginDrag(controls::TreeView& tree, const NodeHandle& node) {
  dragged_.reset();
  const LibraryNodeKind kind = KindOf(node);
  Dragged dragged{&tree, kind, RecordOf(node), RecordOf(node.Parent())};
  const bool from_second = &tree == second_tree_;
  QString text = node.Text();
  switch (kind) {
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::PackageSnip:
    case LibraryNodeKind::Category:
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header:
      // Nothing is dragged out of an export database, nor the built-in handler out of anywhere.
      if (from_second && panel_ != PanelMode::ImportDatabase) return {};
      if (kind == LibraryNodeKind::Handler && dragged.id == -1) return {};
      break;
    case LibraryNodeKind::ParsedItem:
    case LibraryNodeKind::ParsedKind:
      if (!from_second || panel_ != PanelMode::SourceFile) return {};
      break;
    default:
      return {};
  }
  // Outside the add-in a snip or template carries its text, never a record number.
  try {
    if (kind == LibraryNodeKind::ParsedItem) {
      text = parsed_.items.at(std::size_t(dragged.id)).text;
    } else if (kind == LibraryNodeKind::Snip || kind == LibraryNodeKind::PackageSnip) {
      const std::unique_ptr<LibraryStore> main = Store();
      std::optional<SnipRow> snip;
      if (from_second && second_) snip = LibraryStore(second_->Db()).FindSnip(dragged.id);
      if (!from_second && main) snip = main->FindSnip(dragged.id);
      if (snip) text = snip->code;
    }
  } catch (const std::exception&) {
    // The name still goes.
  }
  dragged_ = dragged;
  return text;
}

void CodeLibraryWindow::EndDrag() {
  dragged_.reset();
  tree_->Nodes().SetDropHighlight({});
  second_tree_->Nodes().SetDropHighlight({});
}

bool CodeLibraryWindow::AcceptsDrop(controls::TreeView& tree, const NodeHandle& target) const {
  const LibraryNodeKind to = KindOf(target);
  if (!dragged_) {
    // Text from outside: code onto a category, a handler or a header root of the library.
    return &tree == tree_ && (to == LibraryNodeKind::Category || to == LibraryNodeKind::HandlersRoot ||
                              to == LibraryNodeKind::HeadersRoot);
  }
  const LibraryNodeKind from = dragged_->kind;
  const bool across = dragged_->tree != &tree;
  if (&tree == second_tree_) {
    if (!across || panel_ != PanelMode::ExportDatabase) return false;
  } else if (across && panel_ != PanelMode::ImportDatabase && panel_ != PanelMode::SourceFile) {
    return false;
  }
  switch (from) {
    case LibraryNodeKind::Snip:
      return to == LibraryNodeKind::Category || (!across && to == LibraryNodeKind::Package);
    case LibraryNodeKind::PackageSnip:
      return !across && to == LibraryNodeKind::Package;
    case LibraryNodeKind::Category:
      return to == LibraryNodeKind::Library;
    case LibraryNodeKind::Handler:
      return across && to == LibraryNodeKind::HandlersRoot;
    case LibraryNodeKind::Header:
      return across && to == LibraryNodeKind::HeadersRoot;
    case LibraryNodeKind::ParsedItem:
    case LibraryNodeKind::ParsedKind:
      return to == LibraryNodeKind::Category;
    default:
      return false;
  }
}

void CodeLibraryWindow::Drop(controls::TreeView& tree, const NodeHandle& target, const QString& text) {
  if (!target || !AcceptsDrop(tree, target)) {
    EndDrag();
    return;
  }
  try {
    if (&tree == second_tree_) {
      DropOnSecond(target);
    } else {
      DropOnLibrary(target, text);
    }
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Drag Drop"));
  }
  EndDrag();
}

void CodeLibraryWindow::DropOnSecond(const NodeHandle& target) {
  const std::unique_ptr<LibraryStore> main = Store();
  if (!main || !second_) return;
  LibraryStore export_store(second_->Db());
  const Dragged dragged = *dragged_;
  controls::TreeModel& nodes = second_tree_->Nodes();
  LibraryNodeKey keys(second_counters_);
  switch (dragged.kind) {
    case LibraryNodeKind::Snip: {
      const std::optional<SnipRow> snip = main->FindSnip(dragged.id);
      const std::optional<qint64> id =
          TransferSnip(*main, export_store, dragged.id, RecordOf(target), RecordOf(target.Parent()));
      if (!id || !snip) break;
      const NodeHandle node =
          AddSnipNode(nodes, target, keys.NextSnip(), *id, snip->name, snip->type, LibraryNodeKind::Snip);
      UpdateNodeCount(node, true);
      SetStatus(QStringLiteral("Exported ") + snip->name);
      break;
    }
    case LibraryNodeKind::Category:
      if (TransferCategory(*main, export_store, dragged.id, RecordOf(target))) {
        ShowSecondTree();
        SetStatus(QStringLiteral("Exported the category"));
      }
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header: {
      const bool handler = dragged.kind == LibraryNodeKind::Handler;
      const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
      const std::optional<TemplateRow> row = main->FindTemplate(kind, dragged.id);
      const std::optional<qint64> id = TransferTemplate(*main, export_store, kind, dragged.id);
      if (!id || !row) {
        connect_.GetPrompts().Tell(QStringLiteral("Error in database - can't find %1 id [%2]")
                                       .arg(handler ? u"handler" : u"header")
                                       .arg(dragged.id),
                                   Icon::Critical,
                                   handler ? QStringLiteral("Export Handler") : QStringLiteral("Export Header"));
        break;
      }
      NodeHandle node =
          nodes.Add(target, controls::Relationship::Child, handler ? keys.NextHandler() : keys.NextHeader(), row->name,
                    int(handler ? LibraryImage::Handler : LibraryImage::Header));
      node.SetTag(QString::number(*id));
      node.SetKind(int(dragged.kind));
      node.SetPayload(*id);
      UpdateNodeCount(node, true);
      break;
    }
    default:
      break;
  }
}

void CodeLibraryWindow::DropOnLibrary(const NodeHandle& target, const QString& text) {
  const std::unique_ptr<LibraryStore> store = Store();
  if (!store) return;
  const LibraryNodeKind to = KindOf(target);
  if (!dragged_) {
    // Code dropped from outside becomes a snip of the category, or a handler or header.
    if (to == LibraryNodeKind::Category) {
      editing_->AddNewSnip(text, target);
    } else {
      editing_->AddNewTemplate(to == LibraryNodeKind::HandlersRoot, text, true);
    }
    return;
  }
  const Dragged dragged = *dragged_;
  if (dragged.tree == tree_) {
    switch (dragged.kind) {
      case LibraryNodeKind::Snip:
        if (to == LibraryNodeKind::Category) editing_->MoveSnip(dragged.id, RecordOf(target));
        if (to == LibraryNodeKind::Package) editing_->AddSnipToPackage(dragged.id, RecordOf(target));
        break;
      case LibraryNodeKind::PackageSnip:
        // From one package to another: the entry moves, the snip stays where it is.
        if (dragged.parent_id != RecordOf(target) && store->AddToPackage(RecordOf(target), dragged.id)) {
          store->RemoveFromPackage(dragged.parent_id, dragged.id);
          LoadLibraryTree();
        }
        break;
      case LibraryNodeKind::Category:
        if (store->MoveCategory(dragged.id, RecordOf(target))) {
          LoadLibraryTree();
          if (const NodeHandle node = FindRecordNode(tree_->Nodes(), LibraryNodeKind::Category, dragged.id)) {
            node.EnsureVisible();
          }
        }
        break;
      default:
        break;
    }
    return;
  }
  if (panel_ == PanelMode::SourceFile) {
    std::vector<SnipRow> snips;
    for (std::size_t i = 0; i < parsed_.items.size(); ++i) {
      const bool wanted =
          dragged.kind == LibraryNodeKind::ParsedItem ? qint64(i) == dragged.id : parsed_.items[i].kind == dragged.id;
      if (wanted) snips.push_back(SnipOfParsed(parsed_.items[i]));
    }
    ImportSnips(RecordOf(target), std::move(snips));
    return;
  }
  if (panel_ != PanelMode::ImportDatabase || !second_) return;
  const LibraryStore import_store(second_->Db());
  switch (dragged.kind) {
    case LibraryNodeKind::Snip: {
      const std::optional<SnipRow> snip = import_store.FindSnip(dragged.id);
      const std::optional<qint64> id =
          TransferSnip(import_store, *store, dragged.id, RecordOf(target), RecordOf(target.Parent()));
      if (!id || !snip) break;
      LibraryNodeKey keys(counters_);
      const NodeHandle node =
          AddSnipNode(tree_->Nodes(), target, keys.NextSnip(), *id, snip->name, snip->type, LibraryNodeKind::Snip);
      UpdateNodeCount(node, true);
      node.EnsureVisible();
      SetStatus(QStringLiteral("Imported ") + snip->name);
      break;
    }
    case LibraryNodeKind::Category:
      if (const std::optional<qint64> id = TransferCategory(import_store, *store, dragged.id, RecordOf(target))) {
        LoadLibraryTree();
        if (const NodeHandle node = FindRecordNode(tree_->Nodes(), LibraryNodeKind::Category, *id)) {
          node.EnsureVisible();
        }
        SetStatus(QStringLiteral("Imported the category"));
      }
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header: {
      const bool handler = dragged.kind == LibraryNodeKind::Handler;
      const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
      const std::optional<TemplateRow> row = import_store.FindTemplate(kind, dragged.id);
      const std::optional<qint64> id = TransferTemplate(import_store, *store, kind, dragged.id);
      if (!id || !row) break;
      LibraryNodeKey keys(counters_);
      NodeHandle node =
          tree_->Nodes().Add(target, controls::Relationship::Child, handler ? keys.NextHandler() : keys.NextHeader(),
                             row->name, int(handler ? LibraryImage::Handler : LibraryImage::Header));
      node.SetTag(QString::number(*id));
      node.SetKind(int(dragged.kind));
      node.SetPayload(*id);
      UpdateNodeCount(node, true);
      node.EnsureVisible();
      SetStatus(QStringLiteral("Imported ") + row->name);
      break;
    }
    default:
      break;
  }
}

void CodeLibraryWindow::ChangeDatabase() {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Library Database");
  question.filter = QStringLiteral("Library Databases (*.db;*.mdb)|*.db;*.mdb|All Files (*.*)|*.*");
  question.file_name = connect_.DatabasePath();
  const QString path = connect_.GetPrompts().OpenFile(question);
  if (path.isEmpty()) return;
  connect_.OpenDatabase(path);
}

}  // namespace library
