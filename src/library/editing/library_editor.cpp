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

using controls::Icon;
using controls::NodeHandle;
using controls::Relationship;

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

bool IsSystemNode(const NodeHandle& node) {
  const LibraryNodeKind kind = KindOf(node);
  // The label decides, with its letter case, whatever the row's AutoAdd column says: a name that the user sees
  // as the program's own is kept as such.
  return (kind == LibraryNodeKind::Library || kind == LibraryNodeKind::Category) && node.Text().startsWith(u"AutoAdd");
}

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
  NodeHandle node = tree_.Add(parent, Relationship::Child, key, counted ? LibraryTexts::Counted(name, 0) : name, image,
                              expanded_image);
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
        {LibraryNodeKey::VariableValue(key), LibraryTexts::Value(QString()), "Value", LibraryNodeKind::VariableValue},
        {LibraryNodeKey::VariableValue2(key), LibraryTexts::Value2(QStringLiteral("0")), "Value2",
         LibraryNodeKind::VariableValue2},
        {LibraryNodeKey::VariableTag(key), LibraryTexts::Tag(VariableToken(name)), "Tag", LibraryNodeKind::VariableTag},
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
        {LibraryNodeKind::SnipDescription, LibraryTexts::Description(row->description), LibraryImage::Detail},
        {LibraryNodeKind::SnipHotKey, LibraryTexts::HotKey(HotkeyText(ParseHotkey(row->hot_key))),
         LibraryImage::HotKey},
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
    line.SetText(LibraryTexts::HotKey(HotkeyText(ParseHotkey(*code))));
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Edit Hotkey"));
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
