#include "library/window/tree_drag.h"

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "library/editing/library_editor.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "library/store/transfer.h"
#include "library/window/import_panel.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"

namespace library {

using controls::Icon;
using controls::NodeHandle;

TreeDrag::TreeDrag(WindowServices services, ImportPanel& panel, LibraryEditor& editing,
                   std::function<void()> reload_tree)
    : services_(std::move(services)), panel_(panel), editing_(editing), reload_tree_(std::move(reload_tree)) {}

void TreeDrag::Attach(controls::TreeView& view) {
  view.SetDragText([this, &view](const NodeHandle& node) { return BeginDrag(view, node); });
  QObject::connect(&view, &controls::TreeView::DragOver, &view,
                   [this, &view](const NodeHandle& node, const QString&, QPoint, bool* accept) {
                     *accept = node && AcceptsDrop(view, node);
                     view.Nodes().SetDropHighlight(*accept ? node : NodeHandle());
                   });
  QObject::connect(
      &view, &controls::TreeView::TextDropped, &view,
      [this, &view](const NodeHandle& node, const QString& text, QPoint, Qt::DropAction) { Drop(view, node, text); });
  QObject::connect(&view, &controls::TreeView::DragCompleted, &view,
                   [this](const NodeHandle&, Qt::DropAction) { EndDrag(); });
}

QString TreeDrag::BeginDrag(controls::TreeView& tree, const NodeHandle& node) {
  dragged_.reset();
  const LibraryNodeKind kind = KindOf(node);
  Dragged dragged{&tree, kind, RecordOf(node), RecordOf(node.Parent())};
  const bool from_second = &tree == &panel_.Tree();
  QString text = node.Text();
  switch (kind) {
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::PackageSnip:
    case LibraryNodeKind::Category:
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header:
      // Nothing is dragged out of an export database, nor the built-in handler out of anywhere.
      if (from_second && panel_.Mode() != PanelMode::ImportDatabase) return {};
      if (kind == LibraryNodeKind::Handler && dragged.id == -1) return {};
      break;
    case LibraryNodeKind::ParsedItem:
    case LibraryNodeKind::ParsedKind:
      if (!from_second || panel_.Mode() != PanelMode::SourceFile) return {};
      break;
    default:
      return {};
  }
  // Outside the add-in a snip or template carries its text, never a record number.
  try {
    if (kind == LibraryNodeKind::ParsedItem) {
      text = panel_.Parsed().items.at(std::size_t(dragged.id)).text;
    } else if (kind == LibraryNodeKind::Snip || kind == LibraryNodeKind::PackageSnip) {
      const std::unique_ptr<LibraryStore> main = services_.store();
      std::optional<SnipRow> snip;
      if (from_second && panel_.Second()) snip = LibraryStore(panel_.Second()->Db()).FindSnip(dragged.id);
      if (!from_second && main) snip = main->FindSnip(dragged.id);
      if (snip) text = snip->code;
    }
  } catch (const std::exception&) {
    // The name still goes.
  }
  dragged_ = dragged;
  return text;
}

void TreeDrag::EndDrag() {
  dragged_.reset();
  services_.tree.Nodes().SetDropHighlight({});
  panel_.Tree().Nodes().SetDropHighlight({});
}

bool TreeDrag::AcceptsDrop(controls::TreeView& tree, const NodeHandle& target) const {
  const LibraryNodeKind to = KindOf(target);
  if (!dragged_) {
    // Text from outside: code onto a category, a handler or a header root of the library.
    return &tree == &services_.tree && (to == LibraryNodeKind::Category || to == LibraryNodeKind::HandlersRoot ||
                                        to == LibraryNodeKind::HeadersRoot);
  }
  const LibraryNodeKind from = dragged_->kind;
  const bool across = dragged_->tree != &tree;
  if (&tree == &panel_.Tree()) {
    if (!across || panel_.Mode() != PanelMode::ExportDatabase) return false;
  } else if (across && panel_.Mode() != PanelMode::ImportDatabase && panel_.Mode() != PanelMode::SourceFile) {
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

void TreeDrag::Drop(controls::TreeView& tree, const NodeHandle& target, const QString& text) {
  if (!target || !AcceptsDrop(tree, target)) {
    EndDrag();
    return;
  }
  try {
    if (&tree == &panel_.Tree()) {
      DropOnSecond(target);
    } else {
      DropOnLibrary(target, text);
    }
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("Drag Drop"));
  }
  EndDrag();
}

void TreeDrag::DropOnSecond(const NodeHandle& target) {
  const std::unique_ptr<LibraryStore> main = services_.store();
  if (!main || !panel_.Second()) return;
  LibraryStore export_store(panel_.Second()->Db());
  const Dragged dragged = *dragged_;
  controls::TreeModel& nodes = panel_.Tree().Nodes();
  LibraryNodeKey keys(panel_.SecondCounters());
  switch (dragged.kind) {
    case LibraryNodeKind::Snip: {
      const std::optional<SnipRow> snip = main->FindSnip(dragged.id);
      const std::optional<qint64> id =
          TransferSnip(*main, export_store, dragged.id, RecordOf(target), RecordOf(target.Parent()));
      if (!id || !snip) break;
      const NodeHandle node =
          AddSnipNode(nodes, target, keys.NextSnip(), *id, snip->name, snip->type, LibraryNodeKind::Snip);
      UpdateNodeCount(node, true);
      services_.status(QStringLiteral("Exported ") + snip->name);
      break;
    }
    case LibraryNodeKind::Category:
      if (TransferCategory(*main, export_store, dragged.id, RecordOf(target))) {
        panel_.ShowSecondTree();
        services_.status(QStringLiteral("Exported the category"));
      }
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header: {
      const bool handler = dragged.kind == LibraryNodeKind::Handler;
      const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
      const std::optional<TemplateRow> row = main->FindTemplate(kind, dragged.id);
      const std::optional<qint64> id = TransferTemplate(*main, export_store, kind, dragged.id);
      if (!id || !row) {
        services_.connect.GetPrompts().Tell(
            QStringLiteral("Error in database - can't find %1 id [%2]")
                .arg(handler ? u"handler" : u"header")
                .arg(dragged.id),
            Icon::Critical, handler ? QStringLiteral("Export Handler") : QStringLiteral("Export Header"));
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

void TreeDrag::DropOnLibrary(const NodeHandle& target, const QString& text) {
  const std::unique_ptr<LibraryStore> store = services_.store();
  if (!store) return;
  const LibraryNodeKind to = KindOf(target);
  if (!dragged_) {
    // Code dropped from outside becomes a snip of the category, or a handler or header.
    if (to == LibraryNodeKind::Category) {
      editing_.AddNewSnip(text, target);
    } else {
      editing_.AddNewTemplate(to == LibraryNodeKind::HandlersRoot, text, true);
    }
    return;
  }
  const Dragged dragged = *dragged_;
  if (dragged.tree == &services_.tree) {
    switch (dragged.kind) {
      case LibraryNodeKind::Snip:
        if (to == LibraryNodeKind::Category) editing_.MoveSnip(dragged.id, RecordOf(target));
        if (to == LibraryNodeKind::Package) editing_.AddSnipToPackage(dragged.id, RecordOf(target));
        break;
      case LibraryNodeKind::PackageSnip:
        // From one package to another: the entry moves, the snip stays where it is.
        if (dragged.parent_id != RecordOf(target) && store->AddToPackage(RecordOf(target), dragged.id)) {
          store->RemoveFromPackage(dragged.parent_id, dragged.id);
          reload_tree_();
        }
        break;
      case LibraryNodeKind::Category:
        if (store->MoveCategory(dragged.id, RecordOf(target))) {
          reload_tree_();
          if (const NodeHandle node = FindRecordNode(services_.tree.Nodes(), LibraryNodeKind::Category, dragged.id)) {
            node.EnsureVisible();
          }
        }
        break;
      default:
        break;
    }
    return;
  }
  if (panel_.Mode() == PanelMode::SourceFile) {
    panel_.ImportSnips(RecordOf(target), panel_.ParsedSnips(dragged.kind == LibraryNodeKind::ParsedKind, dragged.id));
    return;
  }
  if (panel_.Mode() != PanelMode::ImportDatabase || !panel_.Second()) return;
  const LibraryStore import_store(panel_.Second()->Db());
  switch (dragged.kind) {
    case LibraryNodeKind::Snip: {
      const std::optional<SnipRow> snip = import_store.FindSnip(dragged.id);
      const std::optional<qint64> id =
          TransferSnip(import_store, *store, dragged.id, RecordOf(target), RecordOf(target.Parent()));
      if (!id || !snip) break;
      LibraryNodeKey keys(services_.counters);
      const NodeHandle node = AddSnipNode(services_.tree.Nodes(), target, keys.NextSnip(), *id, snip->name, snip->type,
                                          LibraryNodeKind::Snip);
      UpdateNodeCount(node, true);
      node.EnsureVisible();
      services_.status(QStringLiteral("Imported ") + snip->name);
      break;
    }
    case LibraryNodeKind::Category:
      if (const std::optional<qint64> id = TransferCategory(import_store, *store, dragged.id, RecordOf(target))) {
        reload_tree_();
        if (const NodeHandle node = FindRecordNode(services_.tree.Nodes(), LibraryNodeKind::Category, *id)) {
          node.EnsureVisible();
        }
        services_.status(QStringLiteral("Imported the category"));
      }
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header: {
      const bool handler = dragged.kind == LibraryNodeKind::Handler;
      const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
      const std::optional<TemplateRow> row = import_store.FindTemplate(kind, dragged.id);
      const std::optional<qint64> id = TransferTemplate(import_store, *store, kind, dragged.id);
      if (!id || !row) break;
      LibraryNodeKey keys(services_.counters);
      NodeHandle node = services_.tree.Nodes().Add(target, controls::Relationship::Child,
                                                   handler ? keys.NextHandler() : keys.NextHeader(), row->name,
                                                   int(handler ? LibraryImage::Handler : LibraryImage::Header));
      node.SetTag(QString::number(*id));
      node.SetKind(int(dragged.kind));
      node.SetPayload(*id);
      UpdateNodeCount(node, true);
      node.EnsureVisible();
      services_.status(QStringLiteral("Imported ") + row->name);
      break;
    }
    default:
      break;
  }
}

}  // namespace library
