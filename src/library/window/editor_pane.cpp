#include "library/window/editor_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPalette>
#include <QPlainTextEdit>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/static_tables.h"
#include "library/editing/colours_dialog.h"
#include "library/panes/code_colouring.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "library/window/library_actions.h"
#include "platform/controls/colour_palette.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"
#include "platform/db/error.h"
#include "platform/vb/error.h"

namespace library {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using controls::NodeHandle;

EditorPane::EditorPane(WindowServices services, QPlainTextEdit& editor)
    : services_(std::move(services)), editor_(editor) {
  const core::Settings& settings = services_.connect.GetSettings();
  QFont font(settings.editor_font.name, settings.editor_font.size);
  font.setBold(settings.editor_font.bold);
  font.setItalic(settings.editor_font.italic);
  font.setStrikeOut(settings.editor_font.strike);
  font.setUnderline(settings.editor_font.underline);
  if (!QFontDatabase::hasFamily(font.family())) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  editor_.setFont(font);
  highlighter_ = new CodeHighlighter(editor_.document());
  ApplyColours(settings.editor_colors);
  QObject::connect(&editor_, &QPlainTextEdit::textChanged, &editor_, [this] {
    if (!loading_ && items_.ShownIsEditable()) items_.changed = true;
  });
}

QString EditorPane::Text() const {
  QString text = editor_.toPlainText();
  if (line_break_ != u"\n") text.replace(u'\n', line_break_);
  return text;
}

void EditorPane::Load(const QString& text) {
  // The editor keeps bare line feeds; the item's own line breaks come back when its text is read.
  if (const std::unique_ptr<LibraryStore> store = services_.store(); store && !text.isEmpty()) {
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
  editor_.setPlainText(text);
  loading_ = false;
}

bool EditorPane::Show(const NodeHandle& node) {
  const LibraryNodeKind kind = KindOf(node);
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
        // The token went into the item shown, which stays shown and edited.
        InsertVariable(node);
        return false;
      default:
        break;
    }
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Node Click"));
  }
  const bool has_text = items_.shown != ShownKind::Nothing && items_.shown != ShownKind::Package;
  if (!has_text) Load({});
  items_.changed = false;
  return has_text;
}

NodeHandle EditorPane::ShownNode() const {
  const LibraryNodeKind kind = items_.shown == ShownKind::Snip      ? LibraryNodeKind::Snip
                               : items_.shown == ShownKind::Handler ? LibraryNodeKind::Handler
                               : items_.shown == ShownKind::Header  ? LibraryNodeKind::Header
                               : items_.shown == ShownKind::Package ? LibraryNodeKind::Package
                                                                    : LibraryNodeKind::None;
  if (kind == LibraryNodeKind::None) return {};
  controls::TreeModel& nodes = services_.tree.Nodes();
  const NodeHandle selected = nodes.SelectedItem();
  const bool selected_is_shown =
      RecordOf(selected) == items_.shown_id &&
      (KindOf(selected) == kind || (kind == LibraryNodeKind::Snip && KindOf(selected) == LibraryNodeKind::PackageSnip));
  return selected_is_shown ? selected : FindRecordNode(nodes, kind, items_.shown_id);
}

void EditorPane::ShowSnip(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = services_.store();
  const qint64 id = RecordOf(node);
  const std::optional<SnipRow> snip = store ? store->FindSnip(id) : std::nullopt;
  if (!snip) {
    items_.snip.code.clear();
    services_.connect.GetPrompts().Tell(QStringLiteral("Cannot locate function ID: %1 in the database!").arg(id),
                                        Icon::Critical, QStringLiteral("Retreive Function"));
    return;
  }
  const auto scopes = core::ScopeNameTable();
  const auto kinds = core::CodeKindTable();
  if (snip->scope < 0 || snip->scope >= int(scopes.size()) || snip->type < 0 || snip->type >= int(kinds.size())) {
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
  }
  Load(snip->code);
  services_.status(QString::fromLatin1(scopes[std::size_t(snip->scope)]) + u' ' +
                   QString::fromLatin1(kinds[std::size_t(snip->type)].keyword) + u' ' + snip->name + u'(' +
                   snip->parameters + u')');
  items_.snip = {Text(), snip->func_id, node.Text()};
  items_.shown = ShownKind::Snip;
  items_.shown_id = snip->func_id;
  items_.shown_name = node.Text();
}

void EditorPane::ShowTemplate(const NodeHandle& node, bool handler) {
  const qint64 id = RecordOf(node);
  if (handler && id == -1) {
    Load(services_.connect.GetSettings().error_handler.message);
    items_.shown = ShownKind::Handler;
    items_.shown_id = -1;
    items_.shown_name = node.Text();
    // The built-in handler is chosen like any other, so it becomes the current handler.
    items_.handler = {Text(), -1, node.Text()};
    services_.status(node.Text());
    return;
  }
  const std::unique_ptr<LibraryStore> store = services_.store();
  const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
  const std::optional<TemplateRow> row = store ? store->FindTemplate(kind, id) : std::nullopt;
  if (!row) {
    if (handler) items_.handler.body.clear();
    services_.connect.GetPrompts().Tell(
        QStringLiteral("Error in database - can't find %1 id [%2]").arg(handler ? u"handler" : u"header").arg(id),
        Icon::Critical, handler ? QStringLiteral("Edit Handler") : QStringLiteral("Edit Header"));
    return;
  }
  (handler ? items_.handler : items_.header) = {row->body, row->id, row->name};
  Load(row->body);
  services_.status(row->name + u' ' + QString::number(row->id));
  items_.shown = handler ? ShownKind::Handler : ShownKind::Header;
  items_.shown_id = row->id;
  items_.shown_name = row->name;
}

void EditorPane::ShowPackage(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = services_.store();
  const qint64 id = RecordOf(node);
  const std::optional<PackageRow> row = store ? store->FindPackage(id) : std::nullopt;
  if (!row) {
    services_.connect.GetPrompts().Tell(QStringLiteral("Error in database - can't find package id [%1]").arg(id),
                                        Icon::Critical, QStringLiteral("View Package"));
    return;
  }
  items_.package = {true, row->package_id, row->name};
  items_.shown = ShownKind::Package;
  items_.shown_id = row->package_id;
  items_.shown_name = row->name;
  services_.status(row->name + u' ' + QString::number(row->package_id));
}

void EditorPane::InsertVariable(const NodeHandle& node) {
  const std::unique_ptr<LibraryStore> store = services_.store();
  const qint64 id = RecordOf(node);
  const std::optional<VariableRow> row = store ? store->FindVariable(id) : std::nullopt;
  if (!row) {
    services_.connect.GetPrompts().Tell(QStringLiteral("Error in database - can't find variable id [%1]").arg(id),
                                        Icon::Critical, QStringLiteral("Edit Variable"));
    return;
  }
  if (!items_.ShownIsEditable()) {
    services_.status(QStringLiteral("Show a snip, handler or header to insert ") + row->tag +
                     QStringLiteral(" into it"));
    return;
  }
  // The token is an edit of the item shown: it marks it changed, and leaving it saves or asks.
  editor_.setFocus();
  editor_.textCursor().insertText(row->tag);
  services_.status(QStringLiteral("Inserted Smart Variable - ") + row->name + u": " + row->value);
}

bool EditorPane::SaveShown() {
  const std::unique_ptr<LibraryStore> store = services_.store();
  const QString text = Text();
  bool saved = false;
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
  } catch (const std::exception& error) {
    // A snip's failure is told in a message, a template's in the shared report; the edit stays either way.
    if (items_.shown == ShownKind::Snip) {
      services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                                          QStringLiteral("Method / SaveFunction failed"));
    } else {
      services_.report(
          error, items_.shown == ShownKind::Handler ? QStringLiteral("SaveHandler") : QStringLiteral("SaveHeader"));
    }
    return false;
  }
  if (!saved) {
    services_.connect.GetPrompts().Tell(QStringLiteral("Cannot locate ID: %1 in the database!").arg(items_.shown_id),
                                        Icon::Exclamation, QStringLiteral("Save"));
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
  services_.status(QStringLiteral("Saved ") + items_.shown_name);
  return true;
}

bool EditorPane::LeaveShownItem() {
  if (!items_.changed || !items_.ShownIsEditable()) {
    items_.changed = false;
    return true;
  }
  if (services_.connect.GetSettings().options[core::Option::ConfirmChangesMadeInCodeLibraryEditor]) {
    static const char* const kTitles[] = {"", "Save Function", "Save Handler", "Save Header"};
    const Answer answer = services_.connect.GetPrompts().Ask(
        QStringLiteral("Save changes to ") + items_.shown_name + u'?', Buttons::YesNo, Icon::Question,
        QString::fromLatin1(kTitles[int(items_.shown)]));
    if (answer != Answer::Yes) {
      items_.changed = false;
      return true;
    }
  }
  return SaveShown();
}

void EditorPane::SaveSelected(ShownKind kind) {
  const LibraryNodeKind selected = KindOf(services_.tree.Nodes().SelectedItem());
  const bool fits = kind == ShownKind::Snip
                        ? selected == LibraryNodeKind::Snip || selected == LibraryNodeKind::PackageSnip
                    : kind == ShownKind::Handler ? selected == LibraryNodeKind::Handler
                                                 : selected == LibraryNodeKind::Header;
  // The text belongs to the item shown, whichever node the selection has moved to since.
  if (!fits || items_.shown != kind || !items_.changed || !items_.ShownIsEditable()) return;
  SaveShown();
}

void EditorPane::ForgetCurrentItems() {
  items_ = {};
  Load({});
}

void EditorPane::Forget(LibraryNodeKind kind, qint64 id) {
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
    if (shown != ShownKind::Package) Load({});
  }
  if (shown == ShownKind::Snip && items_.snip.id == id) items_.snip = {};
  if (shown == ShownKind::Handler && items_.handler.id == id) items_.handler = {};
  if (shown == ShownKind::Header && items_.header.id == id) items_.header = {};
  if (shown == ShownKind::Package && items_.package.id == id) items_.package = {};
}

void EditorPane::StartPreview(const QString& text) {
  items_.shown = ShownKind::Nothing;
  items_.shown_id = 0;
  items_.shown_name.clear();
  previewing_ = true;
  Load(text);
  editor_.setReadOnly(true);
}

void EditorPane::StopPreview() {
  previewing_ = false;
  editor_.setReadOnly(false);
}

void EditorPane::ShowCurrentSnip() {
  Load(items_.snip.code);
  items_.changed = false;
  if (items_.snip.id > 0) {
    items_.shown = ShownKind::Snip;
    items_.shown_id = items_.snip.id;
    items_.shown_name = items_.snip.name;
  }
}

void EditorPane::RegisterCommands(LibraryActions& actions) {
  using C = LibraryCommand;
  actions.SetHandler(C::SaveSnip, [this](int) { SaveSelected(ShownKind::Snip); });
  actions.SetHandler(C::SaveHandler, [this](int) { SaveSelected(ShownKind::Handler); });
  actions.SetHandler(C::SaveHeader, [this](int) { SaveSelected(ShownKind::Header); });
  actions.SetHandler(C::Cut, [this](int) { editor_.cut(); });
  actions.SetHandler(C::Copy, [this](int) { editor_.copy(); });
  actions.SetHandler(C::Paste, [this](int) { editor_.paste(); });
  actions.SetHandler(C::SelectAll, [this](int) { editor_.selectAll(); });
  actions.SetHandler(C::CopyCurrent, [this](int) {
    if (!items_.snip.code.isEmpty()) QApplication::clipboard()->setText(items_.snip.code);
  });
  actions.SetHandler(C::ChangeColors, [this](int) { ChangeColours(); });
  actions.SetHandler(C::ChangeFont, [this](int) { ChangeFont(); });
}

void EditorPane::ChangeColours() {
  ColoursDialog dialog(services_.connect.GetSettings().editor_colors, services_.connect.GetPrompts(), editor_.window());
  QObject::connect(&dialog, &ColoursDialog::DefaultsRestored, &dialog, [this](const std::array<qint64, 6>& colours) {
    services_.connect.GetSettings().editor_colors = colours;
    ApplyColours(colours);
  });
  if (services_.connect.GetPrompts().Exec(dialog) != QDialog::Accepted) return;
  services_.connect.GetSettings().editor_colors = dialog.Colours();
  ApplyColours(dialog.Colours());
}

void EditorPane::ApplyColours(const std::array<qint64, 6>& colours) {
  highlighter_->SetColours(colours);
  // The colours are chosen for a page of their own: black text on the desktop's dark base would not read. A dark
  // text colour gets a white page, a light one a black page.
  const QColor text = controls::ColourOfValue(colours[0]);
  QPalette palette = editor_.palette();
  palette.setColor(QPalette::Base, text.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
  palette.setColor(QPalette::Text, text);
  editor_.setPalette(palette);
}

void EditorPane::ChangeFont() {
  const std::optional<QFont> font = services_.connect.GetPrompts().ChooseFont(QStringLiteral("Font"), editor_.font());
  if (!font) return;
  editor_.setFont(*font);
  core::EditorFont& stored = services_.connect.GetSettings().editor_font;
  stored.name = font->family();
  stored.size = font->pointSize() > 0 ? font->pointSize() : stored.size;
  stored.bold = font->bold();
  stored.italic = font->italic();
  stored.strike = font->strikeOut();
  stored.underline = font->underline();
}

}  // namespace library
