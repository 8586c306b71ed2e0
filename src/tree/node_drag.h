#pragma once
/// A main-tree node as drag data: its key and its kind, so that a window it is dropped on can ask the main window
/// for the node without holding the tree. The tree's drag puts both in; a drop target reads them back.

#include <QMimeData>
#include <QString>
#include <optional>

#include "tree/node_key.h"

namespace tree {

inline const QString kNodeKeyMimeType = QStringLiteral("application/x-plexwork-node-key");
inline const QString kNodeKindMimeType = QStringLiteral("application/x-plexwork-node-kind");

struct DraggedNode {
  QString key;
  int kind = 0;
};

/// Adds the node's key and kind to drag data that may carry other forms too (the code as text).
inline void PutDraggedNode(QMimeData& data, const QString& key, int kind) {
  data.setData(kNodeKeyMimeType, key.toUtf8());
  data.setData(kNodeKindMimeType, QByteArray::number(kind));
}

/// The node that drag data carries, or none.
inline std::optional<DraggedNode> ReadDraggedNode(const QMimeData* data) {
  if (!data || !data->hasFormat(kNodeKeyMimeType)) return std::nullopt;
  DraggedNode node;
  node.key = QString::fromUtf8(data->data(kNodeKeyMimeType));
  node.kind = data->data(kNodeKindMimeType).toInt();
  if (node.key.isEmpty()) return std::nullopt;
  return node;
}

}  // namespace tree
