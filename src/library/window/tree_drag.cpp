#include "library/window/tree_drag.h"

#include <QScrollBar>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "library/editing/library_editor.h"
#include "library/panes/drag_motion.h"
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

namespace {

/// Told when a dragged handler or header has no row in the database it comes from; `direction` is "Export" or
/// "Import", as the message's title says.
void TellTemplateMissing(controls::Prompts& prompts, bool handler, qint64 id, const QString& direction) {
  prompts.Tell(
      QStringLiteral("Error in database - can't find %1 id [%2]").arg(handler ? u"handler" : u"header").arg(id),
      Icon::Critical, direction + (handler ? QStringLiteral(" Handler") : QStringLiteral(" Header")));
}

}  // namespace

TreeDrag::TreeDrag(WindowServices services, ImportPanel& panel, LibraryEditor& editing,
                   std::function<void()> reload_tree)
    : services_(std::move(services)), panel_(panel), editing_(editing), reload_tree_(std::move(reload_tree)) {
  hover_timer_.setInterval(kMotionIntervalMs);
  QObject::connect(&hover_timer_, &QTimer::timeout, &hover_timer_, [this] { Motion(); });
}

void TreeDrag::Attach(controls::TreeView& view) {
  view.SetDragText([this, &view](const NodeHandle& node) { return BeginDrag(view, node); });
  QObject::connect(&view, &controls::TreeView::DragOver, &view,
                   [this, &view](const NodeHandle& node, const QString& text, QPoint point, bool* accept) {
                     *accept = node && AcceptsDrop(view, node, text);
                     view.Nodes().SetDropHighlight(*accept ? node : NodeHandle());
                     if (&view == &services_.tree) Hover(point);
                   });
  QObject::connect(&view, &controls::TreeView::TextDropped, &view,
                   [this, &view](const NodeHandle& node, const QString& text, QPoint, Qt::DropAction) {
                     StopHover();
                     Drop(view, node, text);
                   });
  QObject::connect(&view, &controls::TreeView::DragLeft, &view, [this, &view] {
    view.Nodes().SetDropHighlight({});
    if (&view == &services_.tree) StopHover();
  });
  QObject::connect(&view, &controls::TreeView::DragCompleted, &view,
                   [this](const NodeHandle&, Qt::DropAction) { EndDrag(); });
}

void TreeDrag::Hover(QPoint point) {
  hover_point_ = point;
  if (!clock_.isValid()) clock_.start();
  // The pointer may rest: the tree keeps opening and scrolling without further movement.
  if (!hover_timer_.isActive()) hover_timer_.start();
  Motion();
}

void TreeDrag::StopHover() {
  hover_timer_.stop();
  hover_.Reset();
}

void TreeDrag::Motion() {
  controls::TreeView& view = services_.tree;
  const NodeHandle node = view.HitTest(hover_point_);
  if (hover_.Hover(node, clock_.elapsed())) node.SetExpanded(true);
  if (const int step = DragScrollStep(hover_point_.y(), view.viewport()->height())) {
    view.verticalScrollBar()->triggerAction(step < 0 ? QAbstractSlider::SliderSingleStepSub
                                                     : QAbstractSlider::SliderSingleStepAdd);
  }
}

std::optional<QString> TreeDrag::MainTreeDrag() const {
  if (!main_tree_drag_) return std::nullopt;
  return main_tree_drag_();
}

QString TreeDrag::BeginDrag(controls::TreeView& tree, const NodeHandle& node) {
  dragged_.reset();
  const LibraryNodeKind kind = KindOf(node);
  Dragged dragged{&tree, kind, RecordOf(node), RecordOf(node.Parent())};
  const bool from_second = &tree == &panel_.Tree();
  QString text = node.Text();
  const PanelMode mode = panel_.Mode();
  // The system category stays where it is, in either tree.
  if (kind == LibraryNodeKind::Category && IsSystemNode(node)) return {};
  switch (kind) {
    case LibraryNodeKind::Snip:
    case LibraryNodeKind::Category:
      // Out of the library unless an import database is shown; out of the second tree from an import database.
      if (from_second ? mode != PanelMode::ImportDatabase : mode == PanelMode::ImportDatabase) return {};
      break;
    case LibraryNodeKind::PackageSnip:
      if (from_second || mode == PanelMode::ImportDatabase) return {};
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header:
      // A template goes only from one database to the other. The built-in handler may be taken to the export
      // database, where it is told that it has no row to copy.
      if (from_second ? mode != PanelMode::ImportDatabase : mode != PanelMode::ExportDatabase) return {};
      break;
    case LibraryNodeKind::ParsedItem:
    case LibraryNodeKind::ParsedKind:
      if (!from_second || mode != PanelMode::SourceFile) return {};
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
  } catch (const std::exception& error) {
    // Nothing goes that could not be read.
    services_.report(error, from_second ? QStringLiteral("TV2_OLEStartDrag") : QStringLiteral("TV_OLEStartDrag"));
    return {};
  }
  dragged_ = dragged;
  return text;
}

void TreeDrag::EndDrag() {
  StopHover();
  dragged_.reset();
  services_.tree.Nodes().SetDropHighlight({});
  panel_.Tree().Nodes().SetDropHighlight({});
}

bool TreeDrag::AcceptsDrop(controls::TreeView& tree, const NodeHandle& target, const QString& text) const {
  const LibraryNodeKind to = KindOf(target);
  if (const std::optional<QString> method = MainTreeDrag()) {
    // A node of the main tree: a method becomes a snip of a category, anything else is taken nowhere.
    return &tree == &services_.tree && !method->isEmpty() && to == LibraryNodeKind::Category;
  }
  if (!dragged_) {
    // Text from outside: code onto a category, a handler or a header root of the library; a file's path, or
    // nothing, is no code.
    return &tree == &services_.tree && !text.isEmpty() && !IsDroppedPath(text) &&
           (to == LibraryNodeKind::Category || to == LibraryNodeKind::HandlersRoot ||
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
    // Within one tree, an item's own category, package or library is no move.
    case LibraryNodeKind::Snip:
      return (to == LibraryNodeKind::Category && (across || RecordOf(target) != dragged_->parent_id)) ||
             (!across && to == LibraryNodeKind::Package);
    case LibraryNodeKind::PackageSnip:
      return !across && to == LibraryNodeKind::Package && RecordOf(target) != dragged_->parent_id;
    case LibraryNodeKind::Category:
      return to == LibraryNodeKind::Library && (across || RecordOf(target) != dragged_->parent_id);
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
  if (!target || !AcceptsDrop(tree, target, text)) {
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
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("TV OLE Drag Drop"));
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
        const qint64 library = RecordOf(target);
        panel_.ShowSecondTree();
        // The rebuilt tree shows the library that took the category open.
        if (const NodeHandle node = FindRecordNode(nodes, LibraryNodeKind::Library, library)) {
          node.EnsureVisible();
          node.SetExpanded(true);
        }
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
        TellTemplateMissing(services_.connect.GetPrompts(), handler, dragged.id, QStringLiteral("Export"));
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
  if (const std::optional<QString> method = MainTreeDrag()) {
    // The method's own code, whole, whatever the code pane shows.
    editing_.AddNewSnip(*method, target);
    return;
  }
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
        if (dragged.parent_id != RecordOf(target) &&
            store->MovePackageEntry(dragged.id, dragged.parent_id, RecordOf(target))) {
          reload_tree_();
        }
        break;
      case LibraryNodeKind::Category:
        // The tree is built anew, every node of it closed.
        if (store->MoveCategory(dragged.id, RecordOf(target))) reload_tree_();
        break;
      default:
        break;
    }
    return;
  }
  if (panel_.Mode() == PanelMode::SourceFile) {
    const bool whole_kind = dragged.kind == LibraryNodeKind::ParsedKind;
    panel_.ImportSnips(RecordOf(target), panel_.ParsedSnips(whole_kind, dragged.id));
    // A whole folder ends with the tree built anew, every node of it closed.
    if (whole_kind) reload_tree_();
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
      if (TransferCategory(import_store, *store, dragged.id, RecordOf(target))) {
        reload_tree_();
        services_.status(QStringLiteral("Imported the category"));
      }
      break;
    case LibraryNodeKind::Handler:
    case LibraryNodeKind::Header: {
      const bool handler = dragged.kind == LibraryNodeKind::Handler;
      const TemplateKind kind = handler ? TemplateKind::Handler : TemplateKind::Header;
      const std::optional<TemplateRow> row = import_store.FindTemplate(kind, dragged.id);
      const std::optional<qint64> id = row ? TransferTemplate(import_store, *store, kind, dragged.id) : std::nullopt;
      if (!id || !row) {
        TellTemplateMissing(services_.connect.GetPrompts(), handler, dragged.id, QStringLiteral("Import"));
        break;
      }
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
