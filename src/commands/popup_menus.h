#pragma once
/// The main window's popup menus as widgets, made once from the menu tables: every item an action addressed by its
/// menu and index. A node's plan is applied before its popup shows; a picked item is handed to the owner.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "commands/menu_tables.h"
#include "commands/popup_rules.h"

namespace commands {

class PopupMenus : public QObject {
  Q_OBJECT
 public:
  explicit PopupMenus(QObject* parent = nullptr);
  ~PopupMenus() override;

  /// The menu's widget; sub-menus are the menus of their items.
  QMenu* Widget(Menu menu) const;
  /// The item's action; null when the menu has no item there.
  QAction* Action(Menu menu, int index) const;
  /// Sets what a node wants of an item. Whether an item is enabled in the end also asks whether it can run.
  void Apply(const ItemState& state);
  void Apply(const PopupPlan& plan);
  /// Tells whether an item's tool or routine can run in this build; items that cannot stay greyed.
  void SetRunnable(std::function<bool(const MenuEntry&)> runnable) { runnable_ = std::move(runnable); }
  /// Greys or enables every item by what its node wanted and whether it can run.
  void RefreshEnabled();

  /// Picks an item by a path of captions from `menu`, each text the beginning of a visible item's caption with `&`
  /// ignored; an empty text picks the first. The error names the step that could not be taken; empty when picked.
  QString Pick(Menu menu, const QString& path);

  /// The captions of a menu's visible items, separators as "-", as a user reads them.
  QStringList VisibleCaptions(Menu menu) const;

 Q_SIGNALS:
  void Picked(commands::Menu menu, int index);

 private:
  QMenu* Build(Menu menu, QWidget* parent);

  std::map<Menu, QPointer<QMenu>> menus_;
  std::map<std::pair<Menu, int>, QPointer<QAction>> actions_;
  std::vector<std::unique_ptr<QMenu>> owned_;
  std::function<bool(const MenuEntry&)> runnable_;
};

}  // namespace commands
