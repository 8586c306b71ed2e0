#include "platform/ide/designer.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <ranges>

#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/typelib/intrinsics.h"
#include "platform/vb/error.h"

namespace ide {

namespace {

struct ClassInfo {
  const char* class_name;
  const char* base_name;
  ControlType type;
};

/// The intrinsic controls: what new ones are called and whether they hold others or have no window of their own.
constexpr ClassInfo kIntrinsic[] = {
    {"CommandButton", "Command", ControlType::Standard},
    {"TextBox", "Text", ControlType::Standard},
    {"Label", "Label", ControlType::Lightweight},
    {"Frame", "Frame", ControlType::Container},
    {"PictureBox", "Picture", ControlType::Container},
    {"CheckBox", "Check", ControlType::Standard},
    {"OptionButton", "Option", ControlType::Standard},
    {"ComboBox", "Combo", ControlType::Standard},
    {"ListBox", "List", ControlType::Standard},
    {"HScrollBar", "HScroll", ControlType::Standard},
    {"VScrollBar", "VScroll", ControlType::Standard},
    {"Timer", "Timer", ControlType::Lightweight},
    {"DriveListBox", "Drive", ControlType::Standard},
    {"DirListBox", "Dir", ControlType::Standard},
    {"FileListBox", "File", ControlType::Standard},
    {"Shape", "Shape", ControlType::Lightweight},
    {"Line", "Line", ControlType::Lightweight},
    {"Image", "Image", ControlType::Lightweight},
    {"Data", "Data", ControlType::Standard},
    {"OLE", "OLE", ControlType::Standard},
    {"Menu", "mnu", ControlType::Lightweight},
};

/// Classes of other libraries that hold controls, by class name.
constexpr const char* kContainers[] = {"SSTab", "TabStrip", "CoolBar", "Toolbar", "StatusBar", "SSFrame", "SSPanel"};

QString ClassOf(const QString& prog_id) {
  const qsizetype dot = prog_id.lastIndexOf(u'.');
  return dot < 0 ? prog_id : prog_id.mid(dot + 1);
}

const ClassInfo* Intrinsic(const QString& prog_id) {
  if (!prog_id.startsWith(QStringLiteral("VB."), Qt::CaseInsensitive)) return nullptr;
  const QString name = ClassOf(prog_id);
  for (const ClassInfo& info : kIntrinsic) {
    if (name.compare(QLatin1String(info.class_name), Qt::CaseInsensitive) == 0) return &info;
  }
  return nullptr;
}

/// The property's name and, for an indexed one (`List(2)`), how many indices it has.
std::pair<QString, int> SplitIndexed(const QString& key) {
  static const QRegularExpression indexed(QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)\((\d+)\)$)"));
  const auto match = indexed.match(key);
  if (match.hasMatch()) return {match.captured(1), 1};
  return {key, 0};
}

ControlProperty Describe(const vb::DesignerProperty& property) {
  const vb::DesignerValue value = property.Value();
  ControlProperty out;
  std::tie(out.name, out.num_indices) = SplitIndexed(property.key);
  out.raw = property.raw;
  switch (value.kind) {
    case vb::DesignerValue::Kind::String:
    case vb::DesignerValue::Kind::Shortcut:
      out.value = value.text;
      break;
    case vb::DesignerValue::Kind::Integer:
      out.value = QString::number(value.integer);
      break;
    default:
      out.value = property.raw.trimmed();
      break;
  }
  return out;
}

/// The stored text for a value given by a caller: numbers, booleans and &H colours stay bare, the rest is quoted.
QString RawFor(const QString& name, const QString& value, const vb::DesignerProperty* existing) {
  if (existing && !existing->is_group) {
    const vb::DesignerValue old = existing->Value();
    if (old.kind == vb::DesignerValue::Kind::String) return vb::QuoteDesignerString(value);
    if (old.kind == vb::DesignerValue::Kind::Shortcut) return value;
  }
  static const QRegularExpression bare(QStringLiteral(R"(^(-?\d+(\.\d+)?([eE][-+]?\d+)?|&H[0-9A-Fa-f]+&?)$)"));
  if (bare.match(value).hasMatch() && name.compare(u"Caption", Qt::CaseInsensitive) != 0 &&
      name.compare(u"Text", Qt::CaseInsensitive) != 0 && name.compare(u"Tag", Qt::CaseInsensitive) != 0) {
    return value;
  }
  if (value.compare(u"True", Qt::CaseInsensitive) == 0) return QStringLiteral("-1  'True");
  if (value.compare(u"False", Qt::CaseInsensitive) == 0) return QStringLiteral("0   'False");
  return vb::QuoteDesignerString(value);
}

/// The property in which a new control of the class shows its name: Text for the boxes one types into, Caption for
/// the intrinsic classes that have one; none for the others.
QString ShownTextProperty(const QString& prog_id) {
  const ClassInfo* info = Intrinsic(prog_id);
  if (!info) return {};
  static const QSet<QString> with_text = {QStringLiteral("TextBox"), QStringLiteral("ComboBox")};
  static const QSet<QString> with_caption = {QStringLiteral("Label"),         QStringLiteral("Frame"),
                                             QStringLiteral("CommandButton"), QStringLiteral("CheckBox"),
                                             QStringLiteral("OptionButton"),  QStringLiteral("Data")};
  const QString name = QLatin1String(info->class_name);
  if (with_text.contains(name)) return QStringLiteral("Text");
  if (with_caption.contains(name)) return QStringLiteral("Caption");
  return {};
}

/// A default from the class catalogue as the Properties window writes it.
QString ValueText(const typelib::Value& value) {
  if (value.var_type == typelib::VarType::Boolean)
    return value.data.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  return value.data.toString();
}

}  // namespace

QString BaseNameForClass(const QString& prog_id) {
  if (const ClassInfo* info = Intrinsic(prog_id)) return QLatin1String(info->base_name);
  return ClassOf(prog_id);
}

// ---- Control

Control::Control(Designer* designer, vb::DesignerControl* source) : designer_(designer), source_(source) {}

QString Control::Name() const { return source_->Name(); }
QString Control::ProgId() const { return source_->ClassName(); }
QString Control::ClassName() const { return ClassOf(source_->ClassName()); }
std::optional<int> Control::Index() const { return source_->Index(); }
bool Control::IsMenu() const { return source_->IsMenu(); }

ControlType Control::Type() const {
  if (const ClassInfo* info = Intrinsic(ProgId())) return info->type;
  const QString name = ClassName();
  for (const char* container : kContainers) {
    if (name.compare(QLatin1String(container), Qt::CaseInsensitive) == 0) return ControlType::Container;
  }
  // A control of another library that holds controls in the file is a container whatever its class.
  const bool holds = std::any_of(source_->Children().begin(), source_->Children().end(),
                                 [](const auto& child) { return !child->IsMenu(); });
  return holds ? ControlType::Container : ControlType::Standard;
}

Control* Control::Container() const {
  const vb::DesignerControl* parent = source_->Parent();
  if (!parent || parent == &designer_->Root()) return nullptr;
  return designer_->ControlOf(parent);
}

std::vector<Control*> Control::ContainedControls() const {
  std::vector<Control*> out;
  for (const auto& child : source_->Children()) {
    if (Control* control = designer_->ControlOf(child.get())) out.push_back(control);
  }
  return out;
}

std::vector<ControlProperty> Control::Properties() const {
  std::vector<ControlProperty> out;
  out.push_back({QStringLiteral("Name"), Name(), Name(), 0});
  QSet<QString> stored;
  for (const vb::DesignerProperty& property : source_->Properties()) {
    // Keys that begin with "_" are what a control stores for itself (its extent, its version): no properties.
    if (property.key.startsWith(u'_')) continue;
    if (property.is_group) {
      out.push_back({property.key, QString(), QString(), 0, true});
    } else {
      out.push_back(Describe(property));
    }
    stored.insert(out.back().name.toLower());
  }
  // What the file leaves out has the class's default; a class of another library has only what is stored.
  if (ProgId().startsWith(QStringLiteral("VB."), Qt::CaseInsensitive)) {
    const typelib::TypeLibrary& intrinsics = designer_->GetComponent()->Collection()->GetVbe()->Intrinsics();
    if (const auto coclass = intrinsics.FindType(ClassName())) {
      for (const auto& [name, value] : typelib::PropertyDefaults(intrinsics, *coclass)) {
        if (stored.contains(name.toLower()) || name.compare(u"Name", Qt::CaseInsensitive) == 0) continue;
        out.push_back({name, ValueText(value), QString(), 0});
      }
      for (const QString& name : typelib::ObjectProperties(intrinsics, *coclass)) {
        if (!stored.contains(name.toLower())) out.push_back({name, QString(), QString(), 0, true});
      }
    }
  }
  return out;
}

std::optional<ControlProperty> Control::FindProperty(const QString& name) const {
  if (name.compare(u"Name", Qt::CaseInsensitive) == 0)
    return ControlProperty{QStringLiteral("Name"), Name(), Name(), 0};
  if (const vb::DesignerProperty* property = source_->FindProperty(name)) return Describe(*property);
  return std::nullopt;
}

void Control::SetProperty(const QString& name, const QString& value) {
  if (name.compare(u"Name", Qt::CaseInsensitive) == 0) return Rename(value);
  designer_->GetComponent()->GetCodeModule();  // the component must still be there
  source_->SetProperty(name, RawFor(name, value, source_->FindProperty(name)));
  designer_->ControlChanged(this);
}

void Control::Rename(const QString& name) {
  if (name == Name()) return;
  if (!IsIdentifier(name)) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("\"%1\" is no valid control name").arg(name));
  }
  for (const auto& other : designer_->Controls()) {
    if (other.get() != this && other->Name().compare(name, Qt::CaseInsensitive) == 0 &&
        !(other->Index() && Index() && *other->Index() != *Index() && other->ProgId() == ProgId())) {
      throw vb::Error(
          vb::ErrorNumber::InvalidProcedureCall,
          QStringLiteral("A control named %1 is already on %2").arg(name, designer_->GetComponent()->Name()));
    }
  }
  const QString old_name = Name();
  source_->SetName(name);
  designer_->ControlRenamed(this, old_name);
}

bool Control::InSelection() const {
  const auto selected = designer_->SelectedControls();
  return std::find(selected.begin(), selected.end(), this) != selected.end();
}

// ---- Designer

Designer::Designer(Component* component, vb::Designer* block) : component_(component), block_(block) {
  for (vb::DesignerControl* source : block_->AllControls()) {
    if (source == &block_->Root()) continue;
    controls_.push_back(std::make_unique<Control>(this, source));
    by_source_.insert(source, controls_.back().get());
  }
}

Designer::~Designer() = default;

QString Designer::RootProperty(const QString& name) const {
  const vb::DesignerProperty* property = block_->Root().FindProperty(name);
  return property ? Describe(*property).value : QString();
}

void Designer::SetRootProperty(const QString& name, const QString& value) {
  block_->Root().SetProperty(name, RawFor(name, value, block_->Root().FindProperty(name)));
  component_->SetDirty(true);
  Q_EMIT Changed();
}

Control* Designer::ControlOf(const vb::DesignerControl* source) const { return by_source_.value(source, nullptr); }

Control* Designer::FindControl(const QString& name, std::optional<int> index) const {
  for (const auto& control : controls_) {
    if (control->Name().compare(name, Qt::CaseInsensitive) == 0 && (!index || control->Index() == index)) {
      return control.get();
    }
  }
  return nullptr;
}

Control& Designer::ControlNamed(const QString& name) const {
  if (Control* control = FindControl(name)) return *control;
  throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange,
                  QStringLiteral("%1 has no control %2").arg(component_->Name(), name));
}

std::vector<Control*> Designer::ContainedControls() const {
  std::vector<Control*> out;
  for (const auto& child : block_->Root().Children()) {
    if (Control* control = ControlOf(child.get())) out.push_back(control);
  }
  return out;
}

std::vector<Control*> Designer::SelectedControls() const {
  std::vector<Control*> out;
  for (const QPointer<Control>& control : selection_) {
    if (control) out.push_back(control.data());
  }
  return out;
}

void Designer::Select(Control* control, bool add_to_selection) {
  if (!add_to_selection) selection_.clear();
  if (control && std::find(selection_.begin(), selection_.end(), control) == selection_.end()) {
    selection_.emplace_back(control);
  }
  Q_EMIT SelectionChanged();
}

void Designer::ClearSelection() {
  if (selection_.empty()) return;
  selection_.clear();
  Q_EMIT SelectionChanged();
}

void Designer::Deselect(Control* control) {
  const auto found = std::find(selection_.begin(), selection_.end(), control);
  if (found == selection_.end()) return;
  selection_.erase(found);
  Q_EMIT SelectionChanged();
}

Control* Designer::AddControl(const QString& prog_id, Control* container) {
  vb::DesignerControl& parent = container ? *container->Source() : block_->Root();
  vb::DesignerControl& source = block_->AddControl(parent, prog_id, BaseNameForClass(prog_id));
  // A new control shows its name, as the IDE writes it; the file stores no line for an empty text.
  if (const QString shown = ShownTextProperty(prog_id); !shown.isEmpty()) {
    source.SetProperty(shown, vb::QuoteDesignerString(source.Name()));
  }
  controls_.push_back(std::make_unique<Control>(this, &source));
  Control* control = controls_.back().get();
  by_source_.insert(&source, control);
  component_->SetDirty(true);
  component_->Collection()->GetVbe()->NotifyControlAdded(control);
  Q_EMIT Changed();
  return control;
}

void Designer::RemoveControl(Control* control) {
  // The control and everything inside it leave the model before their source goes.
  std::vector<Control*> gone{control};
  for (std::size_t i = 0; i < gone.size(); ++i) {
    for (Control* child : gone[i]->ContainedControls()) gone.push_back(child);
  }
  for (Control* removed : std::ranges::reverse_view(gone)) {
    component_->Collection()->GetVbe()->NotifyControlRemoved(removed);
  }
  vb::DesignerControl* source = control->Source();
  std::vector<std::unique_ptr<Control>> keep;
  for (auto it = controls_.begin(); it != controls_.end();) {
    if (std::find(gone.begin(), gone.end(), it->get()) != gone.end()) {
      by_source_.remove((*it)->Source());
      keep.push_back(std::move(*it));
      it = controls_.erase(it);
    } else {
      ++it;
    }
  }
  block_->RemoveControl(*source);
  component_->SetDirty(true);
  Q_EMIT SelectionChanged();
  Q_EMIT Changed();
}

void Designer::ControlChanged(Control*) {
  component_->SetDirty(true);
  Q_EMIT Changed();
}

void Designer::ControlRenamed(Control* control, const QString& old_name) {
  component_->SetDirty(true);
  component_->Collection()->GetVbe()->NotifyControlRenamed(control, old_name);
  Q_EMIT Changed();
}

}  // namespace ide
