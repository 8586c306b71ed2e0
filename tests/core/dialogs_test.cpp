#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/about_dialog.h"
#include "core/connect.h"
#include "core/error_report_dialog.h"
#include "core/options_dialog.h"
#include "core/settings_store.h"
#include "core/tip_dialog.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace core {
namespace {

/// Saves a picture of a widget when PLEXWORK_SHOTS names a folder, so that the layouts can be looked at.
void Shot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget.show();
  widget.adjustSize();
  QCoreApplication::processEvents();
  widget.grab().save(folder + u'/' + name + u".png");
}

TEST(Mnemonics, EveryCaptionGetsALetterOfItsOwn) {
  const QStringList marked = AssignMnemonics(
      {"Sort Alphabetically", "Show Progress Bar", "S", "&Keep", "Sync", "Find && Replace", ""}, {u'a'});
  EXPECT_EQ(marked,
            (QStringList{"&Sort Alphabetically", "Show &Progress Bar", "S", "&Keep", "S&ync", "&Find && Replace", ""}));
  QSet<QChar> letters;
  for (const QString& caption : AssignMnemonics({"Types", "Types", "Types", "Types", "Types", "Types"})) {
    const qsizetype at = caption.indexOf(u'&');
    if (at < 0) continue;
    EXPECT_FALSE(letters.contains(caption[at + 1].toLower())) << caption.toStdString();
    letters.insert(caption[at + 1].toLower());
  }
  EXPECT_EQ(letters.size(), 5) << "five letters, then none are left";
}

TEST(TipDialog, ShippedTipsInTurn) {
  const QStringList tips = ReadTips(TipsFilePath({}));
  ASSERT_EQ(tips.size(), 12);
  TipDialog dialog(tips, 11, true);
  EXPECT_EQ(dialog.CurrentTip(), tips[11]);
  EXPECT_EQ(dialog.NextIndex(), 0);
  dialog.findChild<QPushButton*>("cmdNextTip")->click();
  EXPECT_EQ(dialog.CurrentTip(), tips[0]);
  EXPECT_EQ(dialog.findChild<QLabel*>("lblTipText")->text(), tips[0]);
  dialog.findChild<QCheckBox*>("chkLoadTipsAtStartup")->click();
  EXPECT_FALSE(dialog.ShowAtStartup());
  Shot(dialog, "tip_of_the_day");

  test::ScratchDir dir;
  test::WriteFile(dir.Path("tips.txt"), "# ours\nOne\n\n  Two  \n");
  EXPECT_EQ(ReadTips(TipsFilePath(dir.Path())), (QStringList{"One", "Two"}));
  TipDialog empty({}, 3, false);
  EXPECT_FALSE(empty.findChild<QPushButton*>("cmdNextTip")->isEnabled());
  EXPECT_FALSE(empty.findChild<QLabel*>("lblTipText")->text().isEmpty());
}

TEST(ErrorReport, LinesAndMail) {
  const ErrorReport report = MakeErrorReport(91, "Object variable not set", "docOrvanePlexwork", "FillTree", 120);
  EXPECT_EQ(report.title, "Error in FillTree");
  EXPECT_EQ(ErrorReportText(report),
            "Error Number: 91\nDescription: Object variable not set\nComponent: docOrvanePlexwork\n"
            "Procedure: FillTree\nLine Number: 120");
  EXPECT_EQ(ErrorReportMailLink(report, "  "), "");
  const QUrl link(ErrorReportMailLink(report, "help@example.org"));
  EXPECT_EQ(link.scheme(), "mailto");
  EXPECT_EQ(link.path(), "help@example.org");
  EXPECT_TRUE(link.query(QUrl::FullyDecoded).contains("Error Number: 91"));

  controls::ScriptedPrompts prompts;
  prompts.Queue("OK");
  std::vector<QUrl> opened;
  const auto opener = [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  ErrorReportDialog without(report, "", opener, prompts);
  EXPECT_TRUE(without.Text().contains("Line Number: 120"));
  without.SendButton()->click();
  ASSERT_EQ(prompts.Record().size(), 1u);
  EXPECT_TRUE(prompts.Record()[0].text.startsWith("No support mail address is set"));
  EXPECT_TRUE(opened.empty());
  ErrorReportDialog with(report, "help@example.org", opener, prompts);
  with.SendButton()->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme(), "mailto");
  Shot(with, "error_report");
}

TEST(AboutDialog, NamesTheProduct) {
  AboutDialog dialog;
  bool named = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) named |= label->text().contains("Orvane Plexwork+");
  EXPECT_TRUE(named);
  Shot(dialog, "about");
}

class OptionsDialogTest : public ::testing::Test {
 protected:
  OptionsDialogTest() : store_(dir_.Path()) {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    connect_ = std::make_unique<Connect>(vbe_, prompts_, store_);
    WindowHost host;
    host.make_main = [] { return new QLabel("main"); };
    connect_->SetWindowHost(host);
    QObject::connect(connect_.get(), &Connect::WindowCreated, connect_.get(), [this](ToolWindow window, QWidget*) {
      if (window != ToolWindow::Main) return;
      connect_->RegisterBrowser(BrowserCall::UpdateOptions, [this](BrowserArgs& args) {
        updates_.push_back({args.toolbar_position_changed, args.reset_source_safe});
        return QVariant();
      });
    });
    connect_->OnConnection();
  }
  ~OptionsDialogTest() override {
    connect_.reset();
    qunsetenv("PLEXWORK_HOME");
  }

  test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  SettingsStore store_;
  std::unique_ptr<Connect> connect_;
  std::vector<std::pair<bool, bool>> updates_;
};

TEST_F(OptionsDialogTest, EveryReadOptionHasItsBox) {
  OptionsDialog dialog(*connect_);
  for (const OptionInfo& info : OptionTable()) {
    const auto* box = dialog.findChild<QCheckBox*>("chkOptions" + QString::number(Index(info.option)));
    if (info.page == OptionPage::Hidden) {
      EXPECT_EQ(box, nullptr) << info.caption;
      continue;
    }
    ASSERT_NE(box, nullptr) << info.caption;
    QString shown = box->text();
    shown.remove(u'&');
    EXPECT_EQ(shown, info.caption);
    EXPECT_EQ(box->isChecked(), connect_->GetSettings().options[info.option]);
  }
  for (int i = 0; i < kPrintOptionCount; ++i) {
    EXPECT_NE(dialog.findChild<QCheckBox*>("chkPrinting" + QString::number(i)), nullptr) << i;
  }
  QStringList tabs;
  for (int i = 0; i < dialog.Tabs()->count(); ++i) tabs << dialog.Tabs()->tabText(i);
  EXPECT_TRUE(tabs.contains("Printing"));
  EXPECT_TRUE(tabs.contains("Reports"));

  // No two buttons of a page share a mnemonic.
  for (int i = 0; i < dialog.Tabs()->count(); ++i) {
    QSet<QChar> letters;
    for (QAbstractButton* button : dialog.Tabs()->widget(i)->findChildren<QAbstractButton*>()) {
      const qsizetype at = button->text().indexOf(u'&');
      if (at < 0) continue;
      const QChar letter = button->text()[at + 1].toLower();
      EXPECT_FALSE(letters.contains(letter)) << button->text().toStdString();
      letters.insert(letter);
    }
  }
}

// Where the screen allows, every tab is in sight; on a narrow one the dialog can be made narrower than its tabs, which
// then scroll instead of being cut off at the edge.
TEST_F(OptionsDialogTest, OpensWideEnoughForEveryTabAndCanBeNarrower) {
  OptionsDialog dialog(*connect_);
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  dialog.show();
  QCoreApplication::processEvents();
  const QTabBar* bar = tabs->tabBar();
  EXPECT_GE(bar->width(), bar->tabRect(bar->count() - 1).right()) << "the last tab is cut off";
  EXPECT_TRUE(tabs->usesScrollButtons());
  EXPECT_LT(dialog.minimumSizeHint().width(), bar->tabRect(bar->count() - 1).right());
}

TEST_F(OptionsDialogTest, ApplySavesAndRefreshesOnlyWhenTheTreeChanged) {
  OptionsDialog dialog(*connect_);
  EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
  const bool sorted = connect_->GetSettings().options[Option::SortAlphabetically];
  dialog.OptionBox(Option::SortAlphabetically)->click();
  EXPECT_TRUE(connect_->options_refresh_needed);
  EXPECT_EQ(connect_->GetSettings().options[Option::SortAlphabetically], sorted) << "nothing changes before Apply";
  QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(connect_->GetSettings().options[Option::SortAlphabetically], !sorted);
  EXPECT_FALSE(connect_->options_refresh_needed);
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_EQ(updates_[0], std::make_pair(false, false));
  EXPECT_EQ(store_.Read("Settings", "Options"), connect_->GetSettings().options.ToString());

  // A setting that the tree does not show is saved without a refresh.
  dialog.PrintBox(PrintOption::PrintTaggedOnly)->click();
  QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(updates_.size(), 1u);
  EXPECT_EQ(connect_->GetSettings().print_options[PrintOption::PrintTaggedOnly],
            dialog.PrintBox(PrintOption::PrintTaggedOnly)->isChecked());
}

TEST_F(OptionsDialogTest, ReportsToolbarPositionAndSourceControlChanges) {
  OptionsDialog dialog(*connect_);
  dialog.show();
  dialog.findChild<QRadioButton*>("optToolbarPos1")->click();
  dialog.OptionBox(Option::EnableSourceSafeAwareness)->click();
  EXPECT_TRUE(dialog.toolbar_position_changed);
  EXPECT_TRUE(dialog.reset_source_safe);
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_EQ(updates_[0], std::make_pair(true, true));
  EXPECT_EQ(connect_->GetSettings().toolbar.position, ToolbarEdge::Top);
}

TEST_F(OptionsDialogTest, CancelAndEscapeChangeNothing) {
  const Settings before = connect_->GetSettings();
  {
    OptionsDialog dialog(*connect_);
    dialog.OptionBox(Option::Projects)->click();
    dialog.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_FALSE(connect_->options_refresh_needed);
  {
    OptionsDialog dialog(*connect_);
    dialog.show();
    dialog.OptionBox(Option::Windows)->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_EQ(connect_->GetSettings(), before);
  EXPECT_TRUE(updates_.empty());
  EXPECT_FALSE(connect_->options_refresh_needed);
}

TEST_F(OptionsDialogTest, APageTitledAsOneOfTheDialogsOwnJoinsIt) {
  OptionsPages pages;
  pages.Add({"Reports", [](OptionsDialog&) { return new QPushButton("Statistics"); }});
  OptionsDialog dialog(*connect_, pages);
  int reports = 0;
  for (int i = 0; i < dialog.Tabs()->count(); ++i) reports += dialog.Tabs()->tabText(i) == "Reports" ? 1 : 0;
  EXPECT_EQ(reports, 1);
  QPushButton* added = nullptr;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text().remove('&') == "Statistics") added = button;
  }
  ASSERT_TRUE(added);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("optReport0")->window() == added->window());
  EXPECT_EQ(added->parentWidget(), dialog.findChild<QRadioButton*>("optReport0")->parentWidget()->parentWidget());
}

TEST_F(OptionsDialogTest, NamedSettingsAndAddedPages) {
  OptionsPages pages;
  pages.Add({"Extra", [](OptionsDialog& dialog) {
               auto* box = new QCheckBox("Extra thing");
               QObject::connect(box, &QCheckBox::toggled, &dialog, [&dialog](bool on) {
                 dialog.Working().task_view = on ? 3 : 0;
                 dialog.MarkChanged();
               });
               return box;
             }});
  OptionsDialog dialog(*connect_, pages);
  ASSERT_EQ(dialog.Tabs()->tabText(dialog.Tabs()->count() - 1), "Extra");
  dialog.findChild<QCheckBox*>("chkShowTips")->click();
  dialog.findChild<QRadioButton*>("optReport0")->click();
  QTest::keyClicks(dialog.findChild<QLineEdit*>("txtProgrammersName"), "Ada");
  qobject_cast<QCheckBox*>(dialog.Tabs()->widget(dialog.Tabs()->count() - 1))->click();
  for (int i = 0; i < dialog.Tabs()->count(); ++i) {
    dialog.Tabs()->setCurrentIndex(i);
    Shot(dialog, "options_" + QString::number(i));
  }
  dialog.findChild<QPushButton*>("cmdOK")->click();
  const Settings& s = connect_->GetSettings();
  EXPECT_FALSE(s.show_tips);
  EXPECT_EQ(s.report_depth, 0);
  EXPECT_EQ(s.programmers_name, "Ada");
  EXPECT_EQ(s.task_view, 3);
  EXPECT_EQ(store_.Read("Settings", "ProgrammersName"), "Ada");
}

}  // namespace
}  // namespace core
