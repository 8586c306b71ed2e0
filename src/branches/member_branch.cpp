#include "branches/member_branch.h"

#include <QSet>

#include "branches/blocks.h"
#include "branches/sort_record.h"
#include "core/static_tables.h"
#include "tree/node_key.h"

namespace branches {
namespace {

struct Folder {
  QString key;
  int count = 0;
};

bool IsDeclareImage(Image image) {
  return image == Image::PublicDeclare || image == Image::DeclareFunction || image == Image::PrivateDeclare;
}

/// One member node before it is placed.
struct Pending {
  tree::keys::MemberKey key_kind = tree::keys::MemberKey::Method;
  QString text;
  Image image = Image::None;
  MemberFolder folder = MemberFolder::Members;
  std::optional<HandlerFolder> handler;
  bool expander = false;
};

/// The record's node, and its placeholder when its branch opens later.
void AddRecord(std::vector<NodeSpec>& nodes, const SortRecord& record) {
  nodes.push_back({record.parent_key, record.key, record.text, record.image, record.tag, Image::None, record.member,
                   record.accessor, record.kind});
  if (record.has_placeholder) nodes.push_back(Placeholder(record.key, tree::keys::Placeholder(record.key)));
}

}  // namespace

QString MemberFolderCaption(MemberFolder folder) { return core::MemberFolderTable()[std::size_t(folder)].caption; }

QString HandlerFolderCaption(HandlerFolder folder) { return core::HandlerFolderTable()[std::size_t(folder)].caption; }

MemberBranch BuildMemberBranch(const QString& parent_key, const QString& parent_tag, const QString& object_name,
                               const ModuleCode& code, const ComponentContext& context,
                               const MemberBranchOptions& options, int first_counter) {
  MemberBranch branch;
  std::vector<NodeSpec>& nodes = branch.nodes;
  int counter = first_counter;
  const Image folder_expanded = options.folder_icons ? Image::OpenFolder : Image::None;

  std::array<Folder, 8> member_folders;
  std::array<Folder, 9> handler_folders;
  member_folders[0].key = parent_key;
  handler_folders[0].key = parent_key;
  bool methods_folder = false;
  if (options.member_folders) {
    for (int i = 1; i <= 7; ++i) {
      member_folders[std::size_t(i)].key = tree::keys::MemberFolder(parent_key, i);
      if (!options.member_folder_used[std::size_t(i)]) continue;
      QString tag = parent_tag;
      if (i == int(MemberFolder::Enums) || i == int(MemberFolder::Types)) {
        tag += u'%' + (object_name.isEmpty() ? QStringLiteral("Enum") : object_name + QStringLiteral("@Enum"));
      }
      nodes.push_back(OfKind(
          BranchKind::MemberFolder,
          {parent_key, member_folders[std::size_t(i)].key, MemberFolderCaption(MemberFolder(i)),
           options.folder_icons ? Image::ClosedFolder : MemberFolderImage(MemberFolder(i)), tag, folder_expanded}));
      if (i == int(MemberFolder::Methods)) methods_folder = true;
    }
  }
  if (options.method_categories) {
    const QString parent = methods_folder ? member_folders[4].key : parent_key;
    for (int i = 1; i <= 8; ++i) {
      handler_folders[std::size_t(i)].key = tree::keys::HandlerFolder(parent_key, i);
      nodes.push_back(OfKind(BranchKind::HandlerFolder,
                             {parent, handler_folders[std::size_t(i)].key, HandlerFolderCaption(HandlerFolder(i)),
                              options.folder_icons ? Image::ClosedFolder : HandlerFolderImage(HandlerFolder(i)),
                              parent_tag, folder_expanded}));
    }
  }

  const QString tag_prefix = parent_tag + u'%' + (object_name.isEmpty() ? QString() : object_name + u'@');
  SortedRecords sorted;
  auto place = [&](const vb::Member& member, Pending pending, vb::ProcKind accessor = vb::ProcKind::Proc) {
    if (pending.image == Image::None) pending.image = MemberFolderImage(pending.folder);
    QString parent = parent_key;
    if (options.member_folders &&
        (pending.folder == MemberFolder::Members || options.member_folder_used[std::size_t(pending.folder)])) {
      Folder& folder = member_folders[std::size_t(pending.folder)];
      parent = folder.key;
      ++folder.count;
    }
    if (options.method_categories && pending.handler) {
      Folder& folder = handler_folders[std::size_t(*pending.handler)];
      parent = folder.key;
      ++folder.count;
    }
    SortRecord record{pending.text,
                      tree::keys::Member(pending.key_kind, counter),
                      parent,
                      tag_prefix + member.name,
                      pending.expander,
                      pending.image,
                      {},
                      member.name,
                      accessor,
                      pending.key_kind == tree::keys::MemberKey::Declare ? BranchKind::Declare : BranchKind::Member};
    if (options.step) options.step();
    if (options.sorted) {
      sorted.Add(std::move(record));
      return;
    }
    AddRecord(nodes, record);
  };

  for (const vb::Member& member : code.outline.Members()) {
    ++counter;
    Pending pending;
    pending.text = member.name;
    pending.folder = MemberFolderOf(member.type);
    switch (member.type) {
      case vb::MemberType::Method: {
        if (!options.methods) continue;
        pending.key_kind = tree::keys::MemberKey::Method;
        if (options.method_parameters) {
          const Classification classification = ClassifyDeclaration(code, member.name, member.type);
          pending.text = tree::texts::Member(member.name, classification.text);
          pending.image = MethodImage(classification.code, member.scope);
          if (classification.code != DeclarationKindCode::None) {
            pending.handler = HandlerFolderOf(classification.code, member.name,
                                              options.method_categories ? context : ComponentContext{});
          }
        }
        if (options.local_variables) {
          pending.expander = true;
          pending.key_kind =
              IsDeclareImage(pending.image) ? tree::keys::MemberKey::Declare : tree::keys::MemberKey::MethodWithLocals;
        }
        place(member, std::move(pending));
        break;
      }
      case vb::MemberType::Property: {
        if (!options.properties) continue;
        bool previous_made_node = false;
        bool first = true;
        for (const vb::ProcKind kind : {vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
          if (!first && previous_made_node) ++counter;
          first = false;
          previous_made_node = false;
          const vb::Procedure* accessor = code.outline.FindProcedure(member.name, kind);
          if (!accessor || accessor->inactive) continue;
          Pending accessor_node;
          accessor_node.folder = MemberFolder::Properties;
          accessor_node.key_kind =
              options.local_variables ? tree::keys::MemberKey::AccessorWithLocals : tree::keys::MemberKey::Accessor;
          accessor_node.expander = options.local_variables;
          accessor_node.text = member.name;
          if (options.method_parameters) {
            accessor_node.text =
                tree::texts::Member(member.name, ClassifyDeclaration(code, member.name, member.type, kind).Packed());
          }
          place(member, std::move(accessor_node), kind);
          previous_made_node = true;
        }
        break;
      }
      case vb::MemberType::Variable: {
        if (!options.variables) continue;
        pending.key_kind = tree::keys::MemberKey::Variable;
        VariableMark mark = VariableMark::None;
        if (options.variable_types) {
          const VariableType type = VariableTypeText(code, member.name);
          pending.text = member.name + type.text;
          mark = type.mark;
        }
        pending.image = VariableImage(member.scope, mark);
        place(member, std::move(pending));
        break;
      }
      case vb::MemberType::Event: {
        if (!options.events) continue;
        pending.key_kind = tree::keys::MemberKey::Event;
        if (options.method_parameters) {
          pending.text = tree::texts::Member(member.name, ClassifyDeclaration(code, member.name, member.type).Packed());
        }
        place(member, std::move(pending));
        break;
      }
      case vb::MemberType::Constant: {
        if (!options.constants) continue;
        pending.key_kind = tree::keys::MemberKey::Constant;
        if (options.constant_values) pending.text = tree::texts::Member(member.name, ConstValueText(code, member.name));
        pending.image = ConstantImage(member.scope);
        place(member, std::move(pending));
        break;
      }
    }
  }

  const auto step = [&options] {
    if (options.step) options.step();
  };
  for (const SortRecord& record : sorted.Take()) {
    AddRecord(nodes, record);
  }

  auto add_blocks = [&](BlockKind kind, MemberFolder folder) {
    const bool in_folder = options.member_folders && options.member_folder_used[std::size_t(folder)];
    const std::vector<Block> blocks =
        ScanBlocks(code, kind, in_folder ? member_folders[std::size_t(folder)].key : parent_key);
    for (const Block& block : blocks) {
      nodes.push_back(block.node);
      for (const BlockLine& line : block.lines) nodes.push_back(line.node);
    }
    member_folders[std::size_t(folder)].count = int(blocks.size());
  };
  step();
  if (options.enums) add_blocks(BlockKind::Enum, MemberFolder::Enums);
  if (options.types) add_blocks(BlockKind::Type, MemberFolder::Types);
  step();

  // Folders show their counts; empty ones go, with what they hold, unless they are to be kept.
  QHash<QString, int> counts;
  if (options.method_categories) {
    for (int i = 1; i <= 8; ++i)
      counts.insert(handler_folders[std::size_t(i)].key, handler_folders[std::size_t(i)].count);
  }
  if (options.member_folders) {
    for (int i = 1; i <= 7; ++i) {
      if (options.member_folder_used[std::size_t(i)]) {
        counts.insert(member_folders[std::size_t(i)].key, member_folders[std::size_t(i)].count);
      }
    }
  }
  QSet<QString> removed;
  std::vector<NodeSpec> kept;
  kept.reserve(nodes.size());
  for (NodeSpec& node : nodes) {
    if (removed.contains(node.parent_key)) {
      removed.insert(node.key);
      continue;
    }
    const auto count = counts.constFind(node.key);
    if (count != counts.cend()) {
      if (*count < 1 && !options.empty_folders) {
        removed.insert(node.key);
        continue;
      }
      node.text = tree::texts::Counted(node.text, *count);
    }
    kept.push_back(std::move(node));
  }
  step();
  branch.nodes = std::move(kept);
  branch.next_counter = counter;
  return branch;
}

}  // namespace branches
