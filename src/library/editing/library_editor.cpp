#include "library/editing/library_editor.h"

#include <QApplication>

#include "core/error_text.h"
#include "core/settings.h"
#include "core/static_tables.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "platform/controls/prompts.h"
#include "platform/db/error.h"
#include "platform/vb/error.h"

namespace library {
namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using controls::NodeHandle;
using controls::Relationship;

/// Whether a node's label shows the count of its children behind the name.
bool IsCounted(LibraryNodeKind kind) {
  switch (kind) {
    case LibraryNodeKind::LibrariesRoot:
    case LibraryNodeKind::PackagesRoot:
    case LibraryNodeKind::HandlersRoot:
    case LibraryNodeKind::HeadersRoot:
    case LibraryNodeKind::VariablesRoot:
    case LibraryNodeKind::Library:
    case LibraryNodeKind::Category:
    case LibraryNodeKind::Package:
      return true;
    default:
      return false;
  }
}

QString Counted(const QString& name, int count) { return name + u" (" + QString::number(count) + u')'; }

/// The prefixes of a variable's value lines, as the tree shows them.
const QString kDescriptionPrefix = QStringLiteral("Description - ");
const QString kHotKeyPrefix = QStringLiteral("HotKey - ");

QString NumberText(double value) { return QString::number(value, 'g', 15); }

bool IsSystemName(const QString& label) { return label.startsWith(u"AutoAdd"); }

/// Every node of a record of a kind.
std::vector<NodeHandle> RecordNodes(const controls::TreeModel& tree, LibraryNodeKind kind, qint64 id) {
  std::vector<NodeHandle> found;
  std::vector<NodeHandle> pending = tree.TopNodes();
  while (!pending.empty()) {
    const NodeHandle node = pending.back();
    pending.pop_back();
    if (KindOf(node) == kind && RecordOf(node) == id) found.push_back(node);
    for (const NodeHandle& child : tree.ChildrenOf(node)) pending.push_back(child);
  }
  return found;
}

}  // namespace

QString KindWord(LibraryNodeKind kind) {
  switch (kind) {
    case LibraryNodeKind::Library:
      return QStringLiteral("Library");
    case LibraryNodeKind::Category:
      return QStringLiteral("Category");
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::PackageSnip:
    case LibraryNodeKind::SnipDescription:
      return QStringLiteral("Function");
    case LibraryNodeKind::Handler:
      return QStringLiteral("Handler");
    case LibraryNodeKind::Header:
      return QStringLiteral("Header");
    case LibraryNodeKind::Package:
      return QStringLiteral("Package");
    case LibraryNodeKind::Variable:
      return QStringLiteral("Variable");
    default:
      return {};
  }
}

QString BareName(const NodeHandle& node) {
  QString text = node.Text();
  if (!IsCounted(KindOf(node))) return text;
  if (text.endsWith(u')')) {
    const qsizetype open = text.lastIndexOf(u" (");
    bool number = open >= 0;
    if (number) text.mid(open + 2, text.size() - open - 3).toInt(&number);
    if (number) text.truncate(open);
  }
  return text;
}

double LeadingNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype end = 0;
  // The longest start that reads as a number.
  double value = 0;
  for (qsizetype length = trimmed.size(); length > 0; --length) {
    bool ok = false;
    const double read = trimmed.left(length).toDouble(&ok);
    if (ok) {
      value = read;
      end = length;
      break;
    }
  }
  return end > 0 ? value : 0;
}

LibraryEditor::LibraryEditor(controls::TreeModel& tree, LibraryKeyCounters& counters, controls::Prompts& prompts,
                             core::Settings& settings, EditorHooks hooks)
    : tree_(tree), counters_(counters), prompts_(prompts), settings_(settings), hooks_(std::move(hooks)) {}

NodeHandle LibraryEditor::Root(LibraryNodeKind root) const { return tree_.Find(LibraryNodeKey::Root(root)); }

void LibraryEditor::Fail(const std::exception& error, const QString& title) {
  prompts_.Tell(core::ErrorText(error), Icon::Exclamation, title);
}

void LibraryEditor::Report(const std::exception& error, const QString& procedure) {
  if (hooks_.report_error) {
    hooks_.report_error(error, procedure);
  } else {
    Fail(error, procedure);
  }
}

NodeHandle LibraryEditor::Place(const NodeHandle& parent, const QString& key, const QString& name, int image,
                                int expanded_image, LibraryNodeKind kind, qint64 id, bool counted) {
  NodeHandle node =
      tree_.Add(parent, Relationship::Child, key, counted ? Counted(name, 0) : name, image, expanded_image);
  node.SetTag(QString::number(id));
  node.SetKind(int(kind));
  node.SetPayload(id);
  UpdateNodeCount(node, true);
  tree_.SetSelectedItem(node);
  node.EnsureVisible();
  return node;
}

NodeHandle LibraryEditor::AddNewLibrary() {
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    const NodeHandle root = Root(LibraryNodeKind::LibrariesRoot);
    if (!store || !root) return {};
    const QString name = QStringLiteral("New Library");
    const qint64 id = store->AddLibrary(name);
    LibraryNodeKey keys(counters_);
    const NodeHandle node = Place(root, keys.NextLibrary(), name, int(LibraryImage::Library),
                                  int(LibraryImage::LibraryOpen), LibraryNodeKind::Library, id, true);
    hooks_.show(node);
    hooks_.edit_label(node);
    return node;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("New Library"));
    return {};
  }
}

NodeHandle LibraryEditor::AddNewCategory() {
  const NodeHandle selected = tree_.SelectedItem();
  NodeHandle library_node;
  if (KindOf(selected) == LibraryNodeKind::Library) library_node = selected;
  if (KindOf(selected) == LibraryNodeKind::Category) library_node = selected.Parent();
  if (!library_node) return {};
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return {};
    const QString name = QStringLiteral("New Category");
    const qint64 id = store->AddCategory(RecordOf(library_node), name);
    LibraryNodeKey keys(counters_);
    // The new category reads its bare name; the count follows its first snip, or the next build of the tree.
    const NodeHandle node = Place(library_node, keys.NextCategory(), name, int(LibraryImage::Category),
                                  int(LibraryImage::CategoryOpen), LibraryNodeKind::Category, id, false);
    hooks_.show(node);
    hooks_.edit_label(node);
    return node;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("New Category"));
    return {};
  }
}

NodeHandle LibraryEditor::AddNewTemplate(bool handler, const QString& body, bool edit) {
  const QString title = handler ? QStringLiteral("New Handler") : QStringLiteral("New Header");
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    const NodeHandle root = Root(handler ? LibraryNodeKind::HandlersRoot : LibraryNodeKind::HeadersRoot);
    if (!store || !root) return {};
    const qint64 id = store->AddTemplate(handler ? TemplateKind::Handler : TemplateKind::Header, title, body);
    LibraryNodeKey keys(counters_);
    const QString key = handler ? keys.NextHandler() : keys.NextHeader();
    const NodeHandle node = Place(root, key, title, int(handler ? LibraryImage::Handler : LibraryImage::Header), 0,
                                  handler ? LibraryNodeKind::Handler : LibraryNodeKind::Header, id, false);
    hooks_.show(node);
    if (edit) hooks_.edit_label(node);
    return node;
  } catch (const std::exception& error) {
    Report(error, handler ? QStringLiteral("AddNewHandler") : QStringLiteral("AddNewHeader"));
    return {};
  }
}

NodeHandle LibraryEditor::AddVariable() {
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    const NodeHandle root = Root(LibraryNodeKind::VariablesRoot);
    if (!store || !root) return {};
    const QString name = QStringLiteral("New Variable");
    const qint64 id = store->AddVariable(name);
    LibraryNodeKey keys(counters_);
    const QString key = keys.NextVariable();
    const NodeHandle node =
        Place(root, key, name, int(LibraryImage::Variable), 0, LibraryNodeKind::Variable, id, false);
    const struct {
      QString key;
      QString text;
      const char* tag;
      LibraryNodeKind kind;
    } children[] = {
        {LibraryNodeKey::VariableValue(key), VariableTexts::Value(QString()), "Value", LibraryNodeKind::VariableValue},
        {LibraryNodeKey::VariableValue2(key), VariableTexts::Value2(QStringLiteral("0")), "Value2",
         LibraryNodeKind::VariableValue2},
        {LibraryNodeKey::VariableTag(key), VariableTexts::Tag(VariableToken(name)), "Tag",
         LibraryNodeKind::VariableTag},
    };
    for (const auto& child : children) {
      NodeHandle child_node = tree_.Add(node, Relationship::Child, child.key, child.text, int(LibraryImage::Detail));
      child_node.SetTag(QString::fromLatin1(child.tag));
      child_node.SetKind(int(child.kind));
      child_node.SetPayload(id);
    }
    hooks_.show(node);
    hooks_.edit_label(node);
    return node;
  } catch (const std::exception& error) {
    Report(error, QStringLiteral("AddVariable"));
    return {};
  }
}

NodeHandle LibraryEditor::AddNewPackage() {
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    const NodeHandle root = Root(LibraryNodeKind::PackagesRoot);
    if (!store || !root) return {};
    const QString name = QStringLiteral("New Package");
    const qint64 id = store->AddPackage(name);
    LibraryNodeKey keys(counters_);
    const NodeHandle node =
        Place(root, keys.NextPackage(), name, int(LibraryImage::Package), 0, LibraryNodeKind::Package, id, true);
    hooks_.show(node);
    hooks_.edit_label(node);
    return node;
  } catch (const std::exception& error) {
    Report(error, QStringLiteral("AddNewPackage"));
    return {};
  }
}

NodeHandle LibraryEditor::AddNewSnip(const QString& code, const NodeHandle& target) {
  NodeHandle category = target;
  if (KindOf(category) == LibraryNodeKind::Snip) category = category.Parent();
  if (KindOf(category) != LibraryNodeKind::Category || !hooks_.ask_snip) return {};
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return {};
    const std::optional<SnipFields> fields =
        hooks_.ask_snip(QStringLiteral("Add a New Function to the Code Library"), SnipFields{});
    if (!fields) return {};
    SnipRow snip;
    snip.cat_id = RecordOf(category);
    snip.lib_id = RecordOf(category.Parent());
    snip.name = fields->name.left(kSnipNameLimit);
    snip.description = fields->description;
    snip.code = code;
    snip.parameters = fields->parameters;
    snip.path = fields->path;
    snip.scope = fields->scope;
    snip.type = fields->type;
    snip.hot_key = fields->hot_key;
    const qint64 id = store->AddSnip(snip);
    LibraryNodeKey keys(counters_);
    const NodeHandle node =
        AddSnipNode(tree_, category, keys.NextSnip(), id, snip.name, snip.type, LibraryNodeKind::Snip);
    UpdateNodeCount(node, true);
    node.EnsureVisible();
    tree_.SetSelectedItem(node);
    hooks_.show(node);
    return node;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Add New Function"));
    return {};
  }
}

void LibraryEditor::EditSnipProperties() {
  NodeHandle node = tree_.SelectedItem();
  switch (KindOf(node)) {
    case LibraryNodeKind::SnipDescription:
    case LibraryNodeKind::SnipParameters:
    case LibraryNodeKind::SnipPath:
    case LibraryNodeKind::SnipScope:
    case LibraryNodeKind::SnipType:
    case LibraryNodeKind::SnipHotKey:
      node = node.Parent();
      break;
    default:
      break;
  }
  const LibraryNodeKind kind = KindOf(node);
  if ((kind != LibraryNodeKind::Snip && kind != LibraryNodeKind::PackageSnip) || !hooks_.ask_snip) return;
  const qint64 id = RecordOf(node);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return;
    std::optional<SnipRow> row = store->FindSnip(id);
    if (!row) {
      prompts_.Tell(QStringLiteral("Error in database - can't find function id [%1]").arg(id), Icon::Critical,
                    QStringLiteral("Edit Function"));
      return;
    }
    const SnipFields start{row->name,  row->description, row->parameters, row->path,
                           row->scope, row->type,        row->hot_key};
    const std::optional<SnipFields> fields =
        hooks_.ask_snip(QStringLiteral("Edit the ") + node.Text() + QStringLiteral(" Function"), start);
    if (!fields) return;
    row->name = fields->name.left(kSnipNameLimit);
    row->description = fields->description;
    row->parameters = fields->parameters;
    row->path = fields->path;
    row->scope = fields->scope;
    row->type = fields->type;
    row->hot_key = fields->hot_key;
    if (!store->UpdateSnipProperties(*row)) {
      prompts_.Tell(QStringLiteral("Error in database - can't find function id [%1]").arg(id), Icon::Critical,
                    QStringLiteral("Edit Function"));
      return;
    }
    // Every node of the snip shows the stored name and the picture of its kind.
    for (const LibraryNodeKind each : {LibraryNodeKind::Snip, LibraryNodeKind::PackageSnip}) {
      for (const NodeHandle& shown : RecordNodes(tree_, each, id)) {
        shown.SetExpanded(false);
        shown.SetText(row->name);
        shown.SetImage(SnipImage(row->type));
      }
    }
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Edit Function"));
  }
}

void LibraryEditor::ExpandSnip(const NodeHandle& node) {
  const LibraryNodeKind kind = KindOf(node);
  if (kind != LibraryNodeKind::Snip && kind != LibraryNodeKind::PackageSnip) return;
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    const std::optional<SnipRow> row = store ? store->FindSnip(RecordOf(node)) : std::nullopt;
    if (!row) return;
    for (const NodeHandle& child : tree_.ChildrenOf(node)) tree_.Remove(child);
    const auto scopes = core::ScopeNameTable();
    const auto kinds = core::CodeKindTable();
    const QString scope = row->scope >= 0 && row->scope < int(scopes.size())
                              ? QString::fromLatin1(scopes[std::size_t(row->scope)])
                              : QString();
    const QString type = row->type >= 0 && row->type < int(kinds.size())
                             ? QString::fromLatin1(kinds[std::size_t(row->type)].caption)
                             : QString();
    const struct {
      LibraryNodeKind kind;
      QString text;
      LibraryImage image;
    } details[] = {
        {LibraryNodeKind::SnipDescription, kDescriptionPrefix + row->description, LibraryImage::Detail},
        {LibraryNodeKind::SnipHotKey, kHotKeyPrefix + HotkeyText(ParseHotkey(row->hot_key)), LibraryImage::HotKey},
        {LibraryNodeKind::SnipParameters, QStringLiteral("Parameters - ") + row->parameters, LibraryImage::Detail},
        {LibraryNodeKind::SnipPath, QStringLiteral("Path - ") + row->path, LibraryImage::Detail},
        {LibraryNodeKind::SnipScope, QStringLiteral("Scope - ") + scope, LibraryImage::Detail},
        {LibraryNodeKind::SnipType, QStringLiteral("Type - ") + type, LibraryImage::Detail},
    };
    for (const auto& detail : details) {
      NodeHandle child = tree_.Add(node, Relationship::Child, LibraryNodeKey::SnipDetail(detail.kind, node.Key()),
                                   detail.text, int(detail.image));
      child.SetKind(int(detail.kind));
      child.SetPayload(row->func_id);
      if (detail.kind == LibraryNodeKind::SnipHotKey) child.SetTag(row->hot_key);
    }
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("TV_Expand"));
  }
}

void LibraryEditor::EditHotkey(const NodeHandle& line) {
  if (KindOf(line) != LibraryNodeKind::SnipHotKey || !hooks_.ask_hotkey) return;
  const qint64 id = RecordOf(line);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    std::optional<SnipRow> row = store ? store->FindSnip(id) : std::nullopt;
    if (!row) {
      prompts_.Tell(QStringLiteral("Error: Can't find funtion in database - Hotkey not saved"), Icon::Critical,
                    QStringLiteral("Edit Hotkey"));
      return;
    }
    const std::optional<QString> code = hooks_.ask_hotkey(row->hot_key);
    if (!code) return;
    row->hot_key = *code;
    if (!store->UpdateSnipProperties(*row)) {
      prompts_.Tell(QStringLiteral("Error: Can't find funtion in database - Hotkey not saved"), Icon::Critical,
                    QStringLiteral("Edit Hotkey"));
      return;
    }
    // The line shows the stored code, spelled out.
    line.SetTag(*code);
    line.SetText(kHotKeyPrefix + HotkeyText(ParseHotkey(*code)));
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Edit Hotkey"));
  }
}

QString LibraryEditor::EditText(const NodeHandle& node) const {
  const LibraryNodeKind kind = KindOf(node);
  switch (kind) {
    case LibraryNodeKind::SnipDescription:
      return node.Text().mid(kDescriptionPrefix.size());
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2:
      try {
        const std::unique_ptr<LibraryStore> store = hooks_.store();
        const std::optional<VariableRow> row = store ? store->FindVariable(RecordOf(node)) : std::nullopt;
        if (!row) return {};
        return kind == LibraryNodeKind::VariableValue ? row->value : NumberText(row->value2);
      } catch (const std::exception&) {
        return {};  // the edit was refused already: a row that cannot be read is not edited
      }
    default:
      return BareName(node);
  }
}

bool LibraryEditor::CanRename(const NodeHandle& node) {
  const LibraryNodeKind kind = KindOf(node);
  const char* hint = nullptr;
  switch (kind) {
    case LibraryNodeKind::Library:
      if (!IsSystemName(node.Text())) hint = "Edit Library Name... Escape cancels";
      break;
    case LibraryNodeKind::Category:
      if (!IsSystemName(node.Text())) hint = "Edit Category Name... Escape cancels";
      break;
    case LibraryNodeKind::Package:
      hint = "Edit Package Name... Escape cancels";
      break;
    case LibraryNodeKind::Handler:
      if (RecordOf(node) != -1) hint = "Edit Handler Name... Escape cancels";
      break;
    case LibraryNodeKind::Header:
      hint = "Edit Header Name... Escape cancels";
      break;
    case LibraryNodeKind::Snip:
      hint = "Edit Function Name... Escape cancels";
      break;
    case LibraryNodeKind::SnipDescription:
      hint = "Edit Function Description... Escape cancels";
      break;
    case LibraryNodeKind::Variable:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2: {
      // A built-in variable is filled in by the add-in itself; its name and value are not the user's to change.
      // A variable that cannot be read is not edited; the refusal says nothing.
      try {
        const std::unique_ptr<LibraryStore> store = hooks_.store();
        const std::optional<VariableRow> row = store ? store->FindVariable(RecordOf(node)) : std::nullopt;
        if (row && row->value != u"AUTO") hint = "Edit Variable Value... Escape cancels";
      } catch (const std::exception&) {
        hint = nullptr;
      }
      break;
    }
    default:
      break;
  }
  if (hint == nullptr) return false;
  hooks_.status(QString::fromLatin1(hint));
  return true;
}

bool LibraryEditor::Rename(const NodeHandle& node, QString& text) {
  const LibraryNodeKind kind = KindOf(node);
  const qint64 id = RecordOf(node);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return false;
    bool written = false;
    QString stored = text;
    switch (kind) {
      case LibraryNodeKind::Library:
        stored = text.left(kLibraryNameLimit);
        written = store->RenameLibrary(id, stored);
        break;
      case LibraryNodeKind::Category:
        stored = text.left(kCategoryNameLimit);
        written = store->RenameCategory(id, stored);
        break;
      case LibraryNodeKind::Package:
        stored = text.left(kPackageNameLimit);
        written = store->RenamePackage(id, stored);
        break;
      case LibraryNodeKind::Handler:
      case LibraryNodeKind::Header:
        if (id == -1) return false;
        stored = text.left(kTemplateNameLimit);
        written = store->RenameTemplate(kind == LibraryNodeKind::Handler ? TemplateKind::Handler : TemplateKind::Header,
                                        id, stored);
        break;
      case LibraryNodeKind::Snip:
        stored = text.left(kSnipNameLimit);
        written = store->RenameSnip(id, stored);
        break;
      case LibraryNodeKind::Variable:
        stored = text.left(kVariableNameLimit);
        written = store->RenameVariable(id, stored);
        break;
      case LibraryNodeKind::VariableValue:
        written = store->SetVariableValue(id, text);
        break;
      case LibraryNodeKind::SnipDescription:
        written = store->SetSnipDescription(id, text);
        break;
      case LibraryNodeKind::VariableValue2:
        written = store->SetVariableValue2(id, LeadingNumber(text));
        stored = NumberText(LeadingNumber(text));
        break;
      default:
        return false;
    }
    if (!written) {
      prompts_.Tell(QStringLiteral("Error in database - can't find %1 id [%2]").arg(KindWord(kind).toLower()).arg(id),
                    Icon::Critical, QStringLiteral("Label Edit"));
      return false;
    }
    // The label shows what was stored, in the form the tree gives it.
    switch (kind) {
      case LibraryNodeKind::VariableValue:
        text = VariableTexts::Value(stored);
        break;
      case LibraryNodeKind::SnipDescription:
        text = kDescriptionPrefix + stored;
        break;
      case LibraryNodeKind::VariableValue2:
        text = VariableTexts::Value2(stored);
        break;
      case LibraryNodeKind::Variable: {
        text = stored;
        const NodeHandle tag_node = tree_.Find(LibraryNodeKey::VariableTag(node.Key()));
        if (tag_node) tag_node.SetText(VariableTexts::Tag(VariableToken(stored)));
        break;
      }
      case LibraryNodeKind::Snip: {
        text = stored;
        // The package entries of the snip show the same row.
        for (const NodeHandle& entry : RecordNodes(tree_, LibraryNodeKind::PackageSnip, id)) entry.SetText(stored);
        break;
      }
      default:
        text = IsCounted(kind) ? Counted(stored, node.Children()) : stored;
        break;
    }
    return true;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Label Edit"));
    return false;
  }
}

bool LibraryEditor::ConfirmDelete(const NodeHandle& node, const QString& word) {
  if (!settings_.confirm_deletes) return true;
  return prompts_.Ask(QStringLiteral("Are you sure you want to delete -> ") + node.Text(), Buttons::YesNo,
                      Icon::Question, QStringLiteral("Delete ") + word) == Answer::Yes;
}

void LibraryEditor::RemoveNode(const NodeHandle& node) {
  UpdateNodeCount(node, false);
  tree_.Remove(node);
}

void LibraryEditor::DeleteSelected(LibraryNodeKind kind) {
  const NodeHandle node = tree_.SelectedItem();
  const QString word = KindWord(kind);
  const QString title = QStringLiteral("Delete ") + word;
  if (!node) {
    if (kind == LibraryNodeKind::Snip) QApplication::beep();
    return;
  }
  const LibraryNodeKind node_kind = KindOf(node);
  const bool matches =
      node_kind == kind || (kind == LibraryNodeKind::Snip && node_kind == LibraryNodeKind::PackageSnip);
  const auto refuse = [&](const char* text, Icon icon) { prompts_.Tell(QString::fromLatin1(text), icon, title); };
  const auto not_found = [&](qint64 id) {
    prompts_.Tell(QStringLiteral("Error in database - can't find %1 id [%2]")
                      .arg(kind == LibraryNodeKind::Snip ? QStringLiteral("function") : word.toLower())
                      .arg(id),
                  Icon::Critical, title);
  };
  const qint64 id = RecordOf(node);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return;
    switch (kind) {
      case LibraryNodeKind::Library: {
        if (matches && IsSystemName(node.Text()))
          return refuse("This is a system library and cannot be deleted", Icon::Information);
        if (!matches) return refuse("There is no library selected", Icon::Exclamation);
        // The tree may not show every row: the table decides.
        if (node.Children() > 0 || store->CategoryCount(id) > 0) {
          return refuse("There are still categories in this library, Cannot delete", Icon::Information);
        }
        // The tree shows a library that the table no longer holds any of.
        if (store->Libraries().empty()) return refuse("There are no records in the library table", Icon::Information);
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeleteLibrary(id)) return not_found(id);
        break;
      }
      case LibraryNodeKind::Category: {
        if (matches && IsSystemName(node.Text()))
          return refuse("This is a system category and cannot be deleted", Icon::Information);
        if (!matches) return refuse("There is no category selected", Icon::Exclamation);
        const std::optional<CategoryRow> row = [&]() -> std::optional<CategoryRow> {
          for (const CategoryRow& category : store->CategoriesOf(RecordOf(node.Parent()))) {
            if (category.cat_id == id) return category;
          }
          return std::nullopt;
        }();
        if (node.Children() > 0 || (row && store->SnipCount(id, row->lib_id) > 0)) {
          return refuse("There are still functions in this category, Cannot delete", Icon::Information);
        }
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeleteCategory(id)) return not_found(id);
        break;
      }
      case LibraryNodeKind::Snip: {
        if (!matches) return refuse("There is no function selected", Icon::Exclamation);
        if (!ConfirmDelete(node, word)) return;
        if (node_kind == LibraryNodeKind::PackageSnip) {
          // Only the entry goes: the snip stays in its category, and so does any edit of it.
          if (!store->RemoveFromPackage(RecordOf(node.Parent()), id)) return not_found(id);
          RemoveNode(node);
          return;
        }
        const std::optional<std::vector<qint64>> packages = store->DeleteSnip(id);
        if (!packages) return not_found(id);
        for (const qint64 package_id : *packages) {
          const NodeHandle package = FindRecordNode(tree_, LibraryNodeKind::Package, package_id);
          if (!package) continue;
          for (const NodeHandle& entry : tree_.ChildrenOf(package)) {
            if (RecordOf(entry) == id && KindOf(entry) == LibraryNodeKind::PackageSnip) {
              RemoveNode(entry);
              break;
            }
          }
        }
        hooks_.forget(LibraryNodeKind::Snip, id);
        break;
      }
      case LibraryNodeKind::Handler:
      case LibraryNodeKind::Header: {
        const bool handler = kind == LibraryNodeKind::Handler;
        const qint64 default_id = handler ? settings_.default_handler : settings_.default_header;
        if (matches && id == default_id) {
          return refuse(handler ? "This is your default handler, select a new default handler before deleting."
                                : "This is your default header, select a new default header before deleting.",
                        Icon::Information);
        }
        if (!matches) {
          return refuse(handler ? "There is no handler selected" : "There is no header selected", Icon::Exclamation);
        }
        if (!ConfirmDelete(node, word)) return;
        if (id < 0 || !store->DeleteTemplate(handler ? TemplateKind::Handler : TemplateKind::Header, id)) {
          return not_found(id);
        }
        hooks_.forget(kind, id);
        break;
      }
      case LibraryNodeKind::Package: {
        if (!matches) return refuse("There is no package selected", Icon::Exclamation);
        if (node.Children() > 0 || store->PackageEntryCount(id) > 0) {
          return refuse("There are still functions in this package, Cannot delete", Icon::Information);
        }
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeletePackage(id)) return not_found(id);
        hooks_.forget(kind, id);
        break;
      }
      case LibraryNodeKind::Variable: {
        if (!matches) return refuse("There is no variable selected", Icon::Exclamation);
        if (!ConfirmDelete(node, word)) return;
        const std::optional<VariableRow> row = store->FindVariable(id);
        if (!row) return not_found(id);
        if (row->value == u"AUTO") return refuse("This is a system variable, cannot delete.", Icon::Information);
        if (!store->DeleteVariable(id)) return not_found(id);
        break;
      }
      default:
        return;
    }
    RemoveNode(node);
  } catch (const std::exception& error) {
    switch (kind) {
      case LibraryNodeKind::Library:
      case LibraryNodeKind::Category:
        Fail(error, QStringLiteral("Method / Delete%1 failed").arg(word));
        break;
      case LibraryNodeKind::Snip:
        Fail(error, title);
        break;
      default:
        Report(error, QStringLiteral("Delete") + word);
        break;
    }
  }
}

void LibraryEditor::MarkDefaults() {
  const struct {
    LibraryNodeKind kind;
    qint64 id;
  } defaults[] = {{LibraryNodeKind::Handler, settings_.default_handler},
                  {LibraryNodeKind::Header, settings_.default_header},
                  {LibraryNodeKind::Package, settings_.default_package}};
  for (const auto& [kind, id] : defaults) {
    const LibraryNodeKind root = kind == LibraryNodeKind::Handler  ? LibraryNodeKind::HandlersRoot
                                 : kind == LibraryNodeKind::Header ? LibraryNodeKind::HeadersRoot
                                                                   : LibraryNodeKind::PackagesRoot;
    const NodeHandle root_node = Root(root);
    if (!root_node) continue;
    for (const NodeHandle& node : tree_.ChildrenOf(root_node)) node.SetBold(RecordOf(node) == id);
  }
}

void LibraryEditor::SetDefault(LibraryNodeKind kind) {
  const NodeHandle node = tree_.SelectedItem();
  if (KindOf(node) != kind) return;
  switch (kind) {
    case LibraryNodeKind::Handler:
      settings_.default_handler = RecordOf(node);
      break;
    case LibraryNodeKind::Header:
      settings_.default_header = RecordOf(node);
      break;
    case LibraryNodeKind::Package:
      settings_.default_package = RecordOf(node);
      break;
    default:
      return;
  }
  MarkDefaults();
}

bool LibraryEditor::MoveSnip(qint64 func_id, qint64 cat_id) {
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return false;
    const std::optional<SnipRow> snip = store->FindSnip(func_id);
    if (!snip) {
      prompts_.Tell(QStringLiteral("Error in database - can't find function id [%1]").arg(func_id), Icon::Critical,
                    QStringLiteral("Move Function"));
      return false;
    }
    if (!store->MoveSnip(func_id, cat_id)) {
      prompts_.Tell(QStringLiteral("Error in database - can't find category id [%1]").arg(cat_id), Icon::Critical,
                    QStringLiteral("Change Category"));
      return false;
    }
    const NodeHandle old_node = FindRecordNode(tree_, LibraryNodeKind::Snip, func_id);
    const NodeHandle target = FindRecordNode(tree_, LibraryNodeKind::Category, cat_id);
    if (old_node) RemoveNode(old_node);
    if (target) {
      LibraryNodeKey keys(counters_);
      const NodeHandle node =
          AddSnipNode(tree_, target, keys.NextSnip(), func_id, snip->name, snip->type, LibraryNodeKind::Snip);
      UpdateNodeCount(node, true);
      tree_.SetSelectedItem(node);
      node.EnsureVisible();
    }
    hooks_.status(QStringLiteral("Moved ") + snip->name);
    return true;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Change Category"));
    return false;
  }
}

bool LibraryEditor::AddSnipToPackage(qint64 func_id, qint64 package_id) {
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return false;
    const std::optional<SnipRow> snip = store->FindSnip(func_id);
    if (!snip || !store->AddToPackage(package_id, func_id)) {
      prompts_.Tell(QStringLiteral("Cannot locate function ID: %1 in the database!").arg(func_id), Icon::Critical,
                    QStringLiteral("Add To Package"));
      return false;
    }
    const NodeHandle package = FindRecordNode(tree_, LibraryNodeKind::Package, package_id);
    if (package) {
      LibraryNodeKey keys(counters_);
      const NodeHandle node = AddSnipNode(tree_, package, keys.NextPackageSnip(), func_id, snip->name, snip->type,
                                          LibraryNodeKind::PackageSnip);
      UpdateNodeCount(node, true);
      node.EnsureVisible();
    }
    hooks_.status(QStringLiteral("Added ") + snip->name + QStringLiteral(" to the package"));
    return true;
  } catch (const std::exception& error) {
    Report(error, QStringLiteral("AddToPackage"));
    return false;
  }
}

}  // namespace library
