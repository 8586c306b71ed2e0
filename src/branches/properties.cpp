#include "branches/properties.h"

#include <array>

#include "branches/sort_record.h"
#include "core/static_tables.h"
#include "platform/vb/designer.h"
#include "tree/node_key.h"

namespace branches {
namespace {

struct NameList {
  PropertyCategory category;
  std::initializer_list<const char*> names;
};

bool IsOneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (name == QLatin1StringView(candidate)) return true;
  }
  return false;
}

}  // namespace

PropertyCategory CategoryOf(const QString& property_name) {
  const QString name = property_name.toLower();
  struct Test {
    enum { Contains, BeginsWith } how;
    const char* word;
    PropertyCategory category;
  };
  // In this order: "DrawStyle" meets "style" before "draw".
  static constexpr Test tests[] = {
      {Test::Contains, "color", PropertyCategory::Appearance}, {Test::BeginsWith, "data", PropertyCategory::Data},
      {Test::Contains, "drag", PropertyCategory::Behavior},    {Test::Contains, "drop", PropertyCategory::Behavior},
      {Test::Contains, "scale", PropertyCategory::Scale},      {Test::Contains, "font", PropertyCategory::Font},
      {Test::Contains, "tab", PropertyCategory::Behavior},     {Test::Contains, "style", PropertyCategory::Appearance},
      {Test::Contains, "scroll", PropertyCategory::Behavior},  {Test::Contains, "draw", PropertyCategory::Behavior},
      {Test::Contains, "link", PropertyCategory::Dde},
  };
  for (const Test& test : tests) {
    const QLatin1StringView word(test.word);
    if (test.how == Test::Contains ? name.contains(word) : name.startsWith(word)) return test.category;
  }
  static const NameList lists[] = {
      {PropertyCategory::Appearance,
       {"appearance", "autosize", "checked", "palette", "picture", "indentation", "hottracking", "checkboxes"}},
      {PropertyCategory::Behavior,
       {"causesvalidation", "enabled", "righttoleft", "sorted", "visible", "clipcontrols", "hasdc", "palettemode",
        "orientation", "labeledit", "fullrowselect", "singlesel", "hideselection"}},
      {PropertyCategory::List, {"list", "itemdata", "integralheight"}},
      {PropertyCategory::Position,
       {"align", "height", "left", "width", "top", "moveable", "negotiate", "startupposition"}},
      {PropertyCategory::Text,
       {"text", "tag", "name", "caption", "bulletindent", "locked", "maxlength", "multiline", "rightmargin"}},
  };
  for (const NameList& list : lists) {
    if (IsOneOf(name, list.names)) return list.category;
  }
  return PropertyCategory::Misc;
}

QString CategoryCaption(PropertyCategory category) {
  return QString::fromLatin1(core::PropertyCategoryTable()[std::size_t(category)]);
}

QString PropertyValueText(const ide::ControlProperty& property, bool show_values) {
  if (!show_values) return QStringLiteral("?");
  if (property.is_object) return QStringLiteral("Custom Object");
  if (property.raw.isEmpty()) return property.value;  // a default of the class, already as text
  const vb::DesignerValue value = vb::DecodeDesignerValue(property.raw);
  switch (value.kind) {
    case vb::DesignerValue::Kind::FrxReference:
      // A picture or an icon is an object; a long text kept beside the form is still a text.
      return value.long_string ? property.value : QStringLiteral("Custom Object");
    case vb::DesignerValue::Kind::Integer:
      if ((value.integer == -1 || value.integer == 0) &&
          (value.comment == QLatin1StringView("True") || value.comment == QLatin1StringView("False"))) {
        return value.comment;
      }
      return property.value;
    default:
      return property.value;
  }
}

std::optional<ColorPaint> PaintOf(const ide::ControlProperty& property) {
  if (!property.name.endsWith(QLatin1StringView("Color"), Qt::CaseInsensitive) ||
      property.name.compare(u"UseMaskColor", Qt::CaseInsensitive) == 0) {
    return std::nullopt;
  }
  const vb::DesignerValue value = vb::DecodeDesignerValue(property.raw.isEmpty() ? property.value : property.raw);
  if (value.kind != vb::DesignerValue::Kind::Integer) return std::nullopt;
  // Stored as 32 bits: &H8000000F& is a system colour, and so is its negative decimal form.
  const qint64 colour = value.integer & 0xFFFFFFFFLL;
  if (colour == 0xFFFFFFFFLL) return std::nullopt;
  return ColorPaint{colour, ~colour & 0xFFFFFF};
}

PropertyBranch PropertyBranchNodes(const QString& key, const QString& tag,
                                   const std::vector<ide::ControlProperty>& properties,
                                   const PropertyBranchOptions& options, int first_number) {
  PropertyBranch branch;
  branch.next_number = first_number;
  std::array<int, 10> counts{};
  const QString folder_key = key + QStringLiteral("PCAT");
  if (options.categories) {
    for (int n = 1; n <= 10; ++n) {
      branch.nodes.push_back({OfKind(BranchKind::PropertyFolder,
                                     {key, folder_key + QString::number(n), CategoryCaption(PropertyCategory(n)),
                                      options.folder_icons ? Image::ClosedFolder : Image::Properties, tag,
                                      options.folder_icons ? Image::OpenFolder : Image::None}),
                              std::nullopt});
    }
  }

  struct Pending {
    SortRecord record;
    std::optional<ColorPaint> paint;
  };
  std::vector<Pending> pending;
  for (const ide::ControlProperty& property : properties) {
    Pending entry;
    entry.record.key = key + QStringLiteral("PP") + QString::number(branch.next_number++);
    entry.record.text = property.name + QStringLiteral(" - ") + PropertyValueText(property, options.show_values);
    entry.record.tag = property.name;
    entry.record.image = Image::Property;
    entry.record.has_placeholder = property.num_indices > 0;
    entry.record.parent_key = key;
    if (options.categories) {
      const int n = int(CategoryOf(property.name));
      entry.record.parent_key = folder_key + QString::number(n);
      ++counts[std::size_t(n - 1)];
    }
    if (options.paint_colors) entry.paint = PaintOf(property);
    pending.push_back(std::move(entry));
  }
  if (options.sorted) {
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
      return SortsBefore(a.record.PackedText(), b.record.PackedText());
    });
  }
  for (const Pending& entry : pending) {
    const SortRecord& record = entry.record;
    branch.nodes.push_back({OfKind(BranchKind::Property,
                                   {record.parent_key, record.key, record.text, record.image, record.tag, Image::None}),
                            entry.paint});
    if (record.has_placeholder) {
      branch.nodes.push_back({Placeholder(record.key, record.key + QStringLiteral("PLEX"), QStringLiteral("Expander"),
                                          options.sorted ? Image::Property : Image::Project),
                              std::nullopt});
    }
  }

  if (options.categories) {
    // Folders that stay are titled with their counts; empty ones go unless they are to be kept. The ten folders
    // come first, in the order of their categories.
    std::vector<PropertyNode> kept;
    std::size_t category = 0;
    for (PropertyNode& node : branch.nodes) {
      if (node.node.kind == BranchKind::PropertyFolder) {
        const int count = counts[category++];
        if (count == 0 && !options.empty_folders) continue;
        node.node.text = tree::texts::Counted(node.node.text, count);
      }
      kept.push_back(std::move(node));
    }
    branch.nodes = std::move(kept);
  }
  return branch;
}

}  // namespace branches
