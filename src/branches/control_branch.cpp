#include "branches/control_branch.h"

#include <algorithm>

#include "branches/sort_record.h"
#include "tree/node_key.h"

namespace branches {
namespace {

struct ArrayEntry {
  QString key;
  int count = 0;
  int image = 0;
  QString name;
};

QString ArrayText(const QString& name, int count, const QString& class_name) {
  return name + QStringLiteral(" - Control Array (") + QString::number(count) + QStringLiteral(") - ") + class_name;
}

void AddSubNodes(std::vector<NodeSpec>& nodes, const QString& key, const QString& tag, const ControlValues& control,
                 ControlBranchMode mode, const ControlBranchOptions& options) {
  const Image expanded = options.folder_icons ? Image::OpenFolder : Image::None;
  auto folder_image = [&](Image plain) { return options.folder_icons ? Image::ClosedFolder : plain; };
  if (mode == ControlBranchMode::Contained && control.contained != 0) {
    const QString contained = key + QStringLiteral("/2");
    nodes.push_back(
        OfKind(BranchKind::ContainedList,
               {key, contained, tree::texts::Counted(QStringLiteral("Contained Controls"), control.contained),
                folder_image(Image::ContainedControls), tag, expanded}));
    nodes.push_back(
        Placeholder(contained, contained + QStringLiteral("EX"), QStringLiteral("Expander"), Image::Control));
  }
  if (options.control_properties) {
    const QString properties =
        key + (mode == ControlBranchMode::Flat ? QStringLiteral("Prop1") : QStringLiteral("Prop2"));
    nodes.push_back(OfKind(BranchKind::PropertyList,
                           {key, properties, tree::texts::Counted(QStringLiteral("Properties"), control.property_count),
                            folder_image(Image::Properties), control.name, expanded}));
    if (control.property_count > 0) {
      nodes.push_back(
          Placeholder(properties, properties + QStringLiteral("EX"), QStringLiteral("Expander"), Image::Control));
    }
  }
  if (options.component_procedures) {
    const QString procedures = key + u'&';
    nodes.push_back(OfKind(BranchKind::Procedures, {key, procedures, QStringLiteral("Procedures"),
                                                    folder_image(Image::ControlProcedures), tag, expanded}));
    nodes.push_back(Placeholder(procedures, procedures + QStringLiteral("EX"), QString(), Image::FriendMethod));
  }
  const QString info[] = {
      QStringLiteral("ClassName - ") + control.class_name,
      QStringLiteral("Contained - ") + QString::number(control.contained),
      QStringLiteral("ProgID - ") + control.prog_id,
      QStringLiteral("Type - ") + control.type_text,
  };
  for (int i = 0; i < 4; ++i) {
    nodes.push_back({key, key + u'P' + QString::number(i + 1), info[i], Image::Property, {}, Image::None});
  }
}

}  // namespace

QString ControlTypeText(ide::ControlType type) {
  switch (type) {
    case ide::ControlType::Lightweight:
      return QStringLiteral("Lightweight");
    case ide::ControlType::Standard:
      return QStringLiteral("Standard");
    case ide::ControlType::Container:
      return QStringLiteral("Container");
  }
  return QStringLiteral("Unknown");
}

ControlValues ControlValuesOf(const ide::Control& control) {
  ControlValues values;
  values.name = control.Name();
  values.index = control.Index().value_or(-1);
  values.class_name = control.ClassName();
  values.prog_id = control.ProgId();
  const std::vector<ide::ControlProperty> properties = control.Properties();
  values.property_count = int(properties.size());
  for (const ide::ControlProperty& property : properties) {
    if (property.name == QLatin1StringView("Text") && !values.text) values.text = property.value;
    if (property.name == QLatin1StringView("Caption") && !values.caption) values.caption = property.value;
  }
  values.contained = int(control.ContainedControls().size());
  values.type_text = ControlTypeText(control.Type());
  return values;
}

QString ControlNodeText(const ControlValues& control) {
  QString text = control.name;
  if (control.index > -1) text += u'(' + QString::number(control.index) + u')';
  if (control.class_name == QLatin1StringView("TextBox")) {
    text += QStringLiteral(" - [") + control.text.value_or(QString()) + u']';
  } else if (control.caption) {
    text += QStringLiteral(" - [") + *control.caption + u']';
  } else {
    text += QStringLiteral(" - ") + control.class_name;
  }
  return text;
}

ControlBranch ControlBranchNodes(const QString& branch_key, const QString& tag,
                                 const std::vector<ControlValues>& controls, ControlBranchMode mode,
                                 const ControlBranchOptions& options, int first_counter,
                                 const std::function<int(const ControlValues&)>& image_of) {
  ControlBranch branch;
  int counter = first_counter;
  std::vector<ArrayEntry> arrays;
  struct Pending {
    SortRecord record;
    const ControlValues* control = nullptr;
  };
  std::vector<Pending> pending;
  std::vector<std::size_t> array_nodes;  // positions of array nodes whose count is written at the end

  for (const ControlValues& control : controls) {
    const QString text = ControlNodeText(control);
    const int image = image_of ? image_of(control) : int(Image::Control);
    QString parent = branch_key;
    if (options.array_folders && control.index > -1) {
      auto entry =
          std::find_if(arrays.begin(), arrays.end(), [&](const ArrayEntry& e) { return e.name == control.name; });
      if (entry == arrays.end()) {
        arrays.push_back(
            {branch_key + QStringLiteral("CAX") + QString::number(arrays.size() + 1), 0, image, control.name});
        entry = arrays.end() - 1;
        if (!options.sorted) {
          array_nodes.push_back(branch.nodes.size());
          branch.nodes.push_back(
              OfKind(BranchKind::ControlArray, {branch_key, entry->key, ArrayText(control.name, 0, control.class_name),
                                                Image(image), tag, Image::None}));
        }
      }
      parent = entry->key;
      ++entry->count;
    }
    const QString key = parent + QStringLiteral("AC") + QString::number(counter++);
    branch.control_of_key.insert(key, int(&control - controls.data()));
    if (options.sorted) {
      // The rest of the packed text is what a sorted list would have held after the tag.
      const QString rest = QString::number(control.contained) + u"{{" + control.name + u"}}" +
                           QString::number(control.property_count) + u"!!" +
                           QString(tag).replace(QChar(u';'), QStringLiteral("&&")) + u"<<" + control.class_name +
                           u">>" + control.prog_id + u"$$" + control.type_text + u"\\\\" + QString::number(int(mode));
      pending.push_back({SortRecord{text, key, parent, tag, false, Image(image), rest}, &control});
      continue;
    }
    branch.nodes.push_back(OfKind(BranchKind::Control, {parent, key, text, Image(image), tag, Image::None}));
    AddSubNodes(branch.nodes, key, tag, control, mode, options);
  }

  if (options.sorted) {
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
      return SortsBefore(a.record.PackedText(), b.record.PackedText());
    });
    for (const Pending& entry : pending) {
      const SortRecord& record = entry.record;
      if (options.array_folders && entry.control->index > -1) {
        for (ArrayEntry& array : arrays) {
          if (array.name != entry.control->name || array.count < 0) continue;
          branch.nodes.push_back(
              OfKind(BranchKind::ControlArray,
                     {branch_key, array.key, ArrayText(array.name, array.count, entry.control->class_name),
                      Image(array.image), tag, Image::None}));
          array.count = -1;
          break;
        }
      }
      branch.nodes.push_back(OfKind(
          BranchKind::Control, {record.parent_key, record.key, record.text, record.image, record.tag, Image::None}));
      AddSubNodes(branch.nodes, record.key, tag, *entry.control, mode, options);
    }
  } else {
    for (std::size_t position : array_nodes) {
      NodeSpec& node = branch.nodes[position];
      for (const ArrayEntry& array : arrays) {
        if (array.key == node.key)
          node.text.replace(QStringLiteral(" (0)"), u" (" + QString::number(array.count) + u')');
      }
    }
  }
  branch.next_counter = counter;
  return branch;
}

}  // namespace branches
