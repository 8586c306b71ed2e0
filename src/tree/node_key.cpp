#include "tree/node_key.h"

#include <QFileInfo>

#include "core/static_tables.h"
#include "platform/ide/code_module.h"

namespace tree {

NodeTarget TargetOf(const controls::NodeHandle& node) {
  if (!node) return {};
  const QVariant payload = node.Payload();
  return payload.canConvert<NodeTarget>() ? payload.value<NodeTarget>() : NodeTarget{};
}

void SetTarget(const controls::NodeHandle& node, const NodeTarget& target) {
  node.SetPayload(QVariant::fromValue(target));
}

NodeKind KindOf(const controls::NodeHandle& node) { return node ? NodeKind(node.Kind()) : NodeKind::Unknown; }

namespace keys {

namespace {
QString Number(int n) { return QString::number(n); }
}  // namespace

QString Placeholder(const QString& parent_key) { return parent_key + QStringLiteral("EX"); }
QString RootPlaceholder(const QString& root_key) { return root_key + QLatin1Char('X'); }

QString Project(int number) { return QLatin1Char('P') + Number(number); }
int ProjectNumber(const QString& key) {
  if (!key.startsWith(QLatin1Char('P'))) return 0;
  bool ok = false;
  const int number = key.mid(1).toInt(&ok);
  return ok ? number : 0;
}
QString Favorites(const QString& project_key) { return project_key + QStringLiteral("FAV"); }
QString Tasks(const QString& project_key) { return project_key + QStringLiteral("TSK"); }
QString ProjectProperties(const QString& project_key) { return project_key + QLatin1Char('*'); }
QString References(const QString& project_key) { return project_key + QStringLiteral("Ref"); }
QString Reference(const QString& project_key, int number) { return References(project_key) + Number(number); }
QString ReferenceObjects(const QString& reference_key) { return reference_key + QLatin1Char('X'); }
QString ReferenceObjectsPlaceholder(const QString& reference_key) { return reference_key + QStringLiteral("XEX"); }
// The files branch hangs below the project (key beginning "P"); its file nodes begin with "F" and "LF", which the
// click handler tells apart from the project's own branches.
QString Files(const QString& project_key) { return project_key + QStringLiteral("Fil"); }
QString ProjectFile(int project_number) { return QStringLiteral("FP") + Number(project_number); }
QString ComponentFile(int project_number, int number) {
  return QStringLiteral("FC") + Number(project_number) + QLatin1Char('.') + Number(number);
}
QString StorageFile(int project_number, int number) {
  return QStringLiteral("LF") + Number(project_number) + QLatin1Char('.') + Number(number);
}
QString ComponentFolder(const QString& project_key, int folder) {
  return project_key + QStringLiteral("cCom") + Number(folder);
}

QString Component(int number) { return QLatin1Char('C') + Number(number); }
QString Controls(const QString& component_key) { return component_key + QStringLiteral("Ctl"); }
QString ControlsPlaceholder(const QString& component_key, int counter) {
  return component_key + QStringLiteral("CC") + Number(counter);
}
QString Menus(const QString& component_key) { return component_key + QLatin1Char('~'); }
QString ContainedControls(const QString& component_key) { return component_key + QLatin1Char('/'); }
QString ComponentProcedures(const QString& component_key) { return component_key + QLatin1Char('@'); }
QString ComponentProperties(const QString& component_key) { return component_key + QLatin1Char('*'); }
QString ComponentPropertyList(const QString& component_key) {
  return ComponentProperties(component_key) + QStringLiteral("Prop3");
}
QString BinaryContents(const QString& component_key) { return component_key + QStringLiteral("BXBIN"); }

QString CodePane(int number) { return QLatin1Char('Z') + Number(number) + QLatin1Char('!'); }
QString ObjectProcedures(const QString& pane_key) { return pane_key + QLatin1Char('%'); }
QString ObjectProcedureOfComponent(const QString& pane_key) {
  return ObjectProcedures(pane_key) + QStringLiteral("COMP");
}
QString ObjectProcedureOfControl(const QString& pane_key, int number) {
  return ObjectProcedures(pane_key) + QStringLiteral("OBJ") + Number(number);
}
QString ObjectProcedureOfObject(const QString& pane_key, int number) {
  return ObjectProcedures(pane_key) + QStringLiteral("COB") + Number(number);
}

QString Window(int number) { return QLatin1Char('W') + Number(number); }
QString Addin(int number) { return QLatin1Char('A') + Number(number); }
QString IdeProperty(int index) { return QLatin1Char('V') + QChar(u'A' + index); }
QString Information(const QString& parent_key, int number) { return parent_key + QLatin1Char('i') + Number(number); }

QString Member(MemberKey kind, int counter) {
  static const char* const kPrefixes[] = {"MM", "MMX", "MDX", "MP", "MPX", "MV", "ME", "MC"};
  return QLatin1StringView(kPrefixes[int(kind)]) + QStringLiteral("MB") + Number(counter);
}
QString MemberFolder(const QString& branch_key, int folder) {
  return branch_key + QStringLiteral("cMem") + Number(folder);
}
QString HandlerFolder(const QString& branch_key, int folder) {
  return branch_key + QStringLiteral("cTyp") + Number(folder);
}
int MemberFolderNumber(const QString& key) {
  const qsizetype at = key.lastIndexOf(QLatin1StringView("cMem"));
  return at < 0 ? 0 : key.mid(at + 4).toInt();
}

}  // namespace keys

namespace texts {

QString ProjectsRoot(int count) { return Counted(QStringLiteral("Projects"), count); }
QString CodePanesRoot(int count) {
  return count > 0 ? Counted(QStringLiteral("CodePanes"), count) : QStringLiteral("CodePanes");
}
QString GlobalTasksRoot(int count) { return Counted(QStringLiteral("Global Tasks"), count); }
QString AddinsRoot() { return QStringLiteral("Add-Ins"); }
QString WindowsRoot() { return QStringLiteral("IDE Windows"); }
QString IdeRoot() { return QStringLiteral("VB IDE (17)"); }
QString Info(const QString& name, const QString& value) { return name + QStringLiteral(" - ") + value; }
QString Counted(const QString& caption, int count) {
  return caption + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}
QString Member(const QString& name, const QString& declaration) { return name + QStringLiteral(" - ") + declaration; }

QString Component(const ide::Component& component, bool with_type) {
  const QString file =
      component.FileName().isEmpty() ? QStringLiteral("Unsaved") : QFileInfo(component.FileName()).fileName();
  QString text = component.Name() + QStringLiteral(" - ") + file;
  if (with_type) text += QStringLiteral(" (") + core::ComponentTypeInfo(int(component.Type())).text + QLatin1Char(')');
  return text;
}

QString CodePane(const ide::CodePane& pane) {
  const int lines = pane.Module() ? pane.Module()->CountOfLines() : 0;
  const QString caption = pane.GetWindow() ? pane.GetWindow()->Caption() : QString();
  return caption + QStringLiteral(" (") + QString::number(lines) + QStringLiteral(" lines)");
}

QString Window(const ide::Window& window, const QString& caption, bool visible) {
  return (visible ? QStringLiteral("(+) ") : QStringLiteral("(-) ")) + caption + QStringLiteral(" - ") +
         core::WindowTypeText(int(window.Type())).text;
}

}  // namespace texts

namespace tags {

QString Component(const ide::Component& component) {
  const bool document =
      component.Type() == ide::ComponentType::RelatedDocument || component.Type() == ide::ComponentType::ResFile;
  return (document ? QStringLiteral("FileComp") : QStringLiteral("Component")) + QString::number(int(component.Type()));
}

QString InComponent(const ide::Component& component) {
  return component.Collection()->Name() + QLatin1Char(';') + component.Name();
}

QString Code(const QString& project, const QString& component, const QString& member) {
  return project + QLatin1Char('%') + component + QLatin1Char('@') + member;
}

std::optional<CodeTag> ParseCode(const QString& tag) {
  const qsizetype percent = tag.indexOf(u'%');
  if (percent < 0) return std::nullopt;
  const QString before = tag.left(percent);
  const QString after = tag.mid(percent + 1);
  if (const qsizetype semicolon = before.indexOf(u';'); semicolon >= 0) {
    return CodeTag{before.left(semicolon), before.mid(semicolon + 1), after};
  }
  const qsizetype at = after.indexOf(u'@');
  if (at < 0) return std::nullopt;
  return CodeTag{before, after.left(at), after.mid(at + 1)};
}

QString ProjectFile(const QString& path) { return path + QStringLiteral("ProjectFile"); }

QString CodePane(const ide::CodePane& pane) {
  const QString caption = pane.GetWindow() ? pane.GetWindow()->Caption() : QString();
  const qsizetype kind = caption.lastIndexOf(QStringLiteral(" ("));
  return kind < 0 ? caption : caption.left(kind);
}

}  // namespace tags

}  // namespace tree
