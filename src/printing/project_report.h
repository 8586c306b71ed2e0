#pragma once
/// The project report: every open project in turn, with the sections that the print options choose: a header of
/// the project's data, its references, its components with their line statistics, the names and code of their
/// procedures, and a footer with the project's totals. It is built once, as a Document, and then previewed and
/// printed as it is.

#include <QIcon>
#include <functional>

#include "core/options.h"
#include "platform/vb/outline.h"
#include "printing/document.h"
#include "printing/print_tags.h"

namespace ide {
class CodeModule;
class Component;
class Vbe;
struct Member;
}  // namespace ide

namespace printing {

/// The pictures that "Print Associated Images" puts before components and members on paper; a null icon or an
/// empty function draws none.
struct ReportPictures {
  std::function<QIcon(const ide::Component&)> component;
  std::function<QIcon(const ide::Component&, const ide::Member&)> member;
};

struct ProjectTotals {
  qint64 members = 0;
  qint64 code_lines = 0;
  qint64 comment_lines = 0;
  friend bool operator==(const ProjectTotals&, const ProjectTotals&) = default;
};

struct ProjectReport {
  Document document;
  /// The projects that were left out because they were never saved, in order.
  QStringList unsaved;
  /// Each reported project's totals, in order; they count every component whatever the sections shown.
  std::vector<ProjectTotals> totals;
};

/// Builds the report of every open project. Each project after the first starts on a new page.
ProjectReport BuildProjectReport(const ide::Vbe& vbe, const core::PrintOptionFlags& flags, const PrintTagTable& tags,
                                 const ReportPictures& pictures = {});

/// The lines of a procedure or accessor that the report prints: from the first line that the procedure owns
/// through its End line, without the blank lines at its start (comments above the header are the procedure's own).
/// Empty when the module has no such procedure.
QStringList ReportProcedureLines(const ide::CodeModule& module, const QString& name, vb::ProcKind kind);

}  // namespace printing
