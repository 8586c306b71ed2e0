#pragma once
/// The Enum and Type blocks of a module's declarations as nodes: one for each block, with one child for each line
/// inside it (members, fields, comments and blank lines alike). Read from the outline, so that every block and every
/// line appears once, and a field named like a keyword (`Type As Long`) stays a field.

#include <QString>
#include <vector>

#include "branches/classification.h"
#include "branches/node_spec.h"

namespace branches {

enum class BlockKind { Enum, Type };

struct BlockLine {
  NodeSpec node;
  int line = 0;  // in the module, from 1; the node's tag
};

struct Block {
  NodeSpec node;
  int line = 0;  // of the block's first line
  std::vector<BlockLine> lines;
};

/// The blocks in the order of the module, keyed under `parent_key`: block k is "MN" parent "ENUM" k, its line m
/// "MN" parent (k + 1) "ENUT" m; for types "MT", "TYPE" and "TYPM". Texts are the block's line from its name on,
/// with the number of lines inside, and each inner line trimmed.
std::vector<Block> ScanBlocks(const ModuleCode& code, BlockKind kind, const QString& parent_key);

}  // namespace branches
