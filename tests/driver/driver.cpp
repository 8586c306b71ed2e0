#include "driver/driver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "core/settings_store.h"
#include "host/code_editor.h"
#include "host/command_bar_view.h"
#include "host/document_area.h"
#include "host/main_window.h"
#include "host/session.h"
#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/window.h"
#include "platform/vb/error.h"

namespace drive {

/// Cancels every dialog as it is shown, after printing it as a question: the driver has no hand to close it, and
/// a modal dialog would otherwise wait for ever.
class Driver::DialogCanceller : public QObject {
 public:
  explicit DialogCanceller(std::FILE* err) : err_(err) { qApp->installEventFilter(this); }
  ~DialogCanceller() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
        controls::Asked asked;
        asked.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) asked.text = box->text();
        controls::AskedPrinter(err_)(asked);
        QTimer::singleShot(0, dialog, &QDialog::reject);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::FILE* err_;
};

namespace {

/// A text of a path picks the first item whose caption begins with it, `&` ignored on both sides; an empty text
/// picks the first. Only what a user sees can be picked.
ide::CommandBarControl* Pick(const ide::CommandBar& bar, const QString& text) {
  const QString wanted = ide::StripAccelerator(text);
  for (int i = 0; i < bar.Count(); ++i) {
    ide::CommandBarControl* control = bar.Control(i);
    if (control->Visible() && ide::StripAccelerator(control->Caption()).startsWith(wanted)) return control;
  }
  return nullptr;
}

}  // namespace

const std::vector<Driver::Step>& Driver::Steps() {
  static const std::vector<Step> steps = {
      {"option", "option:N=0|1", "sets display option N", true, &Driver::Option},
      {"window", "window:main|library|tasks", "shows that window; later steps act on it", true, &Driver::ShowWindow},
      {"select", "select:PATH", "selects a node, opening the branches on the way", true, &Driver::Select},
      {"click", "click", "clicks the selected node", false, &Driver::Click},
      {"expand", "expand:N", "opens the selected node N levels deep", true, &Driver::Expand},
      {"tool", "tool:ID", "runs a tool as a menu of the main window does", true, &Driver::Tool},
      {"popup", "popup:PATH", "picks from the selected node's popup menu", true, &Driver::Popup},
      {"menu", "menu:PATH", "picks from the workbench's menu bar", true, &Driver::Menu},
      {"answer", "answer:TEXT", "queues the answer to the next question: a button's caption, a file name or a text",
       true, &Driver::Answer},
      {"printer", "printer:FILE", "sends printing to that PDF file", true, &Driver::PrintTo},
      {"save-all", "save-all", "writes every file of every project, changed or not", false, &Driver::SaveAll},
      {"tree", "tree", "prints the selected node's built branch: depth, key, text, tag", false, &Driver::PrintTree},
      {"where", "where", "prints the active pane's project, component and cursor line", false, &Driver::Where},
      {"drag", "drag:code|PATH",
       "drags the selected node into the active code pane at its cursor's line, or onto the node of a path", true,
       &Driver::Drag},
      {"shot", "shot:FILE", "saves a picture of the whole window", true, &Driver::Shot},
  };
  return steps;
}

QString Driver::Usage() {
  QString usage = QStringLiteral(
      "Usage: plexwork_drive PROJECT STEP...\n"
      "Starts the workbench on PROJECT and does the steps in order. A PATH is texts joined by '>'; each picks the\n"
      "first item whose text begins with it, '&' ignored; an empty text picks the first. Fresh settings start\n"
      "with the tip of the day off.\n\n");
  for (const Step& step : Steps()) {
    usage += QStringLiteral("  %1%2\n").arg(QLatin1String(step.usage), -24).arg(QLatin1String(step.does));
  }
  return usage;
}

Driver::Driver(host::Session& session, controls::ScriptedPrompts& prompts, std::FILE* out, std::FILE* err)
    : session_(session),
      prompts_(prompts),
      addin_(std::make_unique<addin::Addin>(
          session.Vbe(), prompts,
          [&session](ide::Window* window, QWidget* document) {
            session.Window().SetToolWindowWidget(window, document);
          },
          &session.Printer())),
      out_(out),
      err_(err),
      canceller_(std::make_unique<DialogCanceller>(err)) {
  prompts_.OnAsked(controls::AskedPrinter(err_));
  QObject::connect(&session_.Window().Commands(), &host::Workbench::ErrorReported, canceller_.get(),
                   [this](const QString& title, const QString& text) {
                     if (error_report_.isEmpty()) error_report_ = title + QStringLiteral(": ") + text;
                   });
}

Driver::~Driver() { addin_->Disconnect(); }

void Driver::Print(std::FILE* stream, const QStringList& fields) {
  QStringList flat;
  for (const QString& field : fields) flat << controls::FlatField(field);
  std::fprintf(stream, "%s\n", flat.join(u'\t').toUtf8().constData());
  std::fflush(stream);
}

StepResult Driver::CheckErrorReport(StepResult result) {
  if (result.done && !error_report_.isEmpty()) {
    result = StepResult::Failed(QStringLiteral("the error report appeared: ") + error_report_);
  }
  error_report_.clear();
  return result;
}

StepResult Driver::Open(const QString& project, const QElapsedTimer& since_start) {
  session_.Show();
  addin_->Connect();
  // Settings of a run of their own start with the tip of the day off, so that only the steps ask questions; a home
  // that says otherwise is followed. The tip comes once the event loop runs, so it is not asked yet.
  if (!core::SettingsStore().Read(QStringLiteral("Settings"), QStringLiteral("ShowTips"))) {
    addin_->Connection().GetSettings().show_tips = false;
  }
  StepResult result;
  if (!session_.Open(project)) result = StepResult::Failed(QStringLiteral("the project did not open"));
  // Open ends when the tree shows the project.
  if (tree::MainTree* main = MainTree()) main->FlushPendingRefresh();
  QCoreApplication::processEvents();
  Print(err_, {QStringLiteral("time"), QStringLiteral("open"), QString::number(since_start.elapsed())});
  return CheckErrorReport(result);
}

StepResult Driver::Run(const QString& step) {
  QElapsedTimer timer;
  timer.start();
  StepResult result = Dispatch(step);
  // What the step set off (queued redraws, deferred updates) belongs to its time.
  QCoreApplication::processEvents();
  Print(err_, {QStringLiteral("time"), step, QString::number(timer.elapsed())});
  return CheckErrorReport(result);
}

StepResult Driver::Dispatch(const QString& step) {
  const qsizetype colon = step.indexOf(u':');
  const QString name = colon < 0 ? step : step.left(colon);
  const QString argument = colon < 0 ? QString() : step.mid(colon + 1);
  for (const Step& kind : Steps()) {
    if (name != QLatin1String(kind.name)) continue;
    if (kind.takes_argument != (colon >= 0)) {
      return StepResult::Failed(QStringLiteral("is written %1").arg(QLatin1String(kind.usage)));
    }
    if (!kind.run) return StepResult::Failed(QStringLiteral("needs the add-in, and the add-in is not connected"));
    return (this->*kind.run)(argument);
  }
  return StepResult::Failed(QStringLiteral("there is no such step"));
}

StepResult Driver::Menu(const QString& path) {
  ide::CommandBar* bar = &session_.Vbe().GetCommandBars().Item(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* picked = nullptr;
  for (const QString& text : path.split(u'>')) {
    if (!bar) {
      return StepResult::Failed(
          QStringLiteral("%1 is an item, not a menu").arg(ide::StripAccelerator(picked->Caption())));
    }
    picked = Pick(*bar, text);
    if (!picked) return StepResult::Failed(QStringLiteral("no item begins with \"%1\"").arg(text));
    bar = picked->Controls();
  }
  const QString caption = ide::StripAccelerator(picked->Caption());
  if (bar) return StepResult::Failed(QStringLiteral("%1 is a menu, not an item").arg(caption));
  if (!picked->Enabled()) return StepResult::Failed(QStringLiteral("%1 is disabled").arg(caption));
  host::Workbench& workbench = session_.Window().Commands();
  host::CommandBarView::Trigger(
      picked, [&workbench](const QString& title, const QString& text) { workbench.ReportError(title, text); });
  return {};
}

StepResult Driver::Answer(const QString& text) {
  prompts_.Queue(text);
  return {};
}

StepResult Driver::PrintTo(const QString& file) {
  controls::Printer& printer = session_.Printer();
  if (!printer.SetCurrent(controls::Printer::PdfPrinterName())) {
    return StepResult::Failed(QStringLiteral("the PDF printer cannot be chosen now"));
  }
  printer.SetPdfFile(QFileInfo(file).absoluteFilePath());
  return {};
}

StepResult Driver::SaveAll(const QString&) {
  ide::Vbe& vbe = session_.Vbe();
  try {
    for (const auto& project : vbe.Projects()) {
      if (!project->Saved()) return StepResult::Failed(QStringLiteral("%1 has no file yet").arg(project->Name()));
      project->Save(true);
    }
    if (!vbe.GroupFileName().isEmpty() && vbe.Projects().size() > 1) vbe.SaveGroup();
  } catch (const vb::Error& error) {
    return StepResult::Failed(error.Description());
  }
  return {};
}

StepResult Driver::Where(const QString&) {
  const ide::CodePane* pane = session_.Vbe().ActiveCodePane();
  if (!pane) return StepResult::Failed(QStringLiteral("no code pane is active"));
  const ide::Component* component = pane->Module()->Parent();
  Print(out_, {component->Collection()->Name(), component->Name(), QString::number(pane->GetSelection().start_line)});
  return {};
}

namespace {

/// Enter, move and drop at a point of a widget, as the mouse gives them at the end of a drag. True when taken.
bool DropOn(QWidget* widget, QMimeData& data, QPoint point) {
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

}  // namespace

StepResult Driver::Drag(const QString& target) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const controls::NodeHandle selected = main->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  controls::TreeView& view = main->View();
  // What the tree's drag carries, from the tree's own providers; the drag ends when the drop is done.
  std::unique_ptr<QMimeData> data = view.DragData(selected);
  if (!data) return StepResult::Failed(QStringLiteral("the selected node is not dragged"));
  const auto end = qScopeGuard([&view, &selected] { Q_EMIT view.DragCompleted(selected, Qt::CopyAction); });
  bool taken = false;
  if (target == u"code") {
    ide::CodePane* pane = session_.Vbe().ActiveCodePane();
    host::CodeEditor* editor = pane ? session_.Window().Documents()->EditorOf(pane->Module()->Parent()) : nullptr;
    if (!editor) return StepResult::Failed(QStringLiteral("no code pane is active"));
    const QTextBlock block = editor->document()->findBlockByNumber(pane->GetSelection().start_line - 1);
    const QPoint point = editor->cursorRect(QTextCursor(block)).center() + QPoint(2, 0);
    taken = DropOn(editor->viewport(), *data, point);
  } else {
    controls::TreeModel& nodes = main->Nodes();
    std::vector<controls::NodeHandle> level = nodes.TopNodes();
    controls::NodeHandle found;
    for (const QString& part : target.split(u'>')) {
      const QString wanted = ide::StripAccelerator(part);
      found = {};
      for (const controls::NodeHandle& node : level) {
        if (node.Text().startsWith(wanted)) {
          found = node;
          break;
        }
      }
      if (!found) return StepResult::Failed(QStringLiteral("no node begins with \"%1\"").arg(part));
      if (!found.Expanded() && found.Children() > 0) found.SetExpanded(true);
      level = nodes.ChildrenOf(found);
    }
    found.EnsureVisible();
    QCoreApplication::processEvents();
    const QRect rect = view.visualRect(nodes.IndexOf(found));
    if (!rect.isValid()) return StepResult::Failed(QStringLiteral("the target node is not on screen"));
    taken = DropOn(view.viewport(), *data, rect.center());
  }
  if (!taken) return StepResult::Failed(QStringLiteral("the drop was refused"));
  QCoreApplication::processEvents();
  main->FlushPendingRefresh();
  return {};
}

StepResult Driver::Shot(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!session_.Window().grab().save(path)) {
    return StepResult::Failed(QStringLiteral("could not write %1").arg(QDir::toNativeSeparators(path)));
  }
  return {};
}

int Driver::RunAll(const QString& project, const QStringList& steps, const QElapsedTimer& since_start) {
  const auto fail = [this](const QString& step, const StepResult& result) {
    Print(err_, {QStringLiteral("failed"), step, result.message});
    return 1;
  };
  if (const StepResult opened = Open(project, since_start); !opened.done) return fail(QStringLiteral("open"), opened);
  for (const QString& step : steps) {
    if (const StepResult result = Run(step); !result.done) return fail(step, result);
  }
  return 0;
}

}  // namespace drive

namespace drive {

StepResult Driver::Tool(const QString& id) {
  addin::DocOrvanePlexwork* document = addin_->MainDocument();
  if (!document) return StepResult::Failed(QStringLiteral("the main window is not open"));
  bool ok = false;
  const int tool = id.toInt(&ok);
  if (!ok) return StepResult::Failed(QStringLiteral("is written tool:ID with a tool's number"));
  switch (document->RunTool(tool)) {
    case commands::RunResult::Ran:
      return {};
    case commands::RunResult::Beeped:
      return StepResult::Failed(QStringLiteral("%1 names no tool").arg(tool));
    case commands::RunResult::Unconnected:
      return StepResult::Failed(
          QStringLiteral("%1 (%2) is not connected").arg(tool).arg(core::GetToolInfo(tool).caption));
    case commands::RunResult::Ignored:
      return StepResult::Failed(QStringLiteral("the toolbar is being customised"));
  }
  return {};
}

StepResult Driver::Popup(const QString& path) {
  addin::DocOrvanePlexwork* document = addin_->MainDocument();
  if (!document) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const QString why = document->Commands().PickPopup(document->Tree().Nodes().SelectedItem(), path);
  if (!why.isEmpty()) return StepResult::Failed(why);
  return {};
}

tree::MainTree* Driver::MainTree() const {
  addin::DocOrvanePlexwork* document = addin_->MainDocument();
  return document ? &document->Tree() : nullptr;
}

StepResult Driver::Option(const QString& setting) {
  const QStringList parts = setting.split(u'=');
  bool number_ok = false;
  const int option = parts.value(0).toInt(&number_ok);
  if (parts.size() != 2 || !number_ok || option < 0 || option >= core::OptionFlags::Count() ||
      (parts[1] != u"0" && parts[1] != u"1")) {
    return StepResult::Failed(
        QStringLiteral("is written option:N=0|1 with N from 0 to %1").arg(core::OptionFlags::Count() - 1));
  }
  addin_->Connection().GetSettings().options.SetAt(option, parts[1] == u"1");
  // As the options dialog applies it: the tree under the new options, and the timers following them.
  if (tree::MainTree* main = MainTree()) {
    main->RefreshTree(tree::RefreshScope::Whole);
    main->Timers().StartTimers();
  }
  return {};
}

StepResult Driver::ShowWindow(const QString& name) {
  if (name == u"main") {
    addin_->Connection().Show();
    if (!MainTree()) return StepResult::Failed(QStringLiteral("the main window did not open"));
    return {};
  }
  if (name == u"library") {
    // Its tree and editor have no steps of their own yet; the tree steps act on the main window's tree.
    addin_->Connection().ShowLibWindow(true);
    return {};
  }
  if (name == u"tasks") {
    // Its list has no steps of its own yet; a shot shows it, and the tree steps act on the main window's tree.
    addin_->Connection().ShowTasksWindow();
    if (!addin_->Connection().DocumentOf(core::ToolWindow::Tasks)) {
      return StepResult::Failed(QStringLiteral("the tasks window did not open"));
    }
    return {};
  }
  return StepResult::Failed(QStringLiteral("is written window:main|library|tasks"));
}

StepResult Driver::Select(const QString& path) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  controls::TreeModel& nodes = main->Nodes();
  std::vector<controls::NodeHandle> level = nodes.TopNodes();
  controls::NodeHandle found;
  for (const QString& part : path.split(u'>')) {
    const QString wanted = ide::StripAccelerator(part);
    found = {};
    for (const controls::NodeHandle& node : level) {
      if (node.Text().startsWith(wanted)) {
        found = node;
        break;
      }
    }
    if (!found) return StepResult::Failed(QStringLiteral("no node begins with \"%1\"").arg(part));
    // Opening the node builds its branch, as a user's click on its sign does.
    if (!found.Expanded() && found.Children() > 0) found.SetExpanded(true);
    level = nodes.ChildrenOf(found);
  }
  nodes.SetSelectedItem(found);
  found.EnsureVisible();
  return {};
}

namespace {

void ExpandLevels(const controls::NodeHandle& node, int levels) {
  if (levels <= 0 || node.Children() == 0) return;
  if (!node.Expanded()) node.SetExpanded(true);
  for (const controls::NodeHandle& child : node.Model()->ChildrenOf(node)) ExpandLevels(child, levels - 1);
}

}  // namespace

StepResult Driver::Click(const QString&) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const controls::NodeHandle selected = main->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  // A real press and release on the node's text, as a user's mouse gives them.
  controls::TreeView& view = main->View();
  selected.EnsureVisible();
  QCoreApplication::processEvents();
  const QRect rect = view.visualRect(main->Nodes().IndexOf(selected));
  if (!rect.isValid() || !view.viewport()->rect().intersects(rect)) {
    return StepResult::Failed(QStringLiteral("the selected node is not on screen"));
  }
  // Far enough in time from any earlier click that the two are no double click.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center(), QApplication::doubleClickInterval() + 1);
  QCoreApplication::processEvents();
  main->FlushPendingRefresh();
  return {};
}

StepResult Driver::Expand(const QString& levels) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  bool ok = false;
  const int count = levels.toInt(&ok);
  if (!ok || count < 1) return StepResult::Failed(QStringLiteral("is written expand:N with N from 1"));
  const controls::NodeHandle selected = main->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  ExpandLevels(selected, count);
  return {};
}

StepResult Driver::PrintTree(const QString&) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const controls::NodeHandle selected = main->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  // The selected node and what has been built below it, a node a line.
  std::function<void(const controls::NodeHandle&, int)> print = [&](const controls::NodeHandle& node, int depth) {
    Print(out_, {QString::number(depth), node.Key(), node.Text(), node.Tag()});
    for (const controls::NodeHandle& child : node.Model()->ChildrenOf(node)) print(child, depth + 1);
  };
  print(selected, 0);
  return {};
}

}  // namespace drive
