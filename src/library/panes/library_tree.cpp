#include "library/panes/library_tree.h"

#include "core/static_tables.h"
#include "library/panes/library_images.h"
#include "library/store/library_store.h"
#include "platform/vb/error.h"

namespace library {
namespace {

using controls::NodeHandle;
using controls::Relationship;
using controls::TreeModel;

NodeHandle AddItem(TreeModel& tree, const NodeHandle& parent, const QString& key, const QString& text,
                   LibraryImage image, LibraryNodeKind kind, qint64 id, int expanded_image = 0) {
  NodeHandle node = tree.Add(parent, Relationship::Child, key, text, int(image), expanded_image);
  node.SetTag(QString::number(id));
  node.SetKind(int(kind));
  node.SetPayload(id);
  return node;
}

NodeHandle AddRoot(TreeModel& tree, LibraryNodeKind kind, const QString& text, LibraryImage image,
                   int expanded_image = 0) {
  NodeHandle node =
      tree.Add(NodeHandle(), Relationship::Last, LibraryNodeKey::Root(kind), text, int(image), expanded_image);
  node.SetKind(int(kind));
  return node;
}

/// Numbers as the value column shows them: whole numbers without a fraction.
}  // namespace

qint64 RecordOf(const NodeHandle& node) { return node ? node.Payload().toLongLong() : 0; }

LibraryNodeKind KindOf(const NodeHandle& node) { return node ? LibraryNodeKind(node.Kind()) : LibraryNodeKind::None; }

int SnipImage(int type) {
  const auto table = core::CodeKindTable();
  if (type < 0 || type >= int(table.size())) {
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
  }
  return table[std::size_t(type)].image;
}

NodeHandle AddSnipNode(TreeModel& tree, const NodeHandle& parent, const QString& key, qint64 func_id,
                       const QString& name, int type, LibraryNodeKind kind) {
  const int image = SnipImage(type);
  NodeHandle node = tree.Add(parent, Relationship::Child, key, name, image);
  node.SetTag(QString::number(func_id));
  node.SetKind(int(kind));
  node.SetPayload(func_id);
  NodeHandle expander = tree.Add(node, Relationship::Child, LibraryNodeKey::Expander(key), QStringLiteral("Expander"),
                                 int(LibraryImage::Expander));
  expander.SetTag(QStringLiteral("EX"));
  expander.SetKind(int(LibraryNodeKind::Expander));
  return node;
}

void BuildLibraryTree(TreeModel& tree, const LibraryStore& store, const TreeDefaults& defaults,
                      LibraryKeyCounters& counters) {
  counters = {};
  LibraryNodeKey keys(counters);
  TreeModel::Update freeze(tree);
  tree.Clear();
  const int open = int(LibraryImage::RootOpen);

  NodeHandle libraries_root =
      AddRoot(tree, LibraryNodeKind::LibrariesRoot, QStringLiteral("Libraries (0)"), LibraryImage::LibrariesRoot, open);
  const std::vector<LibraryRow> libraries = store.Libraries();
  for (const LibraryRow& library : libraries) {
    NodeHandle library_node = AddItem(tree, libraries_root, keys.NextLibrary(), library.name, LibraryImage::Library,
                                      LibraryNodeKind::Library, library.lib_id, int(LibraryImage::LibraryOpen));
    const std::vector<CategoryRow> categories = store.CategoriesOf(library.lib_id);
    for (const CategoryRow& category : categories) {
      const std::vector<SnipName> snips = store.SnipsOf(category.cat_id, library.lib_id);
      NodeHandle category_node = AddItem(
          tree, library_node, keys.NextCategory(), LibraryTexts::Counted(category.name, qsizetype(snips.size())),
          LibraryImage::Category, LibraryNodeKind::Category, category.cat_id, int(LibraryImage::CategoryOpen));
      for (const SnipName& snip : snips) {
        AddSnipNode(tree, category_node, keys.NextSnip(), snip.func_id, snip.name, snip.type, LibraryNodeKind::Snip);
      }
    }
    library_node.SetText(LibraryTexts::Counted(library.name, qsizetype(categories.size())));
  }
  libraries_root.SetText(LibraryTexts::Counted(QStringLiteral("Libraries"), qsizetype(libraries.size())));

  NodeHandle packages_root =
      AddRoot(tree, LibraryNodeKind::PackagesRoot, QStringLiteral("Packages (0)"), LibraryImage::PackagesRoot);
  const std::vector<PackageRow> packages = store.Packages();
  for (const PackageRow& package : packages) {
    NodeHandle package_node = AddItem(tree, packages_root, keys.NextPackage(), package.name, LibraryImage::Package,
                                      LibraryNodeKind::Package, package.package_id);
    if (defaults.mark && package.package_id == defaults.package) package_node.SetBold(true);
    const std::vector<SnipName> snips = store.PackageSnips(package.package_id);
    for (const SnipName& snip : snips) {
      AddSnipNode(tree, package_node, keys.NextPackageSnip(), snip.func_id, snip.name, snip.type,
                  LibraryNodeKind::PackageSnip);
    }
    package_node.SetText(LibraryTexts::Counted(package.name, qsizetype(snips.size())));
  }
  packages_root.SetText(LibraryTexts::Counted(QStringLiteral("Packages"), qsizetype(packages.size())));

  NodeHandle handlers_root =
      AddRoot(tree, LibraryNodeKind::HandlersRoot, QStringLiteral("Handlers (1)"), LibraryImage::HandlersRoot);
  NodeHandle system_default = AddItem(tree, handlers_root, keys.NextHandler(), QStringLiteral("System Default"),
                                      LibraryImage::Handler, LibraryNodeKind::Handler, -1);
  if (defaults.mark && defaults.handler == -1) system_default.SetBold(true);
  const std::vector<TemplateRow> handlers = store.Templates(TemplateKind::Handler);
  for (const TemplateRow& handler : handlers) {
    NodeHandle node = AddItem(tree, handlers_root, keys.NextHandler(), handler.name, LibraryImage::Handler,
                              LibraryNodeKind::Handler, handler.id);
    if (defaults.mark && handler.id == defaults.handler) node.SetBold(true);
  }
  handlers_root.SetText(LibraryTexts::Counted(QStringLiteral("Handlers"), qsizetype(handlers.size()) + 1));

  NodeHandle headers_root =
      AddRoot(tree, LibraryNodeKind::HeadersRoot, QStringLiteral("Headers (0)"), LibraryImage::HeadersRoot, open);
  const std::vector<TemplateRow> headers = store.Templates(TemplateKind::Header);
  for (const TemplateRow& header : headers) {
    NodeHandle node = AddItem(tree, headers_root, keys.NextHeader(), header.name, LibraryImage::Header,
                              LibraryNodeKind::Header, header.id);
    if (defaults.mark && header.id == defaults.header) node.SetBold(true);
  }
  headers_root.SetText(LibraryTexts::Counted(QStringLiteral("Headers"), qsizetype(headers.size())));

  NodeHandle variables_root =
      AddRoot(tree, LibraryNodeKind::VariablesRoot, QStringLiteral("Variables (0)"), LibraryImage::VariablesRoot, open);
  const std::vector<VariableRow> variables = store.Variables();
  for (const VariableRow& variable : variables) {
    const QString key = keys.NextVariable();
    NodeHandle node = AddItem(tree, variables_root, key, variable.name, LibraryImage::Variable,
                              LibraryNodeKind::Variable, variable.variable_id);
    const struct {
      QString key;
      QString text;
      const char* tag;
      LibraryNodeKind kind;
    } children[] = {
        {LibraryNodeKey::VariableValue(key), LibraryTexts::Value(variable.value), "Value",
         LibraryNodeKind::VariableValue},
        {LibraryNodeKey::VariableValue2(key), LibraryTexts::Value2(LibraryTexts::Number(variable.value2)), "Value2",
         LibraryNodeKind::VariableValue2},
        {LibraryNodeKey::VariableTag(key), LibraryTexts::Tag(variable.tag), "Tag", LibraryNodeKind::VariableTag},
    };
    for (const auto& child : children) {
      NodeHandle child_node = tree.Add(node, Relationship::Child, child.key, child.text, int(LibraryImage::Detail));
      child_node.SetTag(QString::fromLatin1(child.tag));
      child_node.SetKind(int(child.kind));
      child_node.SetPayload(variable.variable_id);
    }
  }
  variables_root.SetText(LibraryTexts::Counted(QStringLiteral("Variables"), qsizetype(variables.size())));
}

void UpdateNodeCount(const NodeHandle& node, bool added) {
  if (!node) return;
  const NodeHandle parent = node.Parent();
  if (!parent) return;
  QString text = parent.Text();
  const qsizetype open = text.lastIndexOf(u'(');
  if (open >= 0) text.truncate(open);
  const int count = added ? parent.Children() : parent.Children() - 1;
  parent.SetText(text + u'(' + QString::number(count) + u')');
}

NodeHandle FindRecordNode(const TreeModel& tree, LibraryNodeKind kind, qint64 id) {
  std::vector<NodeHandle> pending = tree.TopNodes();
  while (!pending.empty()) {
    NodeHandle node = pending.back();
    pending.pop_back();
    if (KindOf(node) == kind && RecordOf(node) == id) return node;
    for (const NodeHandle& child : tree.ChildrenOf(node)) pending.push_back(child);
  }
  return {};
}

}  // namespace library
