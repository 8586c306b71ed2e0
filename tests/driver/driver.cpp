#include "driver/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "core/options_dialog.h"
#include "core/settings_store.h"
#include "core/tool_table.h"
#include "host/code_editor.h"
#include "host/command_bar_view.h"
#include "host/document_area.h"
#include "host/main_window.h"
#include "host/session.h"
#include "library/window/code_library_window.h"
#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/window.h"
#include "platform/vb/error.h"
#include "tasks/tasks_window.h"

namespace drive {

/// Fills every dialog as it is shown with the queued dialog steps, after printing it as a question, and cancels it
/// when they leave it open: the driver has no hand to close it, and a modal dialog would otherwise wait for ever.
class Driver::DialogCanceller : public QObject {
 public:
  DialogCanceller(Driver& driver, std::FILE* err) : driver_(driver), err_(err) { qApp->installEventFilter(this); }
  ~DialogCanceller() override { qApp->removeEventFilter(this); }

  /// While set, the dialogs that open are the driver's own doing and are not printed as questions.
  bool quiet = false;
  /// While set, a dialog that shows is only being pictured, and is neither printed, filled nor cancelled.
  bool picturing = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() && !picturing) {
      if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
        if (!quiet) {
          controls::Asked asked;
          asked.title = dialog->windowTitle();
          if (auto* box = qobject_cast<QMessageBox*>(dialog)) asked.text = box->text();
          controls::AskedPrinter(err_)(asked);
        }
        QTimer::singleShot(0, dialog, [this, shown = QPointer<QDialog>(dialog)] {
          if (shown && shown->isVisible()) driver_.FillDialog(*shown, true);
          if (shown && shown->isVisible()) shown->reject();
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Driver& driver_;
  std::FILE* err_;
};

namespace {

/// A text of a path: what the caption must begin with, every `&` ignored on both sides, and which of the items that
/// begin with it counts ("Module1#2" the second; "#1" alone keeps a text that ends in "#2" as it is written).
struct PathText {
  QString wanted;
  int nth = 1;
};

QString WithoutMarks(const QString& text) { return QString(text).remove(u'&'); }

PathText ParseText(const QString& text) {
  static const QRegularExpression counted(QStringLiteral("^(.*)#([1-9][0-9]*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
  PathText parsed;
  QString plain = text;
  if (const QRegularExpressionMatch match = counted.match(text); match.hasMatch()) {
    plain = match.captured(1);
    parsed.nth = match.captured(2).toInt();
  }
  parsed.wanted = WithoutMarks(plain);
  return parsed;
}

/// Counts the items that begin with the text, and says when the wanted one has come.
class Matcher {
 public:
  explicit Matcher(const QString& text) : text_(ParseText(text)) {}
  bool operator()(const QString& caption) {
    return WithoutMarks(caption).startsWith(text_.wanted) && ++seen_ == text_.nth;
  }

 private:
  PathText text_;
  int seen_ = 0;
};

/// Only what a user sees can be picked.
ide::CommandBarControl* Pick(const ide::CommandBar& bar, const QString& text) {
  Matcher matches(text);
  for (int i = 0; i < bar.Count(); ++i) {
    ide::CommandBarControl* control = bar.Control(i);
    if (control->Visible() && matches(control->Caption())) return control;
  }
  return nullptr;
}

/// The node of a path, each node on the way opened as a user's click on its sign does, which builds its branch.
controls::NodeHandle FindNode(controls::TreeModel& nodes, const QString& path, QString* why) {
  std::vector<controls::NodeHandle> level = nodes.TopNodes();
  controls::NodeHandle found;
  for (const QString& part : path.split(u'>')) {
    Matcher matches(part);
    found = {};
    for (const controls::NodeHandle& node : level) {
      if (matches(node.Text())) {
        found = node;
        break;
      }
    }
    if (!found) {
      *why = QStringLiteral("no node begins with \"%1\"").arg(part);
      return {};
    }
    if (!found.Expanded() && found.Children() > 0) found.SetExpanded(true);
    level = nodes.ChildrenOf(found);
  }
  return found;
}

/// The column of a row that shows its text: the first that is not empty.
int TextColumn(const QTreeWidgetItem* row) {
  // A row may give its texts without holding them, so the list's columns count, not the row's.
  const int columns = row->treeWidget() ? row->treeWidget()->columnCount() : row->columnCount();
  for (int column = 0; column < columns; ++column) {
    if (!row->text(column).isEmpty()) return column;
  }
  return 0;
}

}  // namespace

const std::vector<Driver::Step>& Driver::Steps() {
  static const std::vector<Step> steps = {
      {"option", "option:N=0|1", "sets display option N through the options dialog, as its OK does", true,
       &Driver::Option},
      {"window", "window:main|library|library:second|tasks",
       "shows that window; the tree steps and shot act on it (the library's tree, or its second tree), or on the "
       "tasks list",
       true, &Driver::ShowWindow},
      {"select", "select:PATH",
       "selects a node or row, opening the branches on the way; the next step that acts on the selected node acts "
       "on it",
       true, &Driver::Select},
      {"sync", "sync", "runs IntelliSync's next tick now, as waiting for it would", false, &Driver::Sync},
      {"click", "click", "clicks the selected node or row (the one the step before chose, when that was select:)",
       false, &Driver::Click},
      {"double-click", "double-click", "double-clicks the selected node or row", false, &Driver::DoubleClick},
      {"right-click", "right-click:PATH",
       "right-clicks the node or row of the path without selecting it first; its popup stays open for popup:", true,
       &Driver::RightClick},
      {"expand", "expand:N", "opens the selected node N levels deep", true, &Driver::Expand},
      {"tool", "tool:ID", "runs a tool as a menu of the main window does", true, &Driver::Tool},
      {"popup", "popup:PATH", "picks from the open popup menu, or else from the selected node's or row's popup", true,
       &Driver::Popup},
      {"menu", "menu:PATH", "picks from the workbench's menu bar", true, &Driver::Menu},
      {"code-menu", "code-menu:PATH", "picks from the code window's popup bar", true, &Driver::CodeMenu},
      {"designer-menu", "designer-menu:PATH", "picks from the designer's popup bar", true, &Driver::DesignerMenu},
      {"window-menu", "window-menu:PATH",
       "picks from the window's own menu: the library's Menus button, the tasks list's popup, the main tree's popup "
       "over blank space",
       true, &Driver::WindowMenu},
      {"focus", "focus:code|tree|editor|find|NAME",
       "gives the focus to the active code pane, the window's tree, the library's editor or find box, or the widget "
       "of that object name in the window",
       true, &Driver::Focus},
      {"type", "type:TEXT", "types the text into the focused widget", true, &Driver::Type},
      {"key", "key:KEYS", "presses keys in the focused widget, e.g. key:Ctrl+Z or key:Return,Tab", true, &Driver::Key},
      {"code-select", "code-select:L1,C1,L2,C2",
       "selects in the active code pane from line L1, column C1 to line L2, column C2 and gives it the focus", true,
       &Driver::CodeSelect},
      {"answer", "answer:TEXT", "queues the answer to the next question: a button's caption, a file name or a text",
       true, &Driver::Answer},
      {"set", "set:FIELD=TEXT", "sets a text box of the next dialog; FIELD is its label or its object name", true,
       &Driver::SetField},
      {"tick", "tick:FIELD", "ticks a box or option button of the next dialog", true, &Driver::Tick},
      {"untick", "untick:FIELD", "clears a box of the next dialog", true, &Driver::Untick},
      {"choose", "choose:FIELD=ITEM", "picks an item of a list, combo box or tab of the next dialog", true,
       &Driver::Choose},
      {"press", "press:BUTTON", "presses a button of the next dialog, by its caption or object name", true,
       &Driver::Press},
      {"dialog-shot", "dialog-shot:FILE",
       "saves a picture of the next dialog once it is shown, and prints its size beside the screen's room for it", true,
       &Driver::DialogShot},
      {"printer", "printer:FILE", "sends printing to that PDF file", true, &Driver::PrintTo},
      {"save-all", "save-all", "writes every file of every project, changed or not", false, &Driver::SaveAll},
      {"tree", "tree", "prints the selected node's built branch: depth, key, text, tag, image; or the tasks rows",
       false, &Driver::PrintTree},
      {"where", "where", "prints the active pane's project, component, cursor line, top line and cursor column", false,
       &Driver::Where},
      {"band", "band", "prints the main window's band, a button a line: tool, caption, pressed (1) or not (0)", false,
       &Driver::Band},
      {"text", "text", "prints the library editor's text, or the active code pane's", false, &Driver::Text},
      {"drag", "drag:code|PATH|second:PATH",
       "drags the selected node into the active code pane at its cursor's line, or onto the node of a path; in the "
       "library, onto a node of its tree, or of its second tree after second:",
       true, &Driver::Drag},
      {"shot", "shot:FILE", "saves a picture of the whole workbench, or of the library or tasks window", true,
       &Driver::Shot},
  };
  return steps;
}

QString Driver::Usage() {
  QString usage = QStringLiteral(
      "Usage: plexwork_drive PROJECT STEP...\n"
      "Starts the workbench on PROJECT and does the steps in order. A PATH is texts joined by '>'; each picks the\n"
      "first item whose text begins with it, every '&' ignored; an empty text picks the first, and '#N' at its end\n"
      "the Nth that begins with it. The dialog steps (set, tick, untick, choose, press) are queued and done, in\n"
      "order, in the next dialog that opens; a dialog they leave open is cancelled, unless answer: closes it.\n"
      "Fresh settings start with the tip of the day off.\n\n");
  constexpr int kWidth = 26;
  for (const Step& step : Steps()) {
    const QString written = QLatin1String(step.usage);
    usage += written.size() < kWidth ? QStringLiteral("  %1").arg(written, -kWidth)
                                     : QStringLiteral("  %1\n%2").arg(written, QString(kWidth + 2, u' '));
    usage += QLatin1String(step.does) + u'\n';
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
      canceller_(std::make_unique<DialogCanceller>(*this, err)) {
  prompts_.OnAsked(controls::AskedPrinter(err_));
  prompts_.OnDialog([this](QDialog& dialog) { FillDialog(dialog, false); });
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
  if (result.done && !dialog_failure_.isEmpty()) result = StepResult::Failed(dialog_failure_);
  if (result.done && !error_report_.isEmpty()) {
    result = StepResult::Failed(QStringLiteral("the error report appeared: ") + error_report_);
  }
  dialog_failure_.clear();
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
  // The node a select: chose is the one the next step acts on; a sync step is time passing between the two.
  if (step != u"sync" && !std::exchange(chosen_for_next_, false)) chosen_ = {};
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

StepResult Driver::Menu(const QString& path) { return BarItem(QStringLiteral("Menu Bar"), path); }

StepResult Driver::CodeMenu(const QString& path) { return BarItem(QStringLiteral("Code Window"), path); }

StepResult Driver::DesignerMenu(const QString& path) { return BarItem(QStringLiteral("Controls"), path); }

StepResult Driver::BarItem(const QString& bar_name, const QString& path) {
  ide::CommandBar* bar = session_.Vbe().GetCommandBars().Find(bar_name);
  if (!bar) return StepResult::Failed(QStringLiteral("there is no %1 bar").arg(bar_name));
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
  const ide::CodePane::Selection selection = pane->GetSelection();
  Print(out_, {component->Collection()->Name(), component->Name(), QString::number(selection.start_line),
               QString::number(pane->TopLine()), QString::number(selection.start_column)});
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

StepResult Driver::DragInLibrary(const QString& target) {
  QString why;
  controls::TreeView* source = TargetTree(&why);
  if (!source) return StepResult::Failed(why);
  const controls::NodeHandle selected = source->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  std::unique_ptr<QMimeData> data = source->DragData(selected);
  if (!data) return StepResult::Failed(QStringLiteral("the selected node is not dragged"));
  const auto end = qScopeGuard([source, &selected] { Q_EMIT source->DragCompleted(selected, Qt::MoveAction); });
  // "second:" before the path drops onto the second tree, as an export does; otherwise onto the library's tree.
  const QString prefix = QStringLiteral("second:");
  const bool onto_second = target.startsWith(prefix);
  auto* view =
      TargetWindow()->findChild<controls::TreeView*>(onto_second ? QStringLiteral("TV2") : QStringLiteral("TV"));
  if (!view || !view->isVisible()) return StepResult::Failed(QStringLiteral("the library's second tree is not shown"));
  const controls::NodeHandle found = FindNode(view->Nodes(), onto_second ? target.mid(prefix.size()) : target, &why);
  if (!found) return StepResult::Failed(why);
  found.EnsureVisible();
  QCoreApplication::processEvents();
  const QRect rect = view->visualRect(view->Nodes().IndexOf(found));
  if (!rect.isValid()) return StepResult::Failed(QStringLiteral("the target node is not on screen"));
  if (!DropOn(view->viewport(), *data, rect.center()))
    return StepResult::Failed(QStringLiteral("the drop was refused"));
  QCoreApplication::processEvents();
  return {};
}

StepResult Driver::Drag(const QString& target) {
  if (target_ == Target::Library || target_ == Target::Second) return DragInLibrary(target);
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const controls::NodeHandle selected = SelectedNode(main->Nodes());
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
    QString why;
    const controls::NodeHandle found = FindNode(nodes, target, &why);
    if (!found) return StepResult::Failed(why);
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
  QWidget* window = target_ == Target::Main ? &session_.Window() : TargetWindow();
  if (!window) return StepResult::Failed(QStringLiteral("the window is not open"));
  if (!window->grab().save(path)) {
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
  // A dialog step that no dialog took was not done.
  if (!dialog_actions_.empty()) {
    return fail(dialog_actions_.front().step, StepResult::Failed(QStringLiteral("no dialog opened after it")));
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
  if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) return PickFromOpenPopup(path);
  if (target_ != Target::Main) {
    // The popup of the selected node or row, opened by a right click on it.
    QAbstractItemView* view = nullptr;
    QRect rect;
    if (StepResult found = ItemUnderPointer(nullptr, &view, &rect); !found.done) return found;
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, rect.center(), QApplication::doubleClickInterval() + 1);
    if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      return StepResult::Failed(QStringLiteral("no popup opened"));
    }
    return PickFromOpenPopup(path);
  }
  addin::DocOrvanePlexwork* document = addin_->MainDocument();
  if (!document) return StepResult::Failed(QStringLiteral("the main window is not open"));
  const QString why = document->Commands().PickPopup(SelectedNode(document->Tree().Nodes()), path);
  if (!why.isEmpty()) return StepResult::Failed(why);
  return {};
}

StepResult Driver::PickFromOpenPopup(const QString& path) {
  QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return StepResult::Failed(QStringLiteral("no popup is open"));
  // Opened the way a user's right click opens it, it refreshes what it shows as it is about to be shown.
  const QStringList parts = path.split(u'>');
  for (int i = 0; i < parts.size(); ++i) {
    Matcher matches(parts[i]);
    QAction* picked = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      if (matches(action->text())) {
        picked = action;
        break;
      }
    }
    if (!picked) return StepResult::Failed(QStringLiteral("no item \"%1\"").arg(parts[i]));
    if (!picked->isEnabled()) {
      return StepResult::Failed(QStringLiteral("\"%1\" is disabled").arg(WithoutMarks(picked->text())));
    }
    if (picked->menu()) {
      if (i == parts.size() - 1) return StepResult::Failed(QStringLiteral("\"%1\" is a sub-menu").arg(parts[i]));
      menu = picked->menu();
      Q_EMIT menu->aboutToShow();
      continue;
    }
    // As a click on an item: the popups close, then the item runs.
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    picked->trigger();
    return {};
  }
  return {};
}

tree::MainTree* Driver::MainTree() const {
  addin::DocOrvanePlexwork* document = addin_->MainDocument();
  return document ? &document->Tree() : nullptr;
}

QWidget* Driver::TargetWindow() const {
  switch (target_) {
    case Target::Main:
      return addin_->Connection().DocumentOf(core::ToolWindow::Main);
    case Target::Library:
    case Target::Second:
      return addin_->Connection().DocumentOf(core::ToolWindow::Library);
    case Target::Tasks:
      return addin_->Connection().DocumentOf(core::ToolWindow::Tasks);
  }
  return nullptr;
}

controls::TreeView* Driver::TargetTree(QString* why) const {
  switch (target_) {
    case Target::Main:
      if (tree::MainTree* main = MainTree()) return &main->View();
      *why = QStringLiteral("the main window is not open");
      return nullptr;
    case Target::Library:
    case Target::Second: {
      QWidget* window = TargetWindow();
      if (!window) {
        *why = QStringLiteral("the library window is not open");
        return nullptr;
      }
      auto* tree = window->findChild<controls::TreeView*>(target_ == Target::Library ? QStringLiteral("TV")
                                                                                     : QStringLiteral("TV2"));
      if (!tree || (target_ == Target::Second && !tree->isVisible())) {
        *why = QStringLiteral("the library's second tree is not shown");
        return nullptr;
      }
      return tree;
    }
    case Target::Tasks:
      *why = QStringLiteral("the tasks window has a list, not a tree");
      return nullptr;
  }
  return nullptr;
}

QTreeWidget* Driver::TasksList() const {
  QWidget* window = addin_->Connection().DocumentOf(core::ToolWindow::Tasks);
  return window ? window->findChild<QTreeWidget*>(QStringLiteral("TasksList")) : nullptr;
}

QTreeWidgetItem* Driver::FindRow(const QString& path, QString* why) const {
  QTreeWidget* list = TasksList();
  if (!list) {
    *why = QStringLiteral("the tasks window is not open");
    return nullptr;
  }
  QTreeWidgetItem* parent = list->invisibleRootItem();
  QTreeWidgetItem* found = nullptr;
  for (const QString& part : path.split(u'>')) {
    Matcher matches(part);
    found = nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
      QTreeWidgetItem* row = parent->child(i);
      if (!row->isHidden() && matches(row->text(TextColumn(row)))) {
        found = row;
        break;
      }
    }
    if (!found) {
      *why = QStringLiteral("no row begins with \"%1\"").arg(part);
      return nullptr;
    }
    found->setExpanded(true);
    parent = found;
  }
  return found;
}

StepResult Driver::ItemUnderPointer(const QString* path, QAbstractItemView** view, QRect* rect) {
  QString why;
  if (target_ == Target::Tasks) {
    QTreeWidget* list = TasksList();
    if (!list) return StepResult::Failed(QStringLiteral("the tasks window is not open"));
    QTreeWidgetItem* row = nullptr;
    if (!path) {
      row = list->selectedItems().value(0, list->currentItem());
      if (!row) return StepResult::Failed(QStringLiteral("no row is selected"));
    } else if (row = FindRow(*path, &why); !row) {
      return StepResult::Failed(why);
    }
    list->scrollToItem(row);
    QCoreApplication::processEvents();
    *view = list;
    *rect = list->visualRect(list->indexFromItem(row, TextColumn(row)));
  } else {
    controls::TreeView* tree = TargetTree(&why);
    if (!tree) return StepResult::Failed(why);
    // What is due runs first (a timer's tick may scroll the tree); from scrolling the node into view to the press
    // nothing else runs, as nothing comes between a user's look and his click.
    QCoreApplication::processEvents();
    controls::TreeModel& nodes = tree->Nodes();
    controls::NodeHandle node;
    if (!path) {
      node = SelectedNode(nodes);
      if (!node) return StepResult::Failed(QStringLiteral("no node is selected"));
    } else if (node = FindNode(nodes, *path, &why); !node) {
      return StepResult::Failed(why);
    }
    node.EnsureVisible();
    if (!node) return StepResult::Failed(QStringLiteral("the node left the tree as its branch was opened"));
    *view = tree;
    *rect = tree->visualRect(nodes.IndexOf(node));
  }
  if (!rect->isValid() || !(*view)->viewport()->rect().intersects(*rect)) {
    return StepResult::Failed(!path ? QStringLiteral("the selected node is not on screen")
                                    : QStringLiteral("the node is not on screen"));
  }
  // The pointer over the text, away from the edge where the sign or the box is.
  *rect = QRect(rect->center(), QSize(1, 1));
  return {};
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
  // The options dialog does it, its box set and OK pressed, so that all that follows an Apply follows: the tree, the
  // timers, the band's toggle buttons and every open window. Without the main window the dialog is opened alone.
  dialog_actions_.insert(
      dialog_actions_.begin(),
      {DialogAction{QStringLiteral("option"),
                    parts[1] == u"1" ? QStringLiteral("tick") : QStringLiteral("untick"),
                    QStringLiteral("chkOptions%1").arg(option),
                    {}},
       DialogAction{QStringLiteral("option"), QStringLiteral("press"), QStringLiteral("cmdOK"), {}}});
  canceller_->quiet = true;
  const auto loud = qScopeGuard([this] {
    canceller_->quiet = false;
    // Should the dialog not have opened, its steps are not left for the next one.
    std::erase_if(dialog_actions_, [](const DialogAction& action) { return action.step == u"option"; });
  });
  if (addin::DocOrvanePlexwork* document = addin_->MainDocument()) {
    if (document->RunTool(int(core::Tool::Options)) != commands::RunResult::Ran) {
      return StepResult::Failed(QStringLiteral("the options dialog cannot be opened now"));
    }
  } else {
    core::OptionsDialog dialog(addin_->Connection(), addin_->Connection().OptionPages(), &session_.Window());
    dialog.exec();
  }
  if (addin_->Connection().GetSettings().options.At(option) != (parts[1] == u"1")) {
    return StepResult::Failed(QStringLiteral("the options dialog did not take option %1").arg(option));
  }
  return {};
}

StepResult Driver::ShowWindow(const QString& name) {
  if (name == u"main") {
    addin_->Connection().Show();
    if (!MainTree()) return StepResult::Failed(QStringLiteral("the main window did not open"));
    target_ = Target::Main;
    return {};
  }
  if (name == u"library" || name == u"library:second") {
    addin_->Connection().ShowLibWindow(true);
    if (!addin_->Connection().DocumentOf(core::ToolWindow::Library)) {
      return StepResult::Failed(QStringLiteral("the library window did not open"));
    }
    target_ = name == u"library" ? Target::Library : Target::Second;
    return {};
  }
  if (name == u"tasks") {
    addin_->Connection().ShowTasksWindow();
    if (!addin_->Connection().DocumentOf(core::ToolWindow::Tasks)) {
      return StepResult::Failed(QStringLiteral("the tasks window did not open"));
    }
    target_ = Target::Tasks;
    return {};
  }
  return StepResult::Failed(QStringLiteral("is written window:main|library|library:second|tasks"));
}

StepResult Driver::Select(const QString& path) {
  QString why;
  if (target_ == Target::Tasks) {
    QTreeWidgetItem* row = FindRow(path, &why);
    if (!row) return StepResult::Failed(why);
    row->treeWidget()->setCurrentItem(row);
    row->treeWidget()->scrollToItem(row);
    return {};
  }
  controls::TreeView* tree = TargetTree(&why);
  if (!tree) return StepResult::Failed(why);
  controls::TreeModel& nodes = tree->Nodes();
  const controls::NodeHandle found = FindNode(nodes, path, &why);
  if (!found) return StepResult::Failed(why);
  nodes.SetSelectedItem(found);
  found.EnsureVisible();
  chosen_ = found;
  chosen_for_next_ = true;
  return {};
}

StepResult Driver::Sync(const QString&) {
  tree::MainTree* main = MainTree();
  if (!main) return StepResult::Failed(QStringLiteral("the main window is not open"));
  if (!main->Timers().SyncActive()) return StepResult::Failed(QStringLiteral("IntelliSync is off"));
  main->Timers().SyncTick();
  return {};
}

controls::NodeHandle Driver::SelectedNode(controls::TreeModel& nodes) const {
  if (chosen_ && chosen_.Model() == &nodes) return chosen_;
  return nodes.SelectedItem();
}

namespace {

void ExpandLevels(const controls::NodeHandle& node, int levels) {
  if (levels <= 0 || node.Children() == 0) return;
  if (!node.Expanded()) node.SetExpanded(true);
  for (const controls::NodeHandle& child : node.Model()->ChildrenOf(node)) ExpandLevels(child, levels - 1);
}

void ExpandRows(QTreeWidgetItem* row, int levels) {
  if (levels <= 0 || row->childCount() == 0) return;
  row->setExpanded(true);
  for (int i = 0; i < row->childCount(); ++i) ExpandRows(row->child(i), levels - 1);
}

}  // namespace

StepResult Driver::Click(const QString&) {
  QAbstractItemView* view = nullptr;
  QRect rect;
  if (StepResult found = ItemUnderPointer(nullptr, &view, &rect); !found.done) return found;
  // A real press and release, as a user's mouse gives them, far enough in time from any earlier click that the two
  // are no double click.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center(), QApplication::doubleClickInterval() + 1);
  QCoreApplication::processEvents();
  if (target_ == Target::Main) MainTree()->FlushPendingRefresh();
  return {};
}

StepResult Driver::DoubleClick(const QString&) {
  QAbstractItemView* view = nullptr;
  QRect rect;
  if (StepResult found = ItemUnderPointer(nullptr, &view, &rect); !found.done) return found;
  // What the mouse gives for a double click: press, release, press, the double click, release.
  QWidget* surface = view->viewport();
  QTest::mouseClick(surface, Qt::LeftButton, {}, rect.center(), QApplication::doubleClickInterval() + 1);
  QTest::mousePress(surface, Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(surface, Qt::LeftButton, {}, rect.center());
  QTest::mouseRelease(surface, Qt::LeftButton, {}, rect.center());
  QCoreApplication::processEvents();
  if (target_ == Target::Main && MainTree()) MainTree()->FlushPendingRefresh();
  return {};
}

StepResult Driver::RightClick(const QString& path) {
  QAbstractItemView* view = nullptr;
  QRect rect;
  if (StepResult found = ItemUnderPointer(&path, &view, &rect); !found.done) return found;
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, rect.center(), QApplication::doubleClickInterval() + 1);
  QCoreApplication::processEvents();
  if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    return StepResult::Failed(QStringLiteral("no popup opened"));
  }
  return {};
}

StepResult Driver::WindowMenu(const QString& path) {
  QWidget* window = TargetWindow();
  if (!window) return StepResult::Failed(QStringLiteral("the window is not open"));
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
  if (auto* library = qobject_cast<library::CodeLibraryWindow*>(window)) {
    QTest::mouseClick(const_cast<controls::SoftButton*>(library->MenuButton()), Qt::LeftButton, {}, QPoint(4, 4),
                      QApplication::doubleClickInterval() + 1);
  } else {
    // The popup over the list's or tree's blank space.
    QAbstractItemView* view = target_ == Target::Tasks
                                  ? static_cast<QAbstractItemView*>(TasksList())
                                  : static_cast<QAbstractItemView*>(MainTree() ? &MainTree()->View() : nullptr);
    if (!view) return StepResult::Failed(QStringLiteral("the window is not open"));
    const QPoint blank(4, view->viewport()->height() - 4);
    if (view->indexAt(blank).isValid()) return StepResult::Failed(QStringLiteral("the window has no blank space"));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, blank, QApplication::doubleClickInterval() + 1);
  }
  QCoreApplication::processEvents();
  if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    return StepResult::Failed(QStringLiteral("no menu opened"));
  }
  return PickFromOpenPopup(path);
}

StepResult Driver::Expand(const QString& levels) {
  bool ok = false;
  const int count = levels.toInt(&ok);
  if (target_ == Target::Tasks) {
    QTreeWidget* list = TasksList();
    if (!list) return StepResult::Failed(QStringLiteral("the tasks window is not open"));
    if (!ok || count < 1) return StepResult::Failed(QStringLiteral("is written expand:N with N from 1"));
    QTreeWidgetItem* row = list->selectedItems().value(0, list->currentItem());
    if (!row) return StepResult::Failed(QStringLiteral("no row is selected"));
    ExpandRows(row, count);
    return {};
  }
  QString why;
  controls::TreeView* tree = TargetTree(&why);
  if (!tree) return StepResult::Failed(why);
  if (!ok || count < 1) return StepResult::Failed(QStringLiteral("is written expand:N with N from 1"));
  const controls::NodeHandle selected = SelectedNode(tree->Nodes());
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  ExpandLevels(selected, count);
  return {};
}

StepResult Driver::PrintTree(const QString&) {
  if (target_ == Target::Tasks) {
    QTreeWidget* list = TasksList();
    if (!list) return StepResult::Failed(QStringLiteral("the tasks window is not open"));
    // Every row, a row a line: depth, task id, then each column, the status box as 0 or 1.
    std::function<void(QTreeWidgetItem*, int)> print = [&](QTreeWidgetItem* row, int depth) {
      QStringList fields{QString::number(depth), QString::number(tasks::TasksWindow::IdOf(row))};
      for (int column = 0; column < list->columnCount(); ++column) {
        const bool box = column == 0 && (row->flags() & Qt::ItemIsUserCheckable);
        fields << (box ? QString::number(row->checkState(0) == Qt::Checked ? 1 : 0) : row->text(column));
      }
      Print(out_, fields);
      for (int i = 0; i < row->childCount(); ++i) print(row->child(i), depth + 1);
    };
    for (int i = 0; i < list->topLevelItemCount(); ++i) print(list->topLevelItem(i), 0);
    return {};
  }
  QString why;
  controls::TreeView* tree = TargetTree(&why);
  if (!tree) return StepResult::Failed(why);
  // What the tree holds selected now, whichever step or tick selected it.
  const controls::NodeHandle selected = tree->Nodes().SelectedItem();
  if (!selected) return StepResult::Failed(QStringLiteral("no node is selected"));
  // The selected node and what has been built below it, a node a line.
  std::function<void(const controls::NodeHandle&, int)> print = [&](const controls::NodeHandle& node, int depth) {
    const int image = node.Expanded() && node.ExpandedImage() != 0 ? node.ExpandedImage() : node.Image();
    Print(out_, {QString::number(depth), node.Key(), node.Text(), node.Tag(), QString::number(image)});
    for (const controls::NodeHandle& child : node.Model()->ChildrenOf(node)) print(child, depth + 1);
  };
  print(selected, 0);
  return {};
}

StepResult Driver::Band(const QString&) {
  QWidget* window = addin_->Connection().DocumentOf(core::ToolWindow::Main);
  if (!window) return StepResult::Failed(QStringLiteral("the main window is not open"));
  for (const controls::SoftButton* button : window->findChildren<controls::SoftButton*>()) {
    if (button->isHidden() || button->ItemData() <= 0) continue;
    Print(out_, {QString::number(button->ItemData()), core::GetToolInfo(button->ItemData()).caption,
                 QString::number(button->Value() ? 1 : 0)});
  }
  return {};
}

StepResult Driver::Text(const QString&) {
  if (target_ == Target::Library || target_ == Target::Second) {
    auto* library = qobject_cast<library::CodeLibraryWindow*>(TargetWindow());
    if (!library) return StepResult::Failed(QStringLiteral("the library window is not open"));
    std::fprintf(out_, "%s\n", library->EditorText().toUtf8().constData());
    std::fflush(out_);
    return {};
  }
  ide::CodePane* pane = session_.Vbe().ActiveCodePane();
  host::CodeEditor* editor = pane ? session_.Window().Documents()->EditorOf(pane->Module()->Parent()) : nullptr;
  if (!editor) return StepResult::Failed(QStringLiteral("no code pane is active"));
  std::fprintf(out_, "%s\n", editor->toPlainText().toUtf8().constData());
  std::fflush(out_);
  return {};
}

StepResult Driver::Focus(const QString& what) {
  QWidget* widget = nullptr;
  if (what == u"code") {
    ide::CodePane* pane = session_.Vbe().ActiveCodePane();
    widget = pane ? session_.Window().Documents()->EditorOf(pane->Module()->Parent()) : nullptr;
    if (!widget) return StepResult::Failed(QStringLiteral("no code pane is active"));
  } else if (what == u"tree") {
    QString why;
    if (target_ == Target::Tasks) {
      widget = TasksList();
      if (!widget) return StepResult::Failed(QStringLiteral("the tasks window is not open"));
    } else if (widget = TargetTree(&why); !widget) {
      return StepResult::Failed(why);
    }
  } else {
    QWidget* window = TargetWindow();
    if (!window) return StepResult::Failed(QStringLiteral("the window is not open"));
    const QString name = what == u"editor" ? QStringLiteral("RTB") : what == u"find" ? QStringLiteral("txtFind") : what;
    widget = window->findChild<QWidget*>(name);
    if (!widget) return StepResult::Failed(QStringLiteral("the window has no widget \"%1\"").arg(what));
  }
  widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
  focused_ = widget;
  return {};
}

QWidget* Driver::TypingTarget() const {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  // While no window is the active one (a popup just closed), the widget its window would give the focus back to.
  for (QWidget* window : {TargetWindow(), static_cast<QWidget*>(&session_.Window())}) {
    if (QWidget* focus = window ? window->window()->focusWidget() : nullptr; focus && focus->isVisible()) return focus;
  }
  return focused_ && focused_->isVisible() ? focused_.data() : nullptr;
}

StepResult Driver::Type(const QString& text) {
  QWidget* widget = TypingTarget();
  if (!widget) return StepResult::Failed(QStringLiteral("no widget has the focus"));
  QTest::keyClicks(widget, text);
  return {};
}

StepResult Driver::Key(const QString& keys) {
  QWidget* widget = TypingTarget();
  if (!widget) return StepResult::Failed(QStringLiteral("no widget has the focus"));
  const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
  if (sequence.isEmpty() || sequence.toString(QKeySequence::PortableText).isEmpty() ||
      sequence[0].key() == Qt::Key_unknown) {
    return StepResult::Failed(QStringLiteral("\"%1\" names no keys").arg(keys));
  }
  for (int i = 0; i < sequence.count(); ++i) {
    QWidget* now = TypingTarget();
    if (!now) break;
    QTest::keyClick(now, sequence[i].key(), sequence[i].keyboardModifiers());
  }
  return {};
}

StepResult Driver::CodeSelect(const QString& range) {
  const QStringList parts = range.split(u',');
  std::vector<int> numbers;
  for (const QString& part : parts) {
    bool ok = false;
    numbers.push_back(part.trimmed().toInt(&ok));
    if (!ok || numbers.back() < 1) numbers.clear();
    if (numbers.empty()) break;
  }
  if (numbers.size() != 4) {
    return StepResult::Failed(QStringLiteral("is written code-select:L1,C1,L2,C2 with numbers from 1"));
  }
  ide::CodePane* pane = session_.Vbe().ActiveCodePane();
  if (!pane) return StepResult::Failed(QStringLiteral("no code pane is active"));
  try {
    pane->SetSelection(numbers[0], numbers[1], numbers[2], numbers[3]);
  } catch (const vb::Error& error) {
    return StepResult::Failed(error.Description());
  }
  return Focus(QStringLiteral("code"));
}

StepResult Driver::SetField(const QString& argument) { return QueueDialogAction(QStringLiteral("set"), argument); }
StepResult Driver::Tick(const QString& argument) { return QueueDialogAction(QStringLiteral("tick"), argument); }
StepResult Driver::Untick(const QString& argument) { return QueueDialogAction(QStringLiteral("untick"), argument); }
StepResult Driver::Choose(const QString& argument) { return QueueDialogAction(QStringLiteral("choose"), argument); }
StepResult Driver::Press(const QString& argument) { return QueueDialogAction(QStringLiteral("press"), argument); }
StepResult Driver::DialogShot(const QString& file) {
  return QueueDialogAction(QStringLiteral("shot"), QFileInfo(file).absoluteFilePath());
}

StepResult Driver::QueueDialogAction(const QString& kind, const QString& argument) {
  DialogAction action{kind + u':' + argument, kind, argument, {}};
  if (action.kind == u"set" || action.kind == u"choose") {
    const qsizetype equals = action.field.indexOf(u'=');
    if (equals <= 0) return StepResult::Failed(QStringLiteral("is written %1:FIELD=VALUE").arg(action.kind));
    action.value = action.field.mid(equals + 1);
    action.field = action.field.left(equals);
  }
  if (action.field.isEmpty()) return StepResult::Failed(QStringLiteral("names no field"));
  dialog_actions_.push_back(std::move(action));
  return {};
}

namespace {

/// What a label says, its marks and closing colon left out.
QString LabelText(const QString& text) {
  QString plain = WithoutMarks(text).trimmed();
  if (plain.endsWith(u':')) plain.chop(1);
  return plain;
}

/// The widget a label names: its buddy, its field in a form, or the widget beside it in its layout.
QWidget* FieldOfLabel(QLabel* label) {
  if (label->buddy()) return label->buddy();
  QWidget* parent = label->parentWidget();
  QLayout* layout = parent ? parent->layout() : nullptr;
  // The label's own layout may sit inside the parent's.
  std::function<QLayout*(QLayout*)> holding = [&](QLayout* in) -> QLayout* {
    if (!in) return nullptr;
    if (in->indexOf(label) >= 0) return in;
    for (int i = 0; i < in->count(); ++i) {
      if (QLayout* found = holding(in->itemAt(i)->layout())) return found;
    }
    return nullptr;
  };
  layout = holding(layout);
  if (!layout) return nullptr;
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    int row = -1;
    QFormLayout::ItemRole role{};
    form->getWidgetPosition(label, &row, &role);
    QLayoutItem* field = row >= 0 ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
    return field ? field->widget() : nullptr;
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    QLayoutItem* field = grid->itemAtPosition(row, column + columns);
    return field ? field->widget() : nullptr;
  }
  const int at = layout->indexOf(label);
  for (int i = at + 1; i < layout->count(); ++i) {
    if (QWidget* next = layout->itemAt(i)->widget()) return next;
  }
  return nullptr;
}

/// A field of a dialog by its object name, a button's or box's caption, a group's title or a label's text.
QWidget* FindField(QDialog& dialog, const QString& name) {
  const QList<QWidget*> all = dialog.findChildren<QWidget*>();
  for (QWidget* widget : all) {
    if (widget->objectName() == name && !widget->isHidden()) return widget;
  }
  const QString wanted = LabelText(name);
  for (QWidget* widget : all) {
    if (widget->isHidden()) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && LabelText(button->text()).startsWith(wanted)) {
      return button;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget); group && LabelText(group->title()).startsWith(wanted)) {
      return group;
    }
  }
  for (QWidget* widget : all) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && !label->isHidden() && LabelText(label->text()).startsWith(wanted)) {
      if (QWidget* field = FieldOfLabel(label)) return field;
    }
  }
  return nullptr;
}

/// Does one dialog step to its field; empty when done, else why not.
QString DoAction(const QString& kind, QWidget* field, const QString& value) {
  if (!field->isEnabled()) return QStringLiteral("is disabled");
  if (kind == u"set") {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
      // As typed: the old text selected and replaced, which counts as an edit.
      line->selectAll();
      line->insert(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
      plain->setPlainText(value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
      rich->setPlainText(value);
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
      bool number = false;
      const int typed = value.toInt(&number);
      if (!number) return QStringLiteral("takes a number");
      spin->setValue(typed);
    } else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->isEditable()) {
      combo->setEditText(value);
    } else {
      return QStringLiteral("is not a text box");
    }
    return {};
  }
  if (kind == u"tick" || kind == u"untick") {
    const bool on = kind == u"tick";
    if (auto* group = qobject_cast<QGroupBox*>(field); group && group->isCheckable()) {
      group->setChecked(on);
      return {};
    }
    auto* button = qobject_cast<QAbstractButton*>(field);
    if (!button || !button->isCheckable()) return QStringLiteral("is not a box");
    if (button->isChecked() == on) return {};
    if (!on && button->autoExclusive()) return QStringLiteral("is an option button: tick another");
    button->click();
    return {};
  }
  if (kind == u"choose") {
    Matcher matches(value);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      for (int i = 0; i < combo->count(); ++i) {
        if (matches(combo->itemText(i))) {
          combo->setCurrentIndex(i);
          Q_EMIT combo->activated(i);
          return {};
        }
      }
    } else if (auto* tabs = qobject_cast<QTabWidget*>(field)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i) && matches(tabs->tabText(i))) {
          tabs->setCurrentIndex(i);
          return {};
        }
      }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
      QAbstractItemModel* model = view->model();
      std::function<QModelIndex(const QModelIndex&)> search = [&](const QModelIndex& parent) -> QModelIndex {
        for (int row = 0; model && row < model->rowCount(parent); ++row) {
          const QModelIndex index = model->index(row, 0, parent);
          if (matches(index.data().toString())) return index;
          if (const QModelIndex below = search(index); below.isValid()) return below;
        }
        return {};
      };
      if (const QModelIndex index = search({}); index.isValid()) {
        view->setCurrentIndex(index);
        Q_EMIT view->clicked(index);
        return {};
      }
    } else {
      return QStringLiteral("is not a list");
    }
    return QStringLiteral("has no item \"%1\"").arg(value);
  }
  // press
  auto* button = qobject_cast<QAbstractButton*>(field);
  if (!button) return QStringLiteral("is not a button");
  button->click();
  return {};
}

}  // namespace

QString Driver::SaveDialogPicture(QDialog& dialog, const QString& path) {
  // A dialog asked through the prompts is answered without being shown; for its picture it is shown a moment, as
  // the user would see it: fitted to the screen and laid out.
  const bool was_shown = dialog.isVisible();
  if (!was_shown) {
    canceller_->picturing = true;
    dialog.show();
    canceller_->picturing = false;
  }
  const auto hide = qScopeGuard([&dialog, was_shown] {
    if (!was_shown) dialog.hide();
  });
  QCoreApplication::processEvents();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!dialog.grab().save(path)) return QStringLiteral("could not write %1").arg(QDir::toNativeSeparators(path));
  const QRect room = dialog.screen() ? dialog.screen()->availableGeometry() : QRect();
  const QRect frame = dialog.frameGeometry();
  Print(err_, {QStringLiteral("picture"), dialog.windowTitle(),
               QStringLiteral("%1x%2 at %3,%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y()),
               QStringLiteral("screen %1x%2").arg(room.width()).arg(room.height()),
               room.contains(frame) ? QStringLiteral("fits") : QStringLiteral("does not fit")});
  return {};
}

void Driver::FillDialog(QDialog& dialog, bool shown) {
  const QPointer<QDialog> guard(&dialog);
  while (!dialog_actions_.empty() && guard) {
    const DialogAction action = dialog_actions_.front();
    dialog_actions_.erase(dialog_actions_.begin());
    const auto fail = [&](const QString& why) {
      if (dialog_failure_.isEmpty()) {
        dialog_failure_ = QStringLiteral("%1 in the dialog \"%2\": %3").arg(action.step, dialog.windowTitle(), why);
      }
      // What was queued after a step that could not be done is not done either.
      dialog_actions_.clear();
    };
    if (action.kind == u"shot") {
      if (const QString why = SaveDialogPicture(dialog, action.field); !why.isEmpty()) fail(why);
      continue;
    }
    QWidget* field = FindField(dialog, action.field);
    if (!field) {
      fail(QStringLiteral("no field \"%1\"").arg(action.field));
      return;
    }
    if (action.kind == u"press" && !shown && dialog_actions_.empty() && prompts_.Pending() == 0) {
      // A dialog asked through the prompts is closed by its answer: the last press becomes that answer.
      auto* button = qobject_cast<QAbstractButton*>(field);
      if (!button) {
        fail(QStringLiteral("%1 is not a button").arg(action.field));
        return;
      }
      if (!button->isEnabled()) {
        fail(QStringLiteral("%1 is disabled").arg(action.field));
        return;
      }
      prompts_.Queue(WithoutMarks(button->text()));
      return;
    }
    if (const QString why = DoAction(action.kind, field, action.value); !why.isEmpty()) {
      fail(QStringLiteral("%1 %2").arg(action.field, why));
      return;
    }
    QCoreApplication::processEvents();
  }
}

}  // namespace drive
