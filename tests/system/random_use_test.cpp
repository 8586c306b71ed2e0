// The whole program used at random, as an impatient user would: every tool on every kind of node and with nothing
// selected, every enabled menu item and button of every window, keys in whatever has the focus, popups, questions
// answered either way, and projects and components coming and going, with and without a project or a database.
// The disk and the files misbehave too: files damaged or changed on disk behind the program's back (projects,
// forms, designers, groups, binary companions), a read-only folder, a disk that fills under a save or any command,
// a master database that is damaged or is no database at all, damaged and foreign databases offered wherever a
// database is chosen (the master's and the library's), and a generated project of several hundred components. Nothing
// may crash, hang or raise the error report; every file that the program did not write keeps every byte; afterwards the
// projects save and open again and the database passes its integrity check.
//
// PLEXWORK_RANDOM_SEED picks one run (default: a few fixed seeds) and PLEXWORK_RANDOM_STEPS its length, so that a
// long run can be asked for and a failure replayed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <array>
#include <map>
#include <random>
#include <utility>

#include "addin/addin.h"
#include "core/master_database.h"
#include "core/tool_table.h"
#include "host/session.h"
#include "platform/db/database.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"
#include "platform/vb/file_io.h"
#include "support/fixtures.h"

namespace {

/// What stands where the database should be in a run without one.
constexpr char kNoDatabase[] = "These are a user's notes, not a database.";

/// What the run starts with where the master database belongs.
enum class StartWith { Database, NoDatabase, DamagedDatabase };

/// A database of ours with a few of its pages' bytes changed behind the program's back.
QByteArray DamagedDatabase(const QString& path, const QString& password) {
  core::MasterDatabase::Open(path, password, {.create_missing = true});
  QByteArray bytes = test::ReadFile(path);
  for (qsizetype at = bytes.size() / 2; at < bytes.size(); at += bytes.size() / 7) bytes[at] = char(bytes[at] ^ 0x5a);
  test::WriteFile(path, bytes);
  return bytes;
}

/// One run's dice.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  int Below(int count) { return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(engine_); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
  template <typename List>
  auto Pick(const List& list) {
    return list.at(Below(int(list.size())));
  }

 private:
  std::mt19937 engine_;
};

/// Answers every question at random, as often with Cancel as with a choice, and with texts a user might type.
class RandomPrompts : public controls::Prompts {
 public:
  RandomPrompts(Dice& dice, QString scratch, QStringList files)
      : controls::Prompts(QStringLiteral("Plexwork Workbench")),
        dice_(dice),
        scratch_(std::move(scratch)),
        files_(std::move(files)) {}

  int Asked() const { return asked_; }
  const QStringList& AboutDatabases() const { return about_databases_; }
  /// The file that the next file question is answered with, whatever it asks for.
  void AnswerNextFile(const QString& path) { next_file_ = path; }

  controls::Answer Ask(const controls::Message& message) override {
    ++asked_;
    // What the program says of a database is listed with the run, so that a refusal can be seen to happen.
    if (message.text.contains(QStringLiteral(".db"))) about_databases_ << message.title + u": " + message.text;
    return dice_.Pick(controls::ButtonsOf(message.buttons));
  }
  QString OpenFile(const controls::FileQuestion&) override {
    ++asked_;
    if (!next_file_.isEmpty()) return std::exchange(next_file_, QString());
    return dice_.Chance(0.4) ? QString() : dice_.Pick(files_);
  }
  QString SaveFile(const controls::FileQuestion& question) override {
    ++asked_;
    if (dice_.Chance(0.4)) return {};
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(question.filter);
    return QStringLiteral("%1/saved%2.%3")
        .arg(scratch_)
        .arg(++saved_)
        .arg(match.hasMatch() ? match.captured(1) : QStringLiteral("txt"));
  }
  QString Folder(const QString&, const QString&) override {
    ++asked_;
    return dice_.Chance(0.5) ? QString() : scratch_;
  }
  std::optional<QFont> ChooseFont(const QString&, const QFont& initial) override {
    ++asked_;
    if (dice_.Chance(0.5)) return std::nullopt;
    QFont font = initial;
    font.setPointSize(6 + dice_.Below(20));
    return font;
  }
  std::optional<QColor> ChooseColour(const QString&, const QColor&) override {
    ++asked_;
    if (dice_.Chance(0.5)) return std::nullopt;
    return QColor::fromRgb(dice_.Below(256), dice_.Below(256), dice_.Below(256));
  }
  std::optional<controls::PrinterChoice> ChoosePrinter(const controls::PrinterQuestion& question) override {
    ++asked_;
    if (dice_.Chance(0.5) || question.printers.isEmpty()) return std::nullopt;
    return controls::PrinterChoice{dice_.Pick(question.printers), 1};
  }
  std::optional<QString> Input(const QString&, const QString&, const QString& initial) override {
    ++asked_;
    if (dice_.Chance(0.3)) return std::nullopt;
    static const QStringList texts = {
        QString(),
        QStringLiteral("NewName"),
        QStringLiteral("Form1"),
        QStringLiteral("modMain"),
        QStringLiteral("two words"),
        QStringLiteral("O'Brien \"quoted\" 100% _x_ ; DROP TABLE Snips; --"),
        QStringLiteral("../../outside"),
        QStringLiteral("Ünïcødé"),
        QStringLiteral("12"),
        QString(300, u'a'),
    };
    return dice_.Chance(0.2) ? initial : dice_.Pick(texts);
  }

 private:
  Dice& dice_;
  QString scratch_;
  QStringList files_;
  QString next_file_;
  QStringList about_databases_;
  int asked_ = 0;
  int saved_ = 0;
};

/// What a user would frown at in a window: a label or button whose text does not fit it. With PLEXWORK_SHOTS set,
/// a picture of each window, once a title, goes to that folder, to be looked at in each palette.
class Looks {
 public:
  void Inspect(QWidget& window) {
    const QString title =
        window.windowTitle().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.windowTitle();
    if (seen_.contains(title)) return;
    seen_.insert(title);
    if (!folder_.isEmpty()) {
      QString name = title;
      name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
      window.grab().save(QStringLiteral("%1/%2.png").arg(folder_, name));
    }
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (!child->isVisible() || child->width() <= 0) continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) text = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(child); button && !qobject_cast<QToolButton*>(child)) {
        text = button->text();
      }
      if (text.isEmpty() || child->sizeHint().width() <= child->width() + 1) continue;
      findings_ << QStringLiteral("%1: \"%2\" needs %3 pixels and has %4")
                       .arg(title, text)
                       .arg(child->sizeHint().width())
                       .arg(child->width());
    }
  }
  const QStringList& Findings() const { return findings_; }
  void Note(const QString& finding) {
    if (!findings_.contains(finding)) findings_ << finding;
  }

 private:
  QString folder_ = qEnvironmentVariable("PLEXWORK_SHOTS");
  QSet<QString> seen_;
  QStringList findings_;
};

/// Closes what takes the whole program's input, as a user would: a popup by choosing one of its items or by
/// leaving it, a modal dialog by Enter, Escape or one of its buttons. It acts from the event loop, so that a dialog
/// that opens another is handled by the same watch.
class ModalWatch : public QObject {
 public:
  ModalWatch(Dice& dice, Looks& looks) : dice_(dice), looks_(looks) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_.start();
  }

  int Closed() const { return closed_; }

 private:
  void Look() {
    if (busy_) return;
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (!target) return;
    busy_ = true;
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(target)] {
      busy_ = false;
      if (target) Act(target);
    });
  }

  void Act(QWidget* target) {
    ++closed_;
    if (!qobject_cast<QMenu*>(target)) looks_.Inspect(*target);
    if (auto* menu = qobject_cast<QMenu*>(target)) {
      QList<QAction*> items;
      for (QAction* action : menu->actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu()) items << action;
      }
      if (!items.isEmpty() && dice_.Chance(0.7)) {
        menu->setActiveAction(dice_.Pick(items));
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        menu->close();
      }
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(target);
    const int choice = dice_.Below(10);
    if (choice < 4) {
      QTest::keyClick(target, Qt::Key_Escape);
      // Escape closes every dialog, unless it asks a question of its own first.
      if (dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog) {
        looks_.Note(dialog->windowTitle() + QStringLiteral(": Escape does not close it"));
      }
    } else if (choice < 7) {
      QTest::keyClick(target, Qt::Key_Return);
    } else {
      QList<QAbstractButton*> buttons;
      for (QAbstractButton* button : target->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && button->isVisible()) buttons << button;
      }
      if (!buttons.isEmpty()) dice_.Pick(buttons)->click();
    }
    // A dialog that ignores both keys and its buttons is still closed, as its title bar's button would.
    if (dialog && dialog->isVisible() && dice_.Chance(0.3)) dialog->reject();
    if (!dialog && target->isVisible() && dice_.Chance(0.3)) target->close();
  }

  Dice& dice_;
  Looks& looks_;
  QTimer timer_;
  bool busy_ = false;
  int closed_ = 0;
};

/// Takes every link and document the program hands to the desktop, so that nothing outside the test is started.
class DesktopSink : public QObject {
  Q_OBJECT
 public:
  DesktopSink() {
    for (const char* scheme : {"file", "http", "https", "mailto"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
  }
  ~DesktopSink() override {
    for (const char* scheme : {"file", "http", "https", "mailto"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  }
  int Opened() const { return opened_; }

 public Q_SLOTS:
  void Open(const QUrl&) { ++opened_; }

 private:
  int opened_ = 0;
};

/// Whether an action would end the program or the run rather than use it.
bool Ends(const QAction& action) {
  const QString text = QString(action.text()).remove(u'&');
  return text.startsWith(QStringLiteral("Exit")) || text.startsWith(QStringLiteral("Quit")) ||
         action.shortcut() == QKeySequence(QKeySequence::Quit);
}

struct Counts {
  int steps = 0, tools = 0, actions = 0, buttons = 0, keys = 0, selections = 0, popups = 0, churn = 0, databases = 0;
  int damaged = 0, read_only_saves = 0, full_disk_saves = 0, struck = 0, full_disk_commands = 0;
};

/// A project of real size, written here so that the test needs nothing but itself: modules, classes and forms
/// with procedures, a few hundred in all.
QString WriteLargeProject(const QString& folder, int components) {
  QDir().mkpath(folder);
  QByteArray project = "Type=Exe\r\n";
  for (int n = 0; n < components; ++n) {
    const QByteArray number = QByteArray::number(n);
    QByteArray code = "Option Explicit\r\n\r\nPrivate m_count As Long\r\n";
    for (int p = 0; p < 6; ++p) {
      const QByteArray name = "Work" + number + "_" + QByteArray::number(p);
      code += "\r\nPublic Function " + name + "(ByVal x As Long) As Long\r\n" + "    If x > " + QByteArray::number(p) +
              " Then\r\n        " + name + " = x * 2 ' twice\r\n    Else\r\n        " + name +
              " = m_count\r\n    End If\r\nEnd Function\r\n";
    }
    QByteArray file;
    QByteArray listing;
    if (n % 10 == 9) {
      const QByteArray form = "frmLarge" + number;
      file = "VERSION 5.00\r\nBegin VB.Form " + form +
             "\r\n   Caption         =   \"Large\"\r\n   ClientHeight    =   3000\r\n   ClientLeft      =   60\r\n"
             "   ClientTop       =   300\r\n   ClientWidth     =   4000\r\n   Begin VB.CommandButton cmdOk\r\n"
             "      Caption         =   \"OK\"\r\n      Height          =   375\r\n      Left            =   120\r\n"
             "      TabIndex        =   0\r\n      Top             =   120\r\n      Width           =   1215\r\n"
             "   End\r\nEnd\r\nAttribute VB_Name = \"" +
             form +
             "\"\r\nAttribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n"
             "Attribute VB_PredeclaredId = True\r\nAttribute VB_Exposed = False\r\n" +
             code;
      listing = "Form=" + form + ".frm\r\n";
      test::WriteFile(folder + u'/' + QString::fromLatin1(form) + QStringLiteral(".frm"), file);
    } else if (n % 3 == 2) {
      const QByteArray name = "CLarge" + number;
      file = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"" + name +
             "\"\r\nAttribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = True\r\n"
             "Attribute VB_PredeclaredId = False\r\nAttribute VB_Exposed = False\r\n" +
             code;
      listing = "Class=" + name + "; " + name + ".cls\r\n";
      test::WriteFile(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".cls"), file);
    } else {
      const QByteArray name = "modLarge" + number;
      file = "Attribute VB_Name = \"" + name + "\"\r\n" + code;
      listing = "Module=" + name + "; " + name + ".bas\r\n";
      test::WriteFile(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".bas"), file);
    }
    project += listing;
  }
  project += "Startup=\"Sub Main\"\r\nName=\"Large\"\r\n";
  const QString path = folder + QStringLiteral("/Large.vbp");
  test::WriteFile(path, project);
  return path;
}

class RandomUse {
 public:
  RandomUse(unsigned seed, const test::ScratchDir& home)
      : dice_(seed),
        home_(home),
        folder_(home.CopyFolder(test::SamplePath(QString()))),
        damaged_(CopyInto(test::SamplePath(QString()), home.Path(QStringLiteral("damaged")))),
        large_(WriteLargeProject(home.Path(QStringLiteral("large")), 300)),
        databases_(WriteForeignDatabases(home.Path(QStringLiteral("databases")))),
        prompts_(new RandomPrompts(dice_, home.Path(), Files())),
        session_(std::unique_ptr<controls::Prompts>(prompts_), host::Session::Places::Forget),
        addin_(
            session_.Vbe(), session_.Prompts(),
            [this](ide::Window* window, QWidget* document) { session_.Window().SetToolWindowWidget(window, document); },
            &session_.Printer()),
        watch_(dice_, looks_) {
    // The workbench's own messages answer what was asked of it (a file that is no project, a name taken); they are
    // listed, not counted as faults.
    QObject::connect(&session_.Window().Commands(), &host::Workbench::ErrorReported, &session_.Window(),
                     [this](const QString& title, const QString& text) {
                       told_ << QStringLiteral("step %1: %2: %3").arg(counts_.steps).arg(title, text);
                     });
    // What the program says it wrote; every other file must keep its bytes.
    QObject::connect(&session_.Vbe(), &ide::Vbe::FileWritten, &session_.Window(),
                     [this](ide::Project*, const QString& path) { written_ << QFileInfo(path).absoluteFilePath(); });
    // A designer beside the damaged copy, listed by its project, to be damaged in turn.
    const QString till = damaged_ + QStringLiteral("/till/Till.vbp");
    QByteArray listing = test::ReadFile(till);
    listing.replace("Type=Exe\r\n", "Type=Exe\r\nDesigner=Report.dsr\r\n");
    test::WriteFile(till, listing);
    test::WriteFile(damaged_ + QStringLiteral("/till/Report.dsr"),
                    "VERSION 5.00\r\nBegin {78E93846-85FD-11D0-8487-00A0C90DC8A9} Report\r\nEnd\r\n"
                    "Attribute VB_Name = \"Report\"\r\n");
    for (const QString& folder : {folder_, damaged_, QFileInfo(large_).absolutePath(), databases_}) {
      for (const auto& [name, bytes] : test::Snapshot(folder)) {
        before_[QFileInfo(QDir(folder).filePath(name)).absoluteFilePath()] = bytes;
      }
    }
  }

  /// Databases that no choice of a database may accept or change: damaged, of another password, not of ours.
  static QString WriteForeignDatabases(const QString& folder) {
    QDir().mkpath(folder);
    const QString password = core::DatabasePassword(QString());
    DamagedDatabase(folder + QStringLiteral("/damaged.db"), password);
    db::Database::Open(folder + QStringLiteral("/other-password.db"), QStringLiteral("not the password"),
                       {.create = true})
        ->Execute(u"CREATE TABLE Snips (SnipID INTEGER PRIMARY KEY, Name TEXT)");
    db::Database::Open(folder + QStringLiteral("/not-ours.db"), password, {.create = true})
        ->Execute(u"CREATE TABLE Notes (Text TEXT)");
    return folder;
  }

  static QString CopyInto(const QString& source, const QString& target) {
    for (const auto& [name, bytes] : test::Snapshot(source)) test::WriteFile(QDir(target).filePath(name), bytes);
    return target;
  }

  /// The files that changed although the program never said it wrote them, nor did the run damage them.
  QStringList ChangedBehindTheProgram() const {
    QStringList changed;
    for (const auto& [path, bytes] : before_) {
      if (written_.contains(path) || damaged_files_.contains(path)) continue;
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) changed << path;
    }
    return changed;
  }

  ~RandomUse() {
    addin_.Disconnect();
    session_.Vbe().CloseAll();
  }

  /// Starts the program; without a database, the place of the database holds a file that is none, which the
  /// program must leave as it is, or a database of ours that is damaged.
  void Start(StartWith start) {
    const QString path = DatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (start == StartWith::NoDatabase) test::WriteFile(path, kNoDatabase);
    if (start == StartWith::DamagedDatabase) DamagedDatabase(path, DatabasePassword());
    session_.Show();
    addin_.Connect();
    addin_.Connection().SetErrorReporter([this](const core::ErrorReport& report) {
      Report(report.description.isEmpty() ? report.title : report.description);
    });
    Settle();
  }

  /// One step of use; what it was is counted.
  void Step() {
    ++counts_.steps;
    // How often each kind of use comes, out of the sum of the weights.
    static constexpr std::pair<int, void (RandomUse::*)()> kUses[] = {
        {4, &RandomUse::SelectNode},  {4, &RandomUse::RunTool},  {3, &RandomUse::TriggerAction},
        {2, &RandomUse::ClickButton}, {2, &RandomUse::PressKey}, {2, &RandomUse::OpenPopup},
        {3, &RandomUse::Churn},
    };
    int roll = dice_.Below(20);
    for (const auto& [weight, use] : kUses) {
      if (roll < weight) {
        (this->*use)();
        break;
      }
      roll -= weight;
    }
    Settle();
    for (QWidget* window : Windows()) looks_.Inspect(*window);
  }

  /// Saves every project that has a file, and returns their paths.
  QStringList SaveAll() {
    QStringList paths;
    for (const auto& project : session_.Vbe().Projects()) {
      if (project->FileName().isEmpty()) continue;
      // The damaged copy was changed behind the program's back: it must refuse, naming the file, not save.
      if (project->FileName().startsWith(damaged_)) {
        try {
          project->Save(true);
        } catch (const vb::Error&) {
        }
        continue;
      }
      try {
        project->Save(true);
      } catch (const vb::Error& error) {
        // One file listed by two projects (a control added to another project as a file) is written by the first
        // and refused, as changed since it was read, by the second: a refusal that names the file, not a loss.
        if (error.Number() != vb::ErrorNumber::FileChangedOnDisk) throw;
        told_ << QStringLiteral("at the end: ") + error.Description();
      }
      paths << project->FileName();
    }
    return paths;
  }

  QString DatabasePath() { return addin_.Connection().DatabasePath(); }
  addin::DocOrvanePlexwork* MainDocument() const { return addin_.MainDocument(); }
  QString DatabasePassword() { return core::DatabasePassword(addin_.Connection().GetSettings().db_password); }
  const QStringList& Reports() const { return reports_; }
  const QStringList& Told() const { return told_; }
  const QStringList& ToldOfDatabases() const { return prompts_->AboutDatabases(); }
  const QStringList& LooksAmiss() const { return looks_.Findings(); }
  const Counts& Count() const { return counts_; }
  int Questions() const { return prompts_->Asked(); }
  int Closed() const { return watch_.Closed(); }

 private:
  QStringList Files() const {
    QStringList files;
    for (const QString& name :
         {QStringLiteral("Shop.vbg"), QStringLiteral("till/Till.vbp"), QStringLiteral("kit/ShopKit.vbp"),
          QStringLiteral("till/frmMain.frm"), QStringLiteral("core/CBasket.cls"), QStringLiteral("kit/ctlAmount.ctl"),
          QStringLiteral("till/Till.res"), QStringLiteral("missing.bas"), QStringLiteral("README.md")}) {
      files << folder_ + u'/' + name;
    }
    for (const QString& name :
         {QStringLiteral("damaged.db"), QStringLiteral("other-password.db"), QStringLiteral("not-ours.db")}) {
      files << databases_ + u'/' + name;
    }
    return files;
  }

  void Report(const QString& text) { reports_ << QStringLiteral("step %1: %2").arg(counts_.steps).arg(text); }

  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  /// The visible windows other than popups and modal dialogs, which the watch handles.
  QList<QWidget*> Windows() const {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && !qobject_cast<QMenu*>(widget) && !widget->isModal()) windows << widget;
    }
    return windows;
  }

  template <typename T>
  QList<T*> Visible() const {
    QList<T*> found;
    for (QWidget* window : Windows()) {
      for (T* child : window->findChildren<T*>()) {
        if (child->isVisible() && child->isEnabled()) found << child;
      }
    }
    return found;
  }

  /// A random row that a user could see: at the top, or inside branches that are open.
  QModelIndex RandomIndex(QAbstractItemView& view) {
    QAbstractItemModel* model = view.model();
    if (!model) return {};
    auto* tree = qobject_cast<QTreeView*>(&view);
    QModelIndex parent;
    QModelIndex chosen;
    for (int depth = 0; depth < 8; ++depth) {
      const int rows = model->rowCount(parent);
      if (rows == 0) break;
      chosen = model->index(dice_.Below(rows), 0, parent);
      if (!tree || !tree->isExpanded(chosen) || !dice_.Chance(0.7)) break;
      parent = chosen;
    }
    return chosen;
  }

  void SelectNode() {
    ++counts_.selections;
    const QList<QAbstractItemView*> views = Visible<QAbstractItemView>();
    if (views.isEmpty()) return;
    QAbstractItemView* view = dice_.Pick(views);
    if (dice_.Chance(0.1)) {
      view->clearSelection();
      view->setCurrentIndex({});
      return;
    }
    // Scrolling to a node opens its parents, which may build their branches afresh: the index is kept as a user's
    // eye would keep the node, and a node gone with it is not clicked.
    const QPersistentModelIndex index = RandomIndex(*view);
    if (!index.isValid()) return;
    view->scrollTo(index);
    if (!index.isValid()) return;
    view->setCurrentIndex(index);
    if (!index.isValid()) return;
    if (dice_.Chance(0.3)) {
      const QPoint centre = view->visualRect(index).center();
      if (dice_.Chance(0.5)) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
      } else {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
      }
    }
  }

  void RunTool() {
    addin::DocOrvanePlexwork* document = addin_.MainDocument();
    if (!document) return;
    ++counts_.tools;
    const auto rows = core::ToolRows();
    document->RunTool(rows[dice_.Below(int(rows.size()))].id);
  }

  void TriggerAction() {
    QList<QAction*> actions;
    for (QWidget* window : Windows()) {
      for (QAction* action : window->findChildren<QAction*>()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu() && !Ends(*action)) {
          actions << action;
        }
      }
    }
    if (actions.isEmpty()) return;
    ++counts_.actions;
    dice_.Pick(actions)->trigger();
  }

  void ClickButton() {
    const QList<QAbstractButton*> buttons = Visible<QAbstractButton>();
    if (buttons.isEmpty()) return;
    ++counts_.buttons;
    dice_.Pick(buttons)->click();
  }

  void PressKey() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isHidden()) return;
    ++counts_.keys;
    static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Return, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_F2, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_A, {}},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Left, Qt::AltModifier},
        {Qt::Key_Right, Qt::AltModifier},
    };
    const auto& [key, modifiers] = dice_.Pick(keys);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
  }

  void OpenPopup() {
    const QList<QAbstractItemView*> views = Visible<QAbstractItemView>();
    if (views.isEmpty()) return;
    QAbstractItemView* view = dice_.Pick(views);
    const QPersistentModelIndex index = RandomIndex(*view);
    if (index.isValid()) view->setCurrentIndex(index);
    ++counts_.popups;
    const QPoint at = index.isValid() ? view->visualRect(index).center() : QPoint(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &event);
  }

  /// Projects and components come and go, also behind the add-in's back.
  void Churn() {
    ++counts_.churn;
    ide::Vbe& vbe = session_.Vbe();
    std::vector<ide::Project*> projects;
    for (const auto& project : vbe.Projects()) projects.push_back(project.get());
    switch (dice_.Below(11)) {
      case 0: {
        if (projects.empty()) break;
        static const ide::ComponentType types[] = {ide::ComponentType::StdModule, ide::ComponentType::ClassModule,
                                                   ide::ComponentType::VBForm};
        dice_.Pick(projects)->AddComponent(types[dice_.Below(3)]);
        break;
      }
      case 1: {
        if (projects.empty()) break;
        ide::Project* project = dice_.Pick(projects);
        const auto& components = project->Components();
        if (!components.empty()) project->RemoveComponent(components[dice_.Below(int(components.size()))].get());
        break;
      }
      case 2:
        vbe.NewProject(ide::ProjectType::Exe);
        break;
      case 3:
        if (!projects.empty()) vbe.RemoveProject(dice_.Pick(projects));
        break;
      case 4:
        if (projects.size() < 6) {
          static const QStringList kOpened = {QStringLiteral("/Shop.vbg"), QStringLiteral("/till/Till.vbp")};
          session_.Open((dice_.Chance(0.3) ? damaged_ : folder_) + dice_.Pick(kOpened));
        }
        break;
      case 5:
        if (dice_.Chance(0.3) && !vbe.FindProject(QStringLiteral("Large"))) session_.Open(large_);
        break;
      case 6:
        Damage();
        break;
      case 7:
        SaveInReadOnlyFolder();
        break;
      case 8:
        SaveOnFullDisk();
        break;
      case 9:
        OfferDatabase();
        break;
      default:
        CommandOnFullDisk();
        break;
    }
  }

  /// A file of the damaged copy is changed behind the program's back: cut, flipped, spliced.
  void Damage() {
    static const QStringList kKinds = {"vbp", "vbg", "frm", "frx", "dsr", "dsx", "cls", "bas", "ctl", "ctx", "res"};
    QStringList files;
    for (const auto& [name, bytes] : test::Snapshot(damaged_)) {
      if (kKinds.contains(QFileInfo(name).suffix().toLower())) files << QDir(damaged_).filePath(name);
    }
    if (files.isEmpty()) return;
    const QString path = QFileInfo(dice_.Pick(files)).absoluteFilePath();
    const std::vector<QByteArray> variants = test::Mutations(test::ReadFile(path), unsigned(dice_.Below(1 << 20)), 1);
    if (variants.empty()) return;
    test::WriteFile(path, variants.front());
    damaged_files_ << path;
    ++counts_.damaged;
  }

  /// Saving into a folder nobody may write fails, naming the file, and leaves every file as it was.
  void SaveInReadOnlyFolder() {
    ide::Project* project = SavedProject();
    if (!project) return;
    const QString folder = project->Folder();
    const auto before = test::Snapshot(folder);
    {
      const test::Unwritable locked(folder);
      if (!locked.Active()) return;
      ++counts_.read_only_saves;
      try {
        project->Save(true);
      } catch (const vb::Error&) {
      }
    }
    if (test::Snapshot(folder) != before) Report(QStringLiteral("a save into the read-only %1 changed it").arg(folder));
  }

  /// The disk fills after a few writes: what was written is whole, the rest is as it was (checked at the end).
  void SaveOnFullDisk() {
    ide::Project* project = SavedProject();
    if (!project) return;
    const vb::ScopedWriteFault full(1 + dice_.Below(6));
    ++counts_.full_disk_saves;
    try {
      project->Save(true);
    } catch (const vb::Error&) {
      // A save may fail for its own reasons too (a file changed on disk); either way it was told.
      ++counts_.struck;
      return;
    }
    if (full.Struck()) Report(QStringLiteral("a save on a full disk reported success: ") + project->FileName());
  }

  /// Any command, while the disk fills after a few writes: favourites, tasks, backups, settings and the compacted
  /// database are each whole or as they were (checked at the end with every other file).
  void CommandOnFullDisk() {
    const vb::ScopedWriteFault full(1 + dice_.Below(6));
    ++counts_.full_disk_commands;
    if (dice_.Chance(0.5)) {
      RunTool();
    } else {
      TriggerAction();
    }
  }

  /// A damaged or foreign database is chosen wherever a user chooses one: as the master database and as the
  /// library's second one. Each must be refused and keep every byte (checked at the end).
  void OfferDatabase() {
    addin_.Connection().ShowLibWindow(true);
    Settle();
    QList<QAction*> choices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      for (QAction* action : window->findChildren<QAction*>()) {
        const QString text = QString(action->text()).remove(u'&');
        for (const char* command : {"Change Database", "Import Database", "Export Database", "Open Database"}) {
          if (action->isEnabled() && text.startsWith(QLatin1String(command))) choices << action;
        }
      }
    }
    if (choices.isEmpty()) return;
    ++counts_.databases;
    prompts_->AnswerNextFile(dice_.Pick(Files().mid(Files().size() - 3)));
    dice_.Pick(choices)->trigger();
  }

  ide::Project* SavedProject() {
    std::vector<ide::Project*> saved;
    for (const auto& project : session_.Vbe().Projects()) {
      if (!project->FileName().isEmpty()) saved.push_back(project.get());
    }
    return saved.empty() ? nullptr : dice_.Pick(saved);
  }

  Dice dice_;
  const test::ScratchDir& home_;
  QString folder_;
  QString damaged_;
  QString large_;
  QString databases_;
  std::map<QString, QByteArray> before_;
  QSet<QString> written_;
  QSet<QString> damaged_files_;
  RandomPrompts* prompts_;
  host::Session session_;
  addin::Addin addin_;
  Looks looks_;
  ModalWatch watch_;
  QStringList reports_;
  QStringList told_;
  Counts counts_;
};

std::vector<unsigned> Seeds() {
  const QByteArray seed = qgetenv("PLEXWORK_RANDOM_SEED");
  if (!seed.isEmpty()) return {seed.toUInt()};
  return {1, 2, 3};
}

int StepsPerSeed() {
  const int steps = qEnvironmentVariableIntValue("PLEXWORK_RANDOM_STEPS");
  return steps > 0 ? steps : 250;
}

// In the whole program every command of the tool table has its routine: none is left disabled for want of an owner.
// Each is connected once, by its owner (a part that connects another's is refused as the window is made); only the
// tools whose whole work the dispatcher does keep an empty row.
TEST(RandomUse, EveryToolIsConnectedOnce) {
  test::ScratchDir home;
  qputenv("PLEXWORK_HOME", home.Path().toUtf8());
  {
    RandomUse use(1, home);
    use.Start(StartWith::Database);
    ASSERT_TRUE(use.MainDocument());
    commands::Commands& commands = use.MainDocument()->Commands();
    QStringList unconnected;
    std::vector<core::Tool> tools{core::Tool::ClearPrintTags};
    for (const core::ToolInfo& row : core::ToolRows()) tools.push_back(static_cast<core::Tool>(row.id));
    for (const core::Tool tool : tools) {
      const QString name = QStringLiteral("%1 %2").arg(int(tool)).arg(core::GetToolInfo(tool).caption);
      if (!commands.Dispatcher().IsEnabled(tool)) unconnected << name;
      EXPECT_EQ(commands.Table().TimesConnected(tool), commands::ToolDispatcher::NeedsNoRoutine(tool) ? 0 : 1)
          << name.toStdString();
    }
    EXPECT_TRUE(unconnected.isEmpty()) << unconnected.join(QStringLiteral(", ")).toStdString();
  }
  qunsetenv("PLEXWORK_HOME");
}

TEST(RandomUse, NothingCrashesHangsOrReportsAndEverythingOpensAgain) {
  for (const unsigned seed : Seeds()) {
    SCOPED_TRACE(seed);
    test::ScratchDir home;
    qputenv("PLEXWORK_HOME", home.Path().toUtf8());
    DesktopSink desktop;
    QStringList saved;
    QString database;
    QString password;
    const StartWith start =
        std::array{StartWith::DamagedDatabase, StartWith::Database, StartWith::NoDatabase}[seed % 3];
    {
      RandomUse use(seed, home);
      use.Start(start);
      QElapsedTimer slowest;
      qint64 longest = 0;
      for (int step = 0; step < StepsPerSeed(); ++step) {
        slowest.start();
        // What escapes a step would escape the program's event loop and end it.
        try {
          use.Step();
        } catch (const std::exception& error) {
          ADD_FAILURE() << "step " << step + 1 << " let through: " << error.what();
          break;
        }
        longest = std::max(longest, slowest.elapsed());
      }
      EXPECT_TRUE(use.Reports().isEmpty()) << use.Reports().join(u'\n').toStdString();
      const Counts& count = use.Count();
      std::fprintf(stderr,
                   "seed %u: %d steps (%d tools, %d menu items, %d buttons, %d keys, %d selections, %d popups, "
                   "%d model changes), %d questions, %d dialogs and popups closed; longest step %lld ms; %d files "
                   "damaged, %d saves into a read-only folder, %d on a filling disk (%d failed), %d commands on a "
                   "filling disk, %d damaged or foreign databases chosen\n",
                   seed, count.steps, count.tools, count.actions, count.buttons, count.keys, count.selections,
                   count.popups, count.churn, use.Questions(), use.Closed(), static_cast<long long>(longest),
                   count.damaged, count.read_only_saves, count.full_disk_saves, count.struck, count.full_disk_commands,
                   count.databases);
      // The run touched the program broadly, or it proves little.
      EXPECT_GT(count.tools, StepsPerSeed() / 10);
      EXPECT_GT(use.Closed(), 0);
      for (const QString& line : use.LooksAmiss()) std::fprintf(stderr, "  looks: %s\n", line.toUtf8().constData());
      for (const QString& line : use.Told()) std::fprintf(stderr, "  told: %s\n", line.toUtf8().constData());
      for (const QString& line : use.ToldOfDatabases()) {
        std::fprintf(stderr, "  asked: %s\n", QString(line).replace(u'\n', u' ').toUtf8().constData());
      }
      const QStringList changed = use.ChangedBehindTheProgram();
      EXPECT_TRUE(changed.isEmpty()) << "changed although never written: " << changed.join(u' ').toStdString();
      saved = use.SaveAll();
      database = use.DatabasePath();
      password = use.DatabasePassword();
    }
    for (const QString& path : saved) {
      ide::Vbe reopened;
      const std::vector<ide::LoadProblem> problems = reopened.Open(path);
      for (const ide::LoadProblem& problem : problems) {
        ADD_FAILURE() << path.toStdString() << ": " << problem.file.toStdString() << ": "
                      << problem.message.toStdString();
      }
      EXPECT_FALSE(reopened.Projects().empty()) << path.toStdString();
    }
    if (start == StartWith::NoDatabase) {
      EXPECT_EQ(test::ReadFile(database), QByteArray(kNoDatabase)) << "the file that is no database was changed";
    } else if (start == StartWith::Database && QFile::exists(database)) {
      std::unique_ptr<core::MasterDatabase> db = core::MasterDatabase::Open(database, password, {});
      ASSERT_TRUE(db);
      EXPECT_EQ(db->Db().IntegrityCheck(), QStringList()) << "the faults the integrity check found";
    }
    qunsetenv("PLEXWORK_HOME");
  }
}

}  // namespace

#include "random_use_test.moc"
