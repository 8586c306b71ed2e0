#include <gtest/gtest.h>

#include <QDir>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "host/code_editor.h"
#include "host/designer_view.h"
#include "host/document_area.h"
#include "host/helpers.h"
#include "host/main_window.h"
#include "host/project_explorer.h"
#include "host/properties_view.h"
#include "host/session.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"

namespace {

/// Saves a picture of the window when PLEXWORK_SHOTS names a folder, for a person to look at.
void Shot(QWidget& window, const char* name) {
  const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window.grab().save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")));
}

TEST(DesignerLayout, PlacesControlsFromTheirTwipsInsideTheirContainers) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath(QString()));
  ide::Vbe vbe;
  vbe.Open(folder + QStringLiteral("/till/Till.vbp"));
  ide::Designer* sale = vbe.ProjectNamed("Till").ComponentNamed("frmSale").GetDesigner();
  const host::DesignerLayout layout = host::LayoutDesigner(*sale);
  const auto item_of = [&](const QString& name, std::optional<int> index = {}) -> const host::DesignerItem& {
    const ide::Control* control = sale->FindControl(name, index);
    const auto found = std::find_if(layout.items.begin(), layout.items.end(),
                                    [&](const host::DesignerItem& item) { return item.control == control; });
    EXPECT_NE(found, layout.items.end()) << name.toStdString();
    return *found;
  };
  const host::DesignerItem& keypad = item_of("fraKeypad");
  EXPECT_EQ(keypad.rect.topLeft(), QPoint(120 / 15, 120 / 15));
  EXPECT_EQ(keypad.depth, 0);
  const ide::Control* digit = sale->FindControl("cmdDigit", 0);
  ASSERT_NE(digit, nullptr);
  const host::DesignerItem& button = item_of("cmdDigit", 0);
  const int left = digit->FindProperty("Left")->value.toInt() / 15;
  const int top = digit->FindProperty("Top")->value.toInt() / 15;
  EXPECT_EQ(button.rect.topLeft(), keypad.rect.topLeft() + QPoint(left, top));  // inside its frame
  EXPECT_EQ(button.depth, 1);
  EXPECT_EQ(button.caption, digit->FindProperty("Caption")->value);
  // A click on the button picks it, not the frame under it.
  EXPECT_EQ(host::ItemAt(layout, button.rect.center())->control, digit);
  EXPECT_EQ(host::ItemAt(layout, QPoint(-5, -5)), nullptr);

  const host::DesignerLayout main =
      host::LayoutDesigner(*vbe.ProjectNamed("Till").ComponentNamed("frmMain").GetDesigner());
  EXPECT_FALSE(main.menus.isEmpty());  // the menu bar preview
}

/// Points $PLEXWORK_HOME at a folder while it lives, so that a session keeps its settings there.
class HomeAt {
 public:
  explicit HomeAt(const QString& folder) : before_(qgetenv("PLEXWORK_HOME")) {
    qputenv("PLEXWORK_HOME", folder.toLocal8Bit());
  }
  ~HomeAt() {
    if (before_.isEmpty()) {
      qunsetenv("PLEXWORK_HOME");
    } else {
      qputenv("PLEXWORK_HOME", before_);
    }
  }

 private:
  QByteArray before_;
};

/// The whole window as the program makes it, driven by mouse and keys as a user would: open the sample, open a
/// form and its code, type, undo, save, close with unsaved changes.
TEST(Window, OpenEditUndoSaveAndCloseAsAUserWould) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath(QString()));
  const HomeAt home(scratch.Path("home"));
  auto owned_prompts = std::make_unique<test::StrictPrompts>();
  test::StrictPrompts& prompts = *owned_prompts;
  host::Session session(std::move(owned_prompts));
  ide::Vbe& vbe = session.Vbe();
  host::MainWindow& window = session.Window();
  session.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(session.Open(folder + QStringLiteral("/Shop.vbg")));
  QCoreApplication::processEvents();
  Shot(window, "1-opened");

  // Double click on frmSale in the explorer opens its designer.
  ide::Component& sale = vbe.ProjectNamed("Till").ComponentNamed("frmSale");
  host::ProjectExplorer* explorer = window.Explorer();
  QTreeWidgetItem* item = explorer->ItemOf(&sale);
  ASSERT_NE(item, nullptr);
  explorer->scrollToItem(item);
  const QPoint at = explorer->visualItemRect(item).center();
  QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(explorer->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  host::DesignerView* designer = window.Documents()->DesignerOf(&sale);
  ASSERT_NE(designer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(designer));
  // The model's windows know their real size and place, the designer's as the user moves it.
  QMdiSubWindow* sub = window.Documents()->SubWindowOf(sale.DesignerWindow());
  ASSERT_NE(sub, nullptr);
  sub->setGeometry(QRect(12, 34, 456, 321));
  QCoreApplication::processEvents();
  EXPECT_EQ(sale.DesignerWindow()->Geometry(), QRect(12, 34, 456, 321));
  const ide::Window* properties_window = vbe.IdeWindow(ide::WindowType::PropertyWindow);
  ASSERT_NE(properties_window, nullptr);
  EXPECT_GT(properties_window->Geometry().width(), 0);

  // A click on a control selects it and the Properties window shows it.
  ide::Control* digit = sale.GetDesigner()->FindControl("cmdDigit", 0);
  const auto found = std::find_if(designer->Layout().items.begin(), designer->Layout().items.end(),
                                  [&](const host::DesignerItem& i) { return i.control == digit; });
  ASSERT_NE(found, designer->Layout().items.end());
  QTest::mouseClick(designer, Qt::LeftButton, {}, designer->ItemRect(*found).center());
  EXPECT_EQ(sale.GetDesigner()->SelectedControls(), std::vector<ide::Control*>{digit});
  QCoreApplication::processEvents();
  EXPECT_NE(window.Properties()->Table()->findItems(QStringLiteral("cmdDigit"), Qt::MatchExactly).size(), 0);
  // A box whose file stores no Text line is empty there too, as in the tree; its font is not typed into.
  sale.GetDesigner()->Select(sale.GetDesigner()->FindControl("txtSku"));
  QCoreApplication::processEvents();
  QTableWidget* table = window.Properties()->Table();
  const auto row_of = [table](const QString& name) {
    const QList<QTableWidgetItem*> cells = table->findItems(name, Qt::MatchExactly);
    for (QTableWidgetItem* cell : cells) {
      if (cell->column() == 0) return cell->row();
    }
    return -1;
  };
  ASSERT_GE(row_of(QStringLiteral("Text")), 0);
  EXPECT_EQ(table->item(row_of(QStringLiteral("Text")), 1)->text(), QString());
  ASSERT_GE(row_of(QStringLiteral("Font")), 0);
  EXPECT_FALSE(table->item(row_of(QStringLiteral("Font")), 1)->flags() & Qt::ItemIsEditable);
  sale.GetDesigner()->Select(digit);
  QCoreApplication::processEvents();
  Shot(window, "2-designer");

  // F7 opens its code; the user types at the top, takes back a word and puts it back, and saves with Ctrl+S.
  QTest::keyClick(designer, Qt::Key_F7);
  QCoreApplication::processEvents();
  host::CodeEditor* editor = window.Documents()->EditorOf(&sale);
  ASSERT_NE(editor, nullptr);
  ide::CodeModule* code = sale.GetCodeModule();
  const QString first_line = code->Line(1);
  QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClicks(editor, "' till!");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);  // takes back the line break
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);  // and the word "till!"
  EXPECT_EQ(code->Line(1), QStringLiteral("' ") + first_line);
  QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);  // Redo puts the word back
  EXPECT_EQ(code->Line(1), QStringLiteral("' till!") + first_line);
  Shot(window, "3-code");
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(window.Commands().HasUnsavedWork());
  EXPECT_TRUE(test::ReadFile(sale.FileName()).contains(QByteArray(QByteArray("' till!") + first_line.toUtf8())));

  // More typing, then closing: the question comes; Cancel keeps the window, No closes without saving.
  QTest::keyClicks(editor, " unsaved");
  prompts.Queue("Cancel");
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  prompts.Queue("No");
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(test::ReadFile(folder + QStringLiteral("/till/frmSale.frm")).contains("unsaved"));
  EXPECT_EQ(prompts.Pending(), 0);
  // The places are remembered, in the session's home, as the window closed.
  EXPECT_TRUE(QSettings(scratch.Path("home/plexwork.ini"), QSettings::IniFormat).contains("window/state"));
}

// However small the code area, or large the text, a code window opens inside it with its title bar and buttons.
TEST(Window, ACodeWindowOpensInsideASmallArea) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath(QString()));
  const HomeAt home(scratch.Path("home"));
  host::Session session(std::make_unique<test::StrictPrompts>());
  ide::Vbe& vbe = session.Vbe();
  host::MainWindow& window = session.Window();
  session.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(session.Open(folder + QStringLiteral("/Shop.vbg")));
  host::DocumentArea* area = window.Documents();
  area->setMinimumSize(0, 0);
  area->setFixedSize(240, 160);
  QCoreApplication::processEvents();
  ide::Component& sale = vbe.ProjectNamed("Till").ComponentNamed("frmSale");
  vbe.CodePaneOf(sale.GetCodeModule())->Show();
  QCoreApplication::processEvents();
  ASSERT_NE(area->EditorOf(&sale), nullptr);
  const QMdiSubWindow* sub = area->currentSubWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
      << sub->geometry().width() << "x" << sub->geometry().height() << " in " << area->viewport()->width() << "x"
      << area->viewport()->height();
}

}  // namespace
