#include "platform/ide/code_module.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace ide {

namespace {

/// The regular expression for a pattern with the wildcards of Like.
QString LikeToRegex(const QString& pattern) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'?') {
      out += u'.';
    } else if (c == u'*') {
      out += QStringLiteral(".*?");
    } else if (c == u'#') {
      out += QStringLiteral("[0-9]");
    } else if (c == u'[') {
      const qsizetype close = pattern.indexOf(u']', i + 1);
      if (close < 0) {
        out += QStringLiteral("\\[");
        continue;
      }
      QString list = pattern.mid(i + 1, close - i - 1);
      QString cls = QStringLiteral("[");
      if (list.startsWith(u'!')) {
        cls += u'^';
        list.remove(0, 1);
      }
      for (const QChar l : list) cls += (l == u'\\' || l == u'^' || l == u']') ? QString(u'\\') + l : QString(l);
      out += cls + u']';
      i = close;
    } else {
      out += QRegularExpression::escape(QString(c));
    }
  }
  return out;
}

}  // namespace

QStringList SplitCodeText(const QString& text) {
  QStringList out;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      out << text.mid(begin, i - begin);
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      begin = i + 1;
    }
  }
  out << text.mid(begin);
  return out;
}

QString AttributeMember(const QString& line) {
  static const QRegularExpression pattern(QStringLiteral(R"(^Attribute\s+([^\s.=]+)\.)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto match = pattern.match(line);
  return match.hasMatch() ? match.captured(1) : QString();
}

CodeModule::CodeModule(Component* parent) : parent_(parent) {}
CodeModule::~CodeModule() = default;

QString CodeModule::DisplayName() const { return parent_ ? parent_->Name() : QStringLiteral("module"); }

void CodeModule::Load(const std::vector<vb::CodeLine>& lines, const QStringList* visible,
                      std::optional<vb::ModuleOutline> outline) {
  lines_.clear();
  ids_.clear();
  origins_.clear();
  if (visible) lines_ = *visible;
  lines_.reserve(qsizetype(lines.size()));
  ids_.reserve(lines.size());
  origins_.reserve(lines.size());
  attributes_.clear();
  attributes_by_member_.clear();
  undo_.clear();
  for (const vb::CodeLine& line : lines) {
    if (line.hidden) {
      const quint64 anchor = ids_.empty() ? 0 : ids_.back();
      const QString member = AttributeMember(line.text);
      if (attributes_.empty() || attributes_.back().anchor != anchor ||
          attributes_.back().member.compare(member, Qt::CaseInsensitive) != 0) {
        attributes_.push_back({member, {}, {}, anchor});
      }
      attributes_.back().lines << line.text;
      attributes_.back().origins.push_back(line.source);
      continue;
    }
    const quint64 id = next_id_++;
    if (!visible) lines_ << line.text;
    ids_.push_back(id);
    origins_.push_back(line.source);
  }
  attributes_by_member_.clear();
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    attributes_by_member_.insert(attributes_[i].member.toLower(), int(i));
  }
  ++revision_;
  if (outline) {
    outline_ = std::move(outline);
    outline_revision_ = revision_;
  }
}

std::vector<vb::CodeLine> CodeModule::Save() const {
  // Each group follows its anchor while that line is still there; a group whose anchor went (its declaration was
  // replaced or moved) follows the current declaration of its member; one whose member is gone is dropped.
  QHash<quint64, int> index_of;
  index_of.reserve(qsizetype(ids_.size()));
  for (std::size_t i = 0; i < ids_.size(); ++i) index_of.insert(ids_[i], int(i));

  std::vector<std::vector<const AttributeGroup*>> after(lines_.size() + 1);  // slot 0: above the first line
  for (const AttributeGroup& group : attributes_) {
    int slot = -1;
    if (group.anchor == 0 && group.member.isEmpty()) {
      slot = 0;
    } else if (const auto found = index_of.constFind(group.anchor); found != index_of.cend()) {
      slot = *found + 1;
    } else if (!group.member.isEmpty()) {
      if (const auto line = vb::FindDeclarationLine(Outline(), group.member)) slot = *line;
    }
    if (slot >= 0) after[std::size_t(slot)].push_back(&group);
  }

  std::vector<vb::CodeLine> out;
  out.reserve(lines_.size() + attributes_.size() * 2);
  auto emit_groups = [&](std::size_t slot) {
    for (const AttributeGroup* group : after[slot]) {
      for (std::size_t i = 0; i < group->origins.size(); ++i) {
        out.push_back({group->lines[qsizetype(i)], true, group->origins[i]});
      }
    }
  };
  emit_groups(0);
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    out.push_back({lines_[qsizetype(i)], false, origins_[i]});
    emit_groups(i + 1);
  }
  return out;
}

const vb::ModuleOutline& CodeModule::Outline() const {
  if (!outline_ || outline_revision_ != revision_) {
    outline_ = parent_ ? vb::Outline(lines_, parent_->Collection()->CompileConstants()) : vb::Outline(lines_);
    outline_revision_ = revision_;
    ++outline_count_;
  }
  return *outline_;
}

int CodeModule::CountOfDeclarationLines() const { return Outline().CountOfDeclarationLines(); }

void CodeModule::CheckRange(int start, int count) const {
  if (start < 1 || count < 0 || start - 1 + count > CountOfLines()) {
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("Lines %1 to %2 are outside %3 (%4 lines)")
                                                              .arg(start)
                                                              .arg(start + count - 1)
                                                              .arg(DisplayName())
                                                              .arg(CountOfLines()));
  }
}

void CodeModule::CheckWritable() const {
  if (read_only_) {
    throw vb::Error(vb::ErrorNumber::ModuleReadOnly,
                    QStringLiteral("%1 is read-only and cannot be changed").arg(DisplayName()));
  }
}

QString CodeModule::Lines(int start, int count) const {
  if (count == 0) return {};
  CheckRange(start, count);
  QString out;
  for (int i = 0; i < count; ++i) {
    if (i) out += QStringLiteral("\r\n");
    out += lines_[start - 1 + i];
  }
  return out;
}

const QString& CodeModule::Line(int line) const {
  CheckRange(line, 1);
  return lines_[line - 1];
}

void CodeModule::Apply(int index, int remove, const QStringList& insert, bool record) {
  Edit edit;
  edit.index = index;
  edit.inserted = int(insert.size());
  edit.removed_text = lines_.mid(index, remove);
  edit.removed_ids.assign(ids_.begin() + index, ids_.begin() + index + remove);
  edit.removed_origins.assign(origins_.begin() + index, origins_.begin() + index + remove);
  std::vector<quint64> new_ids(std::size_t(insert.size()));
  for (quint64& id : new_ids) id = next_id_++;

  lines_.remove(index, remove);
  ids_.erase(ids_.begin() + index, ids_.begin() + index + remove);
  for (qsizetype i = 0; i < insert.size(); ++i) lines_.insert(index + i, insert[i]);
  ids_.insert(ids_.begin() + index, new_ids.begin(), new_ids.end());
  origins_.erase(origins_.begin() + index, origins_.begin() + index + remove);
  origins_.insert(origins_.begin() + index, std::size_t(insert.size()), -1);
  if (record) undo_.push_back(std::move(edit));
  ++revision_;
  Q_EMIT Changed(index + 1, remove, int(insert.size()));
}

void CodeModule::InsertLines(int line, const QString& text) {
  CheckWritable();
  if (line < 1) CheckRange(line, 0);
  Apply(std::min(line - 1, CountOfLines()), 0, SplitCodeText(text), true);
}

void CodeModule::DeleteLines(int start, int count) {
  CheckWritable();
  CheckRange(start, count);
  if (count > 0) Apply(start - 1, count, {}, true);
}

void CodeModule::ReplaceLine(int line, const QString& text) { ReplaceLines(line, 1, SplitCodeText(text)); }

void CodeModule::ReplaceLines(int start, int count, const QStringList& replacement) {
  CheckWritable();
  CheckRange(start, count);
  // A line that stays as it was keeps its identity, so that its attributes and its bytes on disk stay with it.
  int head = 0;
  while (head < count && head < replacement.size() && lines_[start - 1 + head] == replacement[head]) ++head;
  int tail = 0;
  while (tail < count - head && tail < replacement.size() - head &&
         lines_[start - 1 + count - 1 - tail] == replacement[replacement.size() - 1 - tail]) {
    ++tail;
  }
  const int remove = count - head - tail;
  const QStringList insert = replacement.mid(head, replacement.size() - head - tail);
  if (remove == 0 && insert.isEmpty()) return;
  Apply(start - 1 + head, remove, insert, true);
}

void CodeModule::ReplaceLinesKeeping(int start, int count, const QStringList& replacement,
                                     const std::vector<int>& sources) {
  CheckWritable();
  CheckRange(start, count);
  std::vector<bool> used(std::size_t(std::max(count, 0)), false);
  bool fits = sources.size() == std::size_t(replacement.size());
  for (std::size_t i = 0; fits && i < sources.size(); ++i) {
    const int source = sources[i];
    if (source < -1 || source >= count || (source >= 0 && used[std::size_t(source)])) fits = false;
    if (fits && source >= 0) used[std::size_t(source)] = true;
  }
  if (!fits) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall,
                    QStringLiteral("The lines that replace %1 to %2 of %3 do not name their sources")
                        .arg(start)
                        .arg(start + count - 1)
                        .arg(DisplayName()));
  }
  const int index = start - 1;
  bool same = count == replacement.size();
  for (int i = 0; same && i < count; ++i) same = sources[std::size_t(i)] == i && lines_[index + i] == replacement[i];
  if (same) return;

  Edit edit;
  edit.index = index;
  edit.inserted = int(replacement.size());
  edit.removed_text = lines_.mid(index, count);
  edit.removed_ids.assign(ids_.begin() + index, ids_.begin() + index + count);
  edit.removed_origins.assign(origins_.begin() + index, origins_.begin() + index + count);
  std::vector<quint64> new_ids(replacement.size());
  std::vector<qsizetype> new_origins(replacement.size(), -1);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i] >= 0) {
      new_ids[i] = edit.removed_ids[std::size_t(sources[i])];
      new_origins[i] = edit.removed_origins[std::size_t(sources[i])];
    } else {
      new_ids[i] = next_id_++;
    }
  }
  QStringList lines = lines_.mid(0, index);
  lines.reserve(lines_.size() - count + replacement.size());
  lines << replacement << lines_.mid(index + count);
  lines_ = std::move(lines);
  ids_.erase(ids_.begin() + index, ids_.begin() + index + count);
  ids_.insert(ids_.begin() + index, new_ids.begin(), new_ids.end());
  origins_.erase(origins_.begin() + index, origins_.begin() + index + count);
  origins_.insert(origins_.begin() + index, new_origins.begin(), new_origins.end());
  undo_.push_back(std::move(edit));
  ++revision_;
  Q_EMIT Changed(index + 1, count, int(replacement.size()));
}

void CodeModule::AddFromString(const QString& text) {
  CheckWritable();
  const int line = Outline().Procedures().empty() ? CountOfLines() + 1 : CountOfDeclarationLines() + 1;
  Apply(std::min(line - 1, CountOfLines()), 0, SplitCodeText(text), true);
}

void CodeModule::AddFromFile(const QString& path) {
  QFile file(path);
  // Only a regular file: a named pipe or a device may never end.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    throw vb::Error(vb::ErrorNumber::FileNotFound, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  }
  // Source files are in the project's code page, as every file the project reads.
  const Project* project = parent_ ? parent_->Collection() : nullptr;
  const vb::Codepage codepage = project && project->GetVbe() ? project->GetVbe()->Settings().codepage : vb::Codepage();
  QString text = codepage.Decode(file.readAll());
  if (text.endsWith(u'\n')) text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
  AddFromString(text);
}

void CodeModule::Undo() {
  if (undo_.empty()) return;
  CheckWritable();
  Edit edit = std::move(undo_.back());
  undo_.pop_back();
  lines_.remove(edit.index, edit.inserted);
  ids_.erase(ids_.begin() + edit.index, ids_.begin() + edit.index + edit.inserted);
  for (qsizetype i = 0; i < edit.removed_text.size(); ++i) lines_.insert(edit.index + i, edit.removed_text[i]);
  ids_.insert(ids_.begin() + edit.index, edit.removed_ids.begin(), edit.removed_ids.end());
  origins_.erase(origins_.begin() + edit.index, origins_.begin() + edit.index + edit.inserted);
  origins_.insert(origins_.begin() + edit.index, edit.removed_origins.begin(), edit.removed_origins.end());
  ++revision_;
  Q_EMIT Changed(edit.index + 1, edit.inserted, int(edit.removed_text.size()));
}

const vb::Procedure& CodeModule::FindProc(const QString& name, ProcKind kind) const {
  const vb::Procedure* proc = Outline().FindProcedure(name, kind);
  if (!proc) {
    throw vb::Error(vb::ErrorNumber::SubOrFunctionNotDefined,
                    QStringLiteral("%1 has no procedure %2").arg(DisplayName(), name));
  }
  return *proc;
}

int CodeModule::ProcStartLine(const QString& name, ProcKind kind) const { return FindProc(name, kind).start_line; }
int CodeModule::ProcBodyLine(const QString& name, ProcKind kind) const { return FindProc(name, kind).BodyLine(); }
int CodeModule::ProcCountLines(const QString& name, ProcKind kind) const { return FindProc(name, kind).CountLines(); }

ProcAtLine CodeModule::ProcOfLine(int line) const {
  const vb::ProcRef proc = Outline().ProcOfLine(line);
  return {proc.name, proc.kind};
}

std::optional<FindHit> CodeModule::Find(const QString& target, int start_line, int start_column, int end_line,
                                        int end_column, FindOptions options) const {
  if (options.pattern && options.match_case) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("Find cannot match case with a pattern"));
  }
  if (target.isEmpty() || lines_.isEmpty()) return std::nullopt;
  if (end_line < 0 || end_line > CountOfLines()) end_line = CountOfLines();
  start_line = std::max(start_line, 1);
  start_column = std::max(start_column, 1);
  QString expression = options.pattern ? LikeToRegex(target) : QRegularExpression::escape(target);
  if (options.whole_word) expression = QStringLiteral("(?<![\\w])(?:%1)(?![\\w])").arg(expression);
  const QRegularExpression regex(
      expression, options.match_case ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
  for (int line = start_line; line <= end_line; ++line) {
    const QString& text = lines_[line - 1];
    const qsizetype from = line == start_line ? start_column - 1 : 0;
    const qsizetype to =
        (line == end_line && end_column >= 0) ? std::min<qsizetype>(end_column, text.size()) : text.size();
    if (from > text.size()) continue;
    auto match = regex.match(QStringView(text).left(to), from);
    if (match.hasMatch() && match.capturedLength() > 0) {
      return FindHit{line, int(match.capturedStart()) + 1, line, int(match.capturedEnd()) + 1};
    }
  }
  return std::nullopt;
}

QStringList CodeModule::AttributesOf(const QString& member) const {
  QList<int> groups = attributes_by_member_.values(member.toLower());
  std::sort(groups.begin(), groups.end());
  QStringList out;
  for (const int group : groups) out << attributes_[std::size_t(group)].lines;
  return out;
}

namespace {

/// A member of the outline with what its hidden attributes say of it.
Member Describe(const vb::Member& item, const QStringList& attributes) {
  static const QRegularExpression description(QStringLiteral(R"re(\.VB_(?:Var)?Description\s*=\s*"(.*)"\s*$)re"),
                                              QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression help(QStringLiteral(R"(\.VB_(?:Var)?HelpID\s*=\s*(-?\d+))"),
                                       QRegularExpression::CaseInsensitiveOption);
  Member member{item.name, item.type, item.scope, item.code_location, {}, 0};
  for (const QString& attribute : attributes) {
    if (const auto m = description.match(attribute); m.hasMatch()) {
      member.description = m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    } else if (const auto h = help.match(attribute); h.hasMatch()) {
      member.help_context_id = h.captured(1).toInt();
    }
  }
  return member;
}

}  // namespace

std::vector<Member> CodeModule::Members() const {
  std::vector<Member> out;
  out.reserve(Outline().Members().size());
  for (const vb::Member& item : Outline().Members()) out.push_back(Describe(item, AttributesOf(item.name)));
  return out;
}

std::optional<Member> CodeModule::FindMember(const QString& name) const {
  const vb::Member* item = Outline().FindMember(name);
  if (!item) return std::nullopt;
  return Describe(*item, AttributesOf(item->name));
}

}  // namespace ide
