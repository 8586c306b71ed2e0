// What opens below a component: its controls, menus and procedure folders, its properties, the informational lines,
// its member branch, and the contents of its source file.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/static_tables.h"
#include "platform/ide/code_module.h"
#include "platform/ide/designer.h"
#include "tree/node_images.h"
#include "tree/node_lookup.h"
#include "tree/tree_builder.h"

namespace tree {

using core::Option;

using controls::NodeHandle;

namespace {

/// The source file's lines, as the file has them, in the project's code page; empty when it cannot be read.
QStringList SourceLines(const QString& path, const vb::Codepage& codepage) {
  QFile file(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  return codepage.Decode(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

}  // namespace

void TreeBuilder::GetComponentMembers(const NodeHandle& node) {
  const NodeTarget target = TargetOf(node);
  ide::Component* component = target.component;
  if (!component) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  const QString key = node.Key();
  const QString tag = tags::InComponent(*component);
  const NodeTarget of_component{component->Collection(), component, nullptr, nullptr, {}};
  const int type = int(component->Type());
  const ide::Designer* designer = component->GetDesigner();

  if (designer) {
    int controls = 0;
    int menus = 0;
    for (const auto& control : designer->Controls()) (control->IsMenu() ? menus : controls) += 1;
    if (type >= 5 && type <= 9 && settings_.options[Option::ActiveXControls]) {
      const NodeHandle folder = Add(node, keys::Controls(key), texts::Counted(QStringLiteral("Controls"), controls),
                                    FolderImage(int(Image::Control)), NodeKind::Controls, tag, of_component);
      SetFolderImages(folder);
      if (controls > 0) AddPlaceholder(folder, keys::ControlsPlaceholder(key, counters_.control++));
    }
    if (settings_.options[Option::MenuControls]) {
      const NodeHandle folder = Add(node, keys::Menus(key), texts::Counted(QStringLiteral("Menus"), menus),
                                    FolderImage(int(Image::Menu)), NodeKind::Menus, tag, of_component);
      SetFolderImages(folder);
      if (menus > 0) AddPlaceholder(folder);
    }
    if (settings_.options[Option::ContainedControls]) {
      const int contained = int(designer->ContainedControls().size());
      const NodeHandle folder =
          Add(node, keys::ContainedControls(key), texts::Counted(QStringLiteral("Contained Controls"), contained),
              FolderImage(int(Image::ContainedControls)), NodeKind::ContainedControls, tag, of_component);
      SetFolderImages(folder);
      if (contained > 0) AddPlaceholder(folder);
    }
  }
  // A component whose own object raises events (a form, a class, a user control...) lists them.
  if (settings_.options[Option::ComponentProcedures] && !core::ComponentTypeInfo(type).class_name.isEmpty()) {
    const NodeHandle folder =
        Add(node, keys::ComponentProcedures(key), QStringLiteral("Component Procedures"),
            FolderImage(int(Image::ComponentProcedures)), NodeKind::ComponentProcedures, tag, of_component);
    SetFolderImages(folder);
    AddPlaceholder(folder);
  }
  // Only a designer gives a component properties of its own here; a module would show an empty folder.
  if (settings_.options[Option::ComponentProperties] && designer) {
    const int properties = int(designer->Root().Properties().size());
    const NodeHandle folder =
        Add(node, keys::ComponentProperties(key), texts::Counted(QStringLiteral("Component Properties"), properties),
            FolderImage(int(Image::Properties)), NodeKind::ComponentProperties, tag, of_component);
    SetFolderImages(folder);
    const NodeHandle list =
        Add(folder, keys::ComponentPropertyList(key), texts::Counted(QStringLiteral("Properties"), properties),
            FolderImage(int(Image::Properties)), NodeKind::ComponentPropertyList, tag, of_component);
    SetFolderImages(list);
    if (properties > 0) AddPlaceholder(list);
  }

  ide::CodeModule* module = component->GetCodeModule();
  const int lines = module ? module->CountOfLines() : 0;
  AddInformation(node, {texts::Info(QStringLiteral("CodeModule"), QString::number(lines) + QStringLiteral(" lines")),
                        texts::Info(QStringLiteral("Description"), component->Description()),
                        texts::Info(QStringLiteral("DesignerID"), component->DesignerID()),
                        texts::Info(QStringLiteral("FileName"), component->FileName()),
                        texts::Info(QStringLiteral("IsDirty"),
                                    component->IsDirty() ? QStringLiteral("True") : QStringLiteral("False")),
                        texts::Info(QStringLiteral("Name"), component->Name()),
                        texts::Info(QStringLiteral("Type"), core::ComponentTypeInfo(type).text)});
  if (!component->FileName().isEmpty()) {
    const NodeHandle contents = Add(node, keys::BinaryContents(key), QStringLiteral("Binary Contents"),
                                    int(Image::BinaryContents), NodeKind::BinaryContents, tag, of_component);
    AddPlaceholder(contents);
  }
  // Members carry the code tag: project "%" component "@" member.
  if (module && member_branch_) member_branch_({key, component->Collection()->Name(), component->Name(), module});
}

void TreeBuilder::GetBinaryContents(const NodeHandle& node) {
  const NodeTarget target = TargetOf(node);
  if (!target.component) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  static const QRegularExpression kPropertyLine(QStringLiteral(R"(^[A-Za-z_][\w.()]*\s*=)"));
  int count = 0;
  int depth = 0;  // of Begin ... End blocks
  bool in_code = false;
  for (const QString& raw : SourceLines(target.component->FileName(), vbe_.Settings().codepage)) {
    const QString line = raw.trimmed();
    const bool attribute = line.startsWith(QLatin1String("Attribute "));
    // Outside the designer's blocks the header holds only its version, libraries and attributes; the first other
    // line starts the code, where only the hidden attributes of members are the file's own data.
    if (!in_code && depth == 0 && !line.isEmpty() && !attribute && !line.startsWith(QLatin1String("VERSION ")) &&
        !line.startsWith(QLatin1String("Object ")) && line.compare(QLatin1String("Begin"), Qt::CaseInsensitive) != 0 &&
        !line.startsWith(QLatin1String("Begin "))) {
      in_code = true;
    }
    bool listed = attribute;
    if (!in_code) {
      const bool begins = line.startsWith(QLatin1String("Begin ")) || line.startsWith(QLatin1String("BeginProperty"));
      if (begins || line.compare(QLatin1String("Begin"), Qt::CaseInsensitive) == 0) ++depth;
      if (depth > 0 && (line.compare(QLatin1String("End"), Qt::CaseInsensitive) == 0 ||
                        line.startsWith(QLatin1String("EndProperty")))) {
        --depth;
      }
      listed = listed || begins || (depth > 0 && kPropertyLine.match(line).hasMatch());
    }
    if (!listed) continue;
    Add(node, keys::Information(node.Key(), ++count), line, int(Image::Value), NodeKind::Information);
  }
  node.SetText(texts::Counted(QStringLiteral("Binary Contents"), count));
}

void TreeBuilder::BuildLocalVariables(const NodeHandle& node, const QStringList& procedure_lines) {
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  int count = 0;
  for (const QString& raw : procedure_lines) {
    const QString line = raw.trimmed();
    qsizetype start = -1;
    for (const char* keyword : {"Dim ", "Const ", "Static "}) {
      if (line.startsWith(QLatin1String(keyword))) start = qsizetype(qstrlen(keyword));
    }
    if (start < 0) continue;
    // One node per name: split at the commas that are not inside parentheses.
    QString declaration = line.mid(start);
    const qsizetype comment = declaration.indexOf(QLatin1Char('\''));
    if (comment >= 0) declaration.truncate(comment);
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= declaration.size(); ++i) {
      const QChar c = i < declaration.size() ? declaration[i] : QLatin1Char(',');
      if (c == QLatin1Char('(')) ++depth;
      if (c == QLatin1Char(')')) --depth;
      if (c != QLatin1Char(',') || depth > 0) continue;
      const QString part = declaration.mid(from, i - from).trimmed();
      from = i + 1;
      if (part.isEmpty()) continue;
      Add(node, keys::Information(node.Key(), ++count), part, int(Image::PrivateVariable), NodeKind::Information);
    }
  }
  if (count == 0) {
    Add(node, keys::Information(node.Key(), 1), QStringLiteral("No Local Variables"), int(Image::Information),
        NodeKind::Information);
  }
}

}  // namespace tree
