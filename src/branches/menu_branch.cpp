#include "branches/menu_branch.h"

#include "tree/node_key.h"

namespace branches {
namespace {

QString TrimmedLeft(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  return text.mid(i);
}

bool IsSeparator(const MenuItem& item) { return TrimmedLeft(item.caption) == QLatin1StringView("-"); }

QString ClassOf(const QString& prog_id) {
  const qsizetype dot = prog_id.lastIndexOf(u'.');
  return dot < 0 ? prog_id : prog_id.mid(dot + 1);
}

}  // namespace

QString MenuNodeText(const MenuItem& item, int contained_count) {
  QString text;
  if (contained_count < 1) text = item.checked ? QStringLiteral("/ ") : QStringLiteral("  ");
  text += IsSeparator(item) ? QStringLiteral("--seperator") : TrimmedLeft(item.caption);
  if (!item.shortcut.isEmpty()) text += item.shortcut.leftJustified(5, u' ');
  text += QStringLiteral(" - ") + item.name;
  if (contained_count >= 1) text = tree::texts::Counted(text, contained_count);
  return text;
}

Image MenuItemImage(const MenuItem& item, int contained_count, bool top_level, bool folder_icons) {
  if (IsSeparator(item)) return Image::MenuSeparator;
  if (contained_count < 1) return Image::MenuCommand;
  if (folder_icons) return Image::ClosedFolder;
  return top_level ? Image::Menu : Image::NestedMenu;
}

std::vector<NodeSpec> MenuBranchNodes(const QString& menus_key, const QString& menus_tag,
                                      const std::vector<MenuControl>& controls, const MenuBranchOptions& options) {
  std::vector<NodeSpec> nodes;
  MenuModel model(menus_key, menus_tag);
  for (const MenuControl& control : controls) {
    const MenuItem& item = *model.AddMenu(control);
    const int contained = int(control.contained.size());
    const Image image = MenuItemImage(item, contained, item.parent_key == menus_key, options.folder_icons);
    const Image expanded = options.folder_icons && contained >= 1 ? Image::OpenFolder : Image::None;
    nodes.push_back(OfKind(BranchKind::MenuItem,
                           {item.parent_key, item.key, MenuNodeText(item, contained), image, item.tag, expanded}));

    const Image folder_expanded = options.folder_icons ? Image::OpenFolder : Image::None;
    if (options.control_properties) {
      const QString key = item.key + QStringLiteral("Prop4");
      nodes.push_back(
          OfKind(BranchKind::PropertyList,
                 {item.key, key, tree::texts::Counted(QStringLiteral("Properties"), control.property_count),
                  options.folder_icons ? Image::ClosedFolder : Image::Properties, item.name, folder_expanded}));
      if (control.property_count >= 1)
        nodes.push_back(Placeholder(key, key + QStringLiteral("EX"), QStringLiteral("Expander"), Image::Control));
    }
    if (options.component_procedures) {
      const QString key = item.key + u'$';
      nodes.push_back(OfKind(
          BranchKind::Procedures,
          {item.key, key, QStringLiteral("Procedures"),
           options.folder_icons ? Image::ClosedFolder : Image::ComponentProcedures, item.name, folder_expanded}));
      nodes.push_back(Placeholder(key, key + QStringLiteral("EX"), QStringLiteral("ex"), Image::FriendMethod));
    }
    if (image == Image::MenuCommand) {
      const QString texts[] = {
          QStringLiteral("ClassName - ") + ClassOf(control.prog_id),
          QStringLiteral("Contained - ") + QString::number(contained),
          QStringLiteral("ProgID - ") + control.prog_id,
          QStringLiteral("Type - Standard"),
      };
      for (int i = 0; i < 4; ++i) {
        nodes.push_back(
            {item.key, item.key + u'P' + QString::number(i + 1), texts[i], Image::Property, {}, Image::None});
      }
    }
  }
  return nodes;
}

}  // namespace branches
