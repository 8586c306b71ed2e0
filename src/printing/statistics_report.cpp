#include "printing/statistics_report.h"

#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "printing/line_counts.h"

namespace printing {

std::vector<StatisticsNode> StatisticsReport(const ide::Project& project) {
  std::vector<StatisticsNode> nodes;
  const auto add = [&nodes](const QString& key, const QString& parent, const QString& text) {
    nodes.push_back({key, parent, text});
  };
  add(QStringLiteral("X"), {}, project.Name());
  add(QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("Project Components"));
  add(QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("Project References"));
  LineCounts totals;
  int i = 0;
  for (const auto& component : project.Components()) {
    ++i;
    const QString key = QStringLiteral("M") + QString::number(i);
    const QString file = component->FileName().isEmpty() ? QString() : QFileInfo(component->FileName()).fileName();
    const bool has_code = ide::HasCode(component->Type());
    add(key, QStringLiteral("C"), has_code ? component->Name() + QStringLiteral(" - ") + file : file);
    const ide::CodeModule* module = has_code ? component->GetCodeModule() : nullptr;
    if (!module) continue;
    const LineCounts counts = CountModuleLines(module);
    totals.code += counts.code;
    totals.comments += counts.comments;
    totals.blank += counts.blank;
    add(key + u'A', key, QStringLiteral("Routines and vars: ") + QString::number(module->Members().size()));
    add(key + u'B', key, QStringLiteral("Comments Line: ") + QString::number(counts.comments));
    add(key + u'C', key, QStringLiteral("Blank Lines: ") + QString::number(counts.blank));
    add(key + u'D', key, QStringLiteral("Code Lines: ") + QString::number(counts.code));
  }
  int r = 0;
  for (const ide::Reference& reference : project.References()) {
    ++r;
    const QString key = QStringLiteral("F") + QString::number(r);
    add(key, QStringLiteral("R"),
        reference.name + u'(' + QString::number(reference.major) + u'.' + QString::number(reference.minor) +
            QStringLiteral(") - ") + reference.description);
    add(key + u'X', key,
        reference.IsBroken() ? reference.stored_path + QStringLiteral(" < Missing >") : reference.ShownPath());
  }
  add(QStringLiteral("A1"), QStringLiteral("X"),
      QStringLiteral("Total Comment Lines: ") + QString::number(totals.comments));
  add(QStringLiteral("A2"), QStringLiteral("X"), QStringLiteral("Total Blank Lines: ") + QString::number(totals.blank));
  add(QStringLiteral("A3"), QStringLiteral("X"), QStringLiteral("Total Code Lines: ") + QString::number(totals.code));
  add(QStringLiteral("A4"), QStringLiteral("X"),
      QStringLiteral("Comments To Code Ratio: ") + RatioText(CommentRatio(totals.code, totals.comments)) + u'%');
  add(QStringLiteral("A5"), QStringLiteral("X"),
      QStringLiteral("Project Component Count: ") + QString::number(project.Components().size()));
  return nodes;
}

}  // namespace printing
