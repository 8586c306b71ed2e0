#include "printing/project_report.h"

#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "printing/line_counts.h"

namespace printing {

using core::PrintOption;

namespace {

const QString kSeparator = QString(110, u'*');

QString Number(qint64 value) { return QString::number(value); }

QString FilePart(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).fileName(); }

class ReportWriter {
 public:
  ReportWriter(const core::PrintOptionFlags& flags, const PrintTagTable& tags, const ReportPictures& pictures,
               Document& document)
      : flags_(flags), tags_(tags), pictures_(pictures), out_(document) {}

  ProjectTotals Project(const ide::Project& project) {
    ProjectTotals totals;
    if (On(PrintOption::ProjectGeneralInfo)) Header(project);
    if (On(PrintOption::ProjectReferences)) References(project);
    if (!project.Components().empty()) {
      out_.AddKept(QStringLiteral("Components"), TextRole::Report, true);
      out_.AddKept(QString());
      for (const auto& component : project.Components()) Component(project, *component, totals);
    }
    if (On(PrintOption::CodeGeneralInfo)) Footer(totals);
    return totals;
  }

 private:
  bool On(PrintOption option) const { return flags_[option]; }

  void Header(const ide::Project& project) {
    QString text = kSeparator + QStringLiteral("\n\t\tHeader\n");
    if (On(PrintOption::ProjectName)) text += QStringLiteral("Project Name:\t\t") + project.Name() + u'\n';
    if (On(PrintOption::ProjectDescription)) {
      text += QStringLiteral("Project Description:\t") + project.Description() + u'\n';
    }
    if (On(PrintOption::FileName)) text += QStringLiteral("Project File Name:\t") + project.FileName() + u'\n';
    if (On(PrintOption::HelpFileName)) text += QStringLiteral("Project Help File:\t") + project.HelpFile() + u'\n';
    if (On(PrintOption::ComponentCount)) {
      text += QStringLiteral("Project Components:\t") + Number(qint64(project.Components().size())) + u'\n';
    }
    if (On(PrintOption::BuildName)) text += QStringLiteral("Build Name:\t\t") + project.BuildFileName() + u'\n';
    text += kSeparator;
    out_.AddKept(text, TextRole::Report, true);
  }

  void References(const ide::Project& project) {
    out_.AddKept(QStringLiteral("References"), TextRole::Report, true);
    out_.AddKept(QString());
    for (const ide::Reference& reference : project.References()) {
      QString text;
      if (reference.IsBroken()) {
        text = reference.name + QStringLiteral(" < Missing >");
      } else {
        if (On(PrintOption::ReferenceName)) {
          text += u'\t' + reference.name;
          if (On(PrintOption::ReferenceVersion)) {
            text += u'(' + Number(reference.major) + u'.' + Number(reference.minor) + u')';
          }
          text += u'\n';
        }
        if (On(PrintOption::ReferenceDescription)) {
          text += QStringLiteral("\t\t") + reference.description + QStringLiteral("\n\t\t") + reference.ShownPath();
        }
      }
      if (!text.isEmpty()) out_.Add(text);
    }
  }

  void Component(const ide::Project& project, const ide::Component& component, ProjectTotals& totals) {
    out_.AddKept(QString());
    const ide::CodeModule* module = ide::HasCode(component.Type()) ? component.GetCodeModule() : nullptr;
    const QString file = FilePart(component.FileName());
    const QString text = module ? component.Name() + QStringLiteral(" - ") + file : file;
    // The totals count every component, whichever sections are shown.
    const qint64 members = module ? qint64(module->Members().size()) : 0;
    const qint64 code_lines = module ? qint64(module->CountOfLines()) - module->CountOfDeclarationLines() : 0;
    const qint64 comments = module ? CountCommentLines(module) : 0;
    totals.members += members;
    totals.code_lines += code_lines;
    totals.comment_lines += comments;
    if (!On(PrintOption::ProjectComponents)) return;
    if (On(PrintOption::ComponentName)) {
      DocLine line{text, TextRole::Report, true, false, true, {}};
      if (On(PrintOption::PrintAssociatedImages) && pictures_.component) line.picture = pictures_.component(component);
      out_.AddLine(std::move(line));
    }
    QString statistics;
    if (On(PrintOption::MemberCount)) statistics += QStringLiteral("    Member Count: \t\t") + Number(members) + u'\n';
    if (On(PrintOption::CodeLineCount)) {
      statistics += QStringLiteral("    Code Line Count: \t\t") + Number(code_lines) + u'\n';
    }
    if (On(PrintOption::CommentLineCount)) {
      statistics += QStringLiteral("    Comment Line Count: \t") + Number(comments) + u'\n';
    }
    if (On(PrintOption::CommentToCodeRatio)) {
      const float ratio = module ? CommentRatio(code_lines, comments) : 0.0f;
      statistics += QStringLiteral("    Comment to Code Ratio: \t") + RatioText(ratio) + QStringLiteral("%\n");
    }
    if (!statistics.isEmpty()) out_.AddKept(statistics, TextRole::Report, true);
    if (!module || !On(PrintOption::ProjectProcedures)) return;
    for (const ide::Member& member : module->Members()) Member(project, component, *module, member);
  }

  void Member(const ide::Project& project, const ide::Component& component, const ide::CodeModule& module,
              const ide::Member& member) {
    if (On(PrintOption::ProcedureNames)) {
      // A name stays with the first line of its code.
      DocLine line{
          QStringLiteral("  ") + member.name, TextRole::Report, false, false, On(PrintOption::ProcedureCode), {}};
      if (On(PrintOption::PrintAssociatedImages) && pictures_.member) {
        line.picture = pictures_.member(component, member);
        if (!line.picture.isNull()) line.text = member.name;
      }
      out_.AddLine(std::move(line));
    }
    if (!On(PrintOption::ProcedureCode)) return;
    if (On(PrintOption::PrintTaggedOnly) && !tags_.IsTagged(project.Name(), component.Name(), member.name)) return;
    if (member.type == ide::MemberType::Method) {
      Code(ReportProcedureLines(module, member.name, vb::ProcKind::Proc));
    } else if (member.type == ide::MemberType::Property) {
      for (vb::ProcKind kind : {vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
        Code(ReportProcedureLines(module, member.name, kind));
      }
    }
  }

  void Code(const QStringList& lines) {
    for (const QString& line : lines) out_.AddLine(DocLine{u'\t' + line, TextRole::Code, false, false, false, {}});
  }

  void Footer(const ProjectTotals& totals) {
    QString text = u'\n' + kSeparator + QStringLiteral("\n\t\tFooter\n");
    text += QStringLiteral("Total Members in Project: \t\t") + Number(totals.members) + u'\n';
    if (On(PrintOption::ProjectCodeLineCount)) {
      text += QStringLiteral("Total Code Lines in Project: \t\t") + Number(totals.code_lines) + u'\n';
    }
    if (On(PrintOption::ProjectCommentLineCount)) {
      text += QStringLiteral("Total Comment Lines in Project: \t") + Number(totals.comment_lines) + u'\n';
    }
    if (On(PrintOption::ProjectCommentCodeRatio)) {
      text += QStringLiteral("Comment to Code Ratio: \t\t") +
              RatioText(CommentRatio(totals.code_lines, totals.comment_lines)) + QStringLiteral("%\n");
    }
    text += kSeparator;
    out_.AddKept(text, TextRole::Report, true);
  }

  const core::PrintOptionFlags& flags_;
  const PrintTagTable& tags_;
  const ReportPictures& pictures_;
  Document& out_;
};

}  // namespace

QStringList ReportProcedureLines(const ide::CodeModule& module, const QString& name, vb::ProcKind kind) {
  const vb::Procedure* procedure = module.Outline().FindProcedure(name, kind);
  if (!procedure) return {};
  const QStringList& lines = module.AllLines();
  int first = procedure->start_line;
  const int last = std::min(procedure->end_line > 0 ? procedure->end_line : procedure->last_line, int(lines.size()));
  while (first < procedure->BodyLine() && lines[first - 1].trimmed().isEmpty()) ++first;
  return lines.mid(first - 1, std::max(0, last - first + 1));
}

ProjectReport BuildProjectReport(const ide::Vbe& vbe, const core::PrintOptionFlags& flags, const PrintTagTable& tags,
                                 const ReportPictures& pictures) {
  ProjectReport report;
  ide::Project* active = vbe.ActiveProject();
  report.document.SetTitle(active ? active->Name() : QString());
  ReportWriter writer(flags, tags, pictures, report.document);
  for (const auto& project : vbe.Projects()) {
    if (project->FileName().isEmpty()) {
      report.unsaved << project->Name();
      continue;
    }
    if (!report.document.IsEmpty()) report.document.PageBreak();
    report.totals.push_back(writer.Project(*project));
  }
  return report;
}

}  // namespace printing
