#include "platform/vb/designer.h"

#include <QSet>
#include <ranges>

#include "platform/vb/error.h"

namespace vb {

namespace {

// Real forms nest six or seven levels; far deeper input is damaged, and is refused before it costs anything.
constexpr int kMaxDepth = 64;
constexpr qsizetype kKeyColumns = 16;

bool IsHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The comment after a value: `'Fixed Dialog` gives "Fixed Dialog".
QString CommentOf(QStringView rest) {
  rest = rest.trimmed();
  return rest.startsWith(u'\'') ? rest.mid(1).trimmed().toString() : QString();
}

// A quoted string starting at `from` (the quote): its text and the index after the closing quote, or nothing.
std::optional<std::pair<QString, qsizetype>> ReadString(QStringView s, qsizetype from) {
  QString text;
  for (qsizetype i = from + 1; i < s.size(); ++i) {
    if (s[i] != u'"') {
      text += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == u'"') {
      text += u'"';
      ++i;
    } else {
      return std::pair{text, i + 1};
    }
  }
  return std::nullopt;
}

bool StartsWithWord(QStringView line, QStringView word) {
  return line.startsWith(word, Qt::CaseInsensitive) && (line.size() == word.size() || line[word.size()].isSpace());
}

QString Location(const QString& file_name, qsizetype line) {
  return QStringLiteral("%1, line %2").arg(file_name).arg(line + 1);
}

[[noreturn]] void Damaged(const QString& file_name, qsizetype line, const QString& what) {
  throw Error(ErrorNumber::BadFileFormat, Location(file_name, line) + QStringLiteral(": ") + what);
}

// For const and mutable trees alike.
template <typename Properties>
auto FindIn(Properties& properties, QStringView key) -> decltype(properties.data()) {
  const qsizetype dot = key.indexOf(u'.');
  for (auto& property : properties) {
    if (!property.is_group && property.key.compare(key, Qt::CaseInsensitive) == 0) return &property;
  }
  // Compound keys such as `Cols.Count` are plain keys; only fall back to a group when no key matched whole.
  if (dot > 0) {
    for (auto& property : properties) {
      if (property.is_group && property.key.compare(key.left(dot), Qt::CaseInsensitive) == 0) {
        return FindIn(property.items, key.mid(dot + 1));
      }
    }
  }
  return nullptr;
}

QString PropertyLine(int depth, const QString& key, const QString& raw) {
  return QString(qsizetype(3) * depth, u' ') + key.leftJustified(kKeyColumns) + QStringLiteral("=   ") + raw;
}

void RenderProperties(const std::vector<DesignerProperty>& properties, int depth, std::vector<Designer::Line>& out) {
  for (const DesignerProperty& property : properties) {
    if (!property.is_group) {
      out.push_back({-1, PropertyLine(depth, property.key, property.raw)});
      continue;
    }
    const QString indent(qsizetype(3) * depth, u' ');
    QString begin = indent + QStringLiteral("BeginProperty ") + property.key + u' ';
    if (!property.guid.isEmpty()) begin += property.guid + u' ';
    out.push_back({-1, begin});
    RenderProperties(property.items, depth + 1, out);
    out.push_back({-1, indent + QStringLiteral("EndProperty")});
  }
}

}  // namespace

DesignerValue DecodeDesignerValue(QStringView raw) {
  const QStringView s = raw.trimmed();
  DesignerValue value;
  value.text = s.toString();
  if (s.isEmpty()) return value;

  const bool long_string = s.startsWith(u"$\"");
  if (long_string || s.front() == u'"') {
    const auto string = ReadString(s, long_string ? 1 : 0);
    if (!string) return value;
    const auto& [text, after] = *string;
    if (after + 1 < s.size() && s[after] == u':' && IsHexDigit(s[after + 1])) {
      qsizetype end = after + 1;
      while (end < s.size() && IsHexDigit(s[end])) ++end;
      bool ok = false;
      const quint32 offset = s.mid(after + 1, end - after - 1).toUInt(&ok, 16);
      if (!ok) return value;
      value.kind = DesignerValue::Kind::FrxReference;
      value.text = text;
      value.offset = offset;
      value.long_string = long_string;
      return value;
    }
    if (long_string) return value;
    value.kind = DesignerValue::Kind::String;
    value.text = text;
    value.comment = CommentOf(s.mid(after));
    return value;
  }

  if (s.startsWith(u"&H", Qt::CaseInsensitive)) {
    qsizetype end = 2;
    while (end < s.size() && IsHexDigit(s[end])) ++end;
    bool ok = false;
    qint64 number = s.mid(2, end - 2).toLongLong(&ok, 16);
    if (!ok || number > 0xFFFFFFFFLL) return value;
    const bool long_suffix = end < s.size() && s[end] == u'&';
    if (long_suffix) ++end;
    // Basic types the literal as it would: &H...& and anything past 16 bits is a Long, the rest an Integer, each
    // signed, so the system colour &H80000012& is -2147483630 and &HFFFF is -1.
    number = long_suffix || number > 0xFFFF ? qint64(qint32(quint32(number))) : qint64(qint16(quint16(number)));
    value.kind = DesignerValue::Kind::Integer;
    value.integer = number;
    value.number = double(number);
    value.comment = CommentOf(s.mid(end));
    return value;
  }

  const QChar first = s.front();
  const bool signed_number = (first == u'-' || first == u'+') && s.size() > 1 && (s[1].isDigit() || s[1] == u'.');
  if (first.isDigit() || first == u'.' || signed_number) {
    qsizetype end = 1;
    while (end < s.size() && (s[end].isDigit() || s[end] == u'.' || s[end] == u'e' || s[end] == u'E' ||
                              ((s[end] == u'-' || s[end] == u'+') && (s[end - 1] == u'e' || s[end - 1] == u'E')))) {
      ++end;
    }
    const QStringView token = s.left(end);
    bool ok = false;
    const qint64 integer = token.toLongLong(&ok);
    if (ok) {
      value.kind = DesignerValue::Kind::Integer;
      value.integer = integer;
      value.number = double(integer);
    } else {
      value.number = token.toDouble(&ok);
      if (!ok) return value;
      value.kind = DesignerValue::Kind::Number;
    }
    value.comment = CommentOf(s.mid(end));
    return value;
  }

  if (first == u'^' || first == u'+' || first == u'%' || first == u'{') value.kind = DesignerValue::Kind::Shortcut;
  return value;
}

QString QuoteDesignerString(QStringView text) {
  QString quoted = text.toString();
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// ---------------------------------------------------------------------------------------------------------------------

std::optional<int> DesignerControl::Index() const {
  const DesignerProperty* index = FindIn(properties_, u"Index");
  if (!index) return std::nullopt;
  const DesignerValue value = index->Value();
  if (value.kind != DesignerValue::Kind::Integer) return std::nullopt;
  return int(value.integer);
}

const DesignerProperty* DesignerControl::FindProperty(const QString& key) const { return FindIn(properties_, key); }

void DesignerControl::SetProperty(const QString& key, const QString& raw) {
  changed_ = true;
  if (DesignerProperty* found = FindIn(properties_, key)) {
    found->raw = raw;
    return;
  }
  properties_.push_back({key, raw, false, {}, {}});
}

bool DesignerControl::RemoveProperty(const QString& key) {
  for (auto it = properties_.begin(); it != properties_.end(); ++it) {
    if (!it->is_group && it->key.compare(key, Qt::CaseInsensitive) == 0) {
      properties_.erase(it);
      changed_ = true;
      return true;
    }
  }
  return false;
}

void DesignerControl::SetName(const QString& name) {
  name_ = name;
  changed_ = true;
}

// ---------------------------------------------------------------------------------------------------------------------

Designer Designer::Parse(const std::vector<QString>& lines, qsizetype first, const QString& file_name) {
  Designer designer;
  // The open blocks, innermost last: a control, or a property group inside the innermost control.
  struct Frame {
    DesignerControl* control;
    std::vector<DesignerProperty>* properties;  // where property lines go
  };
  std::vector<Frame> open;
  const auto count = qsizetype(lines.size());
  for (qsizetype i = first; i < count; ++i) {
    const QStringView line = QStringView(lines[std::size_t(i)]).trimmed();
    DesignerControl* current = open.empty() ? nullptr : open.back().control;
    if (!current && !StartsWithWord(line, u"Begin"))
      Damaged(file_name, i, QStringLiteral("a designer block starts with Begin"));
    const bool opens = StartsWithWord(line, u"Begin") || StartsWithWord(line, u"BeginProperty");
    if (opens && open.size() >= std::size_t(kMaxDepth)) Damaged(file_name, i, QStringLiteral("nested too deep"));

    if (StartsWithWord(line, u"BeginProperty")) {
      const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
      if (words.size() < 2) Damaged(file_name, i, QStringLiteral("a property group without a name"));
      DesignerProperty group{words[1].toString(), {}, true, words.size() > 2 ? words[2].toString() : QString(), {}};
      open.back().properties->push_back(std::move(group));
      current->slots_.push_back({i, nullptr});
      open.push_back({current, &open.back().properties->back().items});
    } else if (StartsWithWord(line, u"EndProperty")) {
      if (open.back().properties == &current->properties_)
        Damaged(file_name, i, QStringLiteral("EndProperty without BeginProperty"));
      current->slots_.push_back({i, nullptr});
      open.pop_back();
    } else if (StartsWithWord(line, u"Begin")) {
      const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
      if (words.size() < 3) Damaged(file_name, i, QStringLiteral("a control needs a class and a name"));
      if (current && open.back().properties != &current->properties_) {
        Damaged(file_name, i, QStringLiteral("a control inside a property group"));
      }
      auto control = std::make_unique<DesignerControl>();
      control->class_name_ = words[1].toString();
      control->name_ = words[2].toString();
      control->parent_ = current;
      control->slots_.push_back({i, nullptr});
      DesignerControl* added = control.get();
      if (current) {
        current->slots_.push_back({-1, added});
        current->children_.push_back(std::move(control));
      } else {
        designer.root_ = std::move(control);
      }
      open.push_back({added, &added->properties_});
    } else if (StartsWithWord(line, u"End")) {
      if (open.back().properties != &current->properties_)
        Damaged(file_name, i, QStringLiteral("End inside a property group"));
      current->end_line_ = i;
      open.pop_back();
      if (open.empty()) {
        designer.end_line_ = i + 1;
        return designer;
      }
    } else if (line.isEmpty()) {
      current->slots_.push_back({i, nullptr});
    } else {
      const qsizetype equals = line.indexOf(u'=');
      if (equals <= 0) Damaged(file_name, i, QStringLiteral("not a property: %1").arg(line.left(80)));
      open.back().properties->push_back(
          {line.left(equals).trimmed().toString(), line.mid(equals + 1).trimmed().toString(), false, {}, {}});
      current->slots_.push_back({i, nullptr});
    }
  }
  Damaged(file_name, count - 1, QStringLiteral("the designer block has no End"));
}

Designer Designer::Create(const QString& class_name, const QString& name) {
  Designer designer;
  designer.root_ = std::make_unique<DesignerControl>();
  designer.root_->class_name_ = class_name;
  designer.root_->name_ = name;
  designer.root_->changed_ = true;
  designer.structure_changed_ = true;
  return designer;
}

std::vector<DesignerControl*> Designer::AllControls() const {
  std::vector<DesignerControl*> all;
  if (!root_) return all;
  std::vector<DesignerControl*> pending{root_.get()};
  while (!pending.empty()) {
    DesignerControl* control = pending.back();
    pending.pop_back();
    all.push_back(control);
    for (auto& child : std::ranges::reverse_view(control->children_)) pending.push_back(child.get());
  }
  return all;
}

DesignerControl* Designer::Find(const QString& name, std::optional<int> index) const {
  for (DesignerControl* control : AllControls()) {
    if (control->name_.compare(name, Qt::CaseInsensitive) == 0 && (!index || control->Index() == index)) {
      return control;
    }
  }
  return nullptr;
}

DesignerControl& Designer::AddControl(DesignerControl& parent, const QString& class_name, const QString& base_name) {
  QSet<QString> taken;
  for (const DesignerControl* control : AllControls()) taken.insert(control->name_.toLower());
  int number = 1;
  while (taken.contains((base_name + QString::number(number)).toLower())) ++number;

  auto control = std::make_unique<DesignerControl>();
  control->class_name_ = class_name;
  control->name_ = base_name + QString::number(number);
  control->parent_ = &parent;
  control->changed_ = true;
  DesignerControl& added = *control;
  if (!parent.slots_.empty()) parent.slots_.push_back({-1, &added});
  parent.children_.push_back(std::move(control));
  structure_changed_ = true;
  return added;
}

void Designer::RemoveControl(DesignerControl& control) {
  DesignerControl* parent = control.parent_;
  if (!parent) throw Error(ErrorNumber::InvalidProcedureCall, QStringLiteral("The designer itself cannot be removed"));
  std::erase_if(parent->slots_, [&](const DesignerControl::Slot& slot) { return slot.child == &control; });
  std::erase_if(parent->children_,
                [&](const std::unique_ptr<DesignerControl>& child) { return child.get() == &control; });
  structure_changed_ = true;
}

bool Designer::Changed() const {
  if (structure_changed_) return true;
  for (const DesignerControl* control : AllControls()) {
    if (control->changed_) return true;
  }
  return false;
}

std::vector<Designer::Line> Designer::Render() const {
  std::vector<Line> out;
  if (root_) RenderControl(*root_, 0, out);
  return out;
}

void Designer::RenderControl(const DesignerControl& control, int depth, std::vector<Line>& out) const {
  // Depth is bounded by parsing, and by the nesting of controls that callers add one at a time.
  if (!control.changed_ && !control.slots_.empty()) {
    for (const DesignerControl::Slot& slot : control.slots_) {
      if (slot.child) {
        RenderControl(*slot.child, depth + 1, out);
      } else {
        out.push_back({slot.line, {}});
      }
    }
    out.push_back({control.end_line_, {}});
    return;
  }
  const QString indent(qsizetype(3) * depth, u' ');
  out.push_back({-1, indent + QStringLiteral("Begin ") + control.class_name_ + u' ' + control.name_ + u' '});
  RenderProperties(control.properties_, depth + 1, out);
  for (const auto& child : control.children_) RenderControl(*child, depth + 1, out);
  out.push_back({-1, indent + QStringLiteral("End")});
}

}  // namespace vb
