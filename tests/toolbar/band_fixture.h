#pragma once
// A band around a list that stands in for the tree, in a window of its own, with the settings it keeps its layout in
// and scripted answers; and drags carried through the platform's drag loop by real mouse events.

#include <QApplication>
#include <QDrag>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

#include "core/settings.h"
#include "platform/controls/prompts.h"
#include "toolbar/tool_band.h"

namespace toolbar::test {

/// Texts and toggles of a few tools, as the tool table gives them.
inline ToolInfo FakeTool(ToolId id) {
  ToolInfo info;
  if (!IsBandTool(id)) return info;
  info.id = id;
  info.caption = QStringLiteral("Tool %1").arg(id);
  info.description = QStringLiteral("Does what tool %1 does").arg(id);
  if ((id >= 16 && id <= 19) || id == 30) info.is_toggle = true;
  if (id == 29) info = {id, "Jump To Control", "Toggles", true, 62};
  if (id == 58) info = {id, "IntelliSync", "Toggles", true, 65};
  if (id == 105) info = {id, "Print Tagged Only", "Toggles", true, kLinkedPrintTaggedOnly};
  if (id == 20) info.linked_option = 27;
  return info;
}

class BandFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_.options.Set(core::Option::DisplayToolbar, true);
    settings_.options.Set(core::Option::AutoHideToolbar, false);
    Open();
  }

  /// (Re)creates the band from the settings, as a start of the program does.
  void Open(QSize size = QSize(420, 320)) {
    band_.reset();
    band_ = std::make_unique<ToolBand>(settings_, prompts_, &FakeTool);
    tree_ = new QListWidget;
    for (int i = 0; i < 20; ++i) tree_->addItem(QStringLiteral("node %1").arg(i));
    band_->SetCentralWidget(tree_, tree_->viewport());
    band_->SetRunTool([this](ToolId tool) { ran_.push_back(tool); });
    band_->resize(size);
    band_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(band_.get()));
  }

  controls::SoftButton* Button(ToolId tool) const { return band_->FindToolButton(tool); }
  QPoint CentreOf(ToolId tool) const { return Button(tool)->geometry().center(); }

  /// Presses at a point of `source`, moves far enough to start a drag, and lets the drag loop carry the mouse to a
  /// point of `target`, where it is let go. The drop is made from inside the loop once it runs (a drag lives as a
  /// child of the widget it started from): made any sooner, a loaded machine lets the release arrive first.
  static void Drag(QWidget* widget, QPoint from, QWidget* target, QPoint to) {
    QPointer<QWidget> source(widget);
    const auto drop = [target, to] {
      QTest::mouseMove(target, to - QPoint(2, 0));
      QTest::mouseMove(target, to);
      QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    };
    // A drag of an earlier step may not be deleted yet: only a drag that this one starts counts.
    const QList<QPointer<QDrag>> earlier = Drags();
    // The drag's own event loop is one deeper than the test's; a drag object alone may not have started its loop.
    const int level = QThread::currentThread()->loopLevel();
    QPointer<QTimer> poll = new QTimer(target);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, target, [poll, drop, earlier, level] {
      // The timer runs inside the drag loop once it has started; until then it waits, however long that takes.
      if (QThread::currentThread()->loopLevel() <= level || !DragStartedSince(earlier)) return;
      poll->stop();
      poll->deleteLater();
      drop();
    });
    poll->start();
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    // A list view arms its drag on the first move and starts it on the next; a soft button starts on the first.
    // The drag loop runs inside the move that starts it, and the button may be gone once it is over.
    QTest::mouseMove(source, from + QPoint(3, 3));
    if (source && QTestPrivate::qtestMouseButtons != Qt::NoButton) QTest::mouseMove(source, from + QPoint(14, 14));
    QCoreApplication::processEvents();
    // No drag started (the press was refused): the mouse is let go where it would have been dropped.
    if (poll && poll->isActive()) {
      poll->stop();
      poll->deleteLater();
      drop();
    }
  }
  static QList<QPointer<QDrag>> Drags() {
    QList<QPointer<QDrag>> drags;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      for (QDrag* drag : window->findChildren<QDrag*>()) drags << drag;
    }
    return drags;
  }
  static bool DragStartedSince(const QList<QPointer<QDrag>>& earlier) {
    for (const QPointer<QDrag>& drag : Drags()) {
      if (!earlier.contains(drag)) return true;
    }
    return false;
  }

  core::Settings settings_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<ToolBand> band_;
  QListWidget* tree_ = nullptr;
  std::vector<ToolId> ran_;
};

}  // namespace toolbar::test
