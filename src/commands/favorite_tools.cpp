// The favourites and views tools: a project's favourites added, cleared, deleted, read again, loaded and saved; the
// Views menus and the saved views; the menus of favourite and recent snippets.

#include "commands/commands.h"
#include "commands/favorites_branch.h"
#include "commands/saved_views.h"
#include "core/connect.h"
#include "platform/controls/prompts.h"

namespace commands {

using core::Tool;

void Commands::ConnectFavoriteTools(OwnerRows& rows) {
  rows.Connect(Tool::AddToFavorites, [this](const ToolCall& call) { favorites_->Add(call.node); });
  rows.Connect(Tool::ClearFavorites, [this](const ToolCall& call) { favorites_->Clear(call.node); });
  rows.Connect(Tool::DeleteFavorite, [this](const ToolCall& call) { favorites_->Delete(call.node); });
  rows.Connect(Tool::RefreshFavorites, [this](const ToolCall& call) { favorites_->Refresh(call.node); });
  rows.Connect(Tool::LoadFavorites, [this](const ToolCall& call) { favorites_->LoadFrom(call.node); });
  rows.Connect(Tool::SaveFavoritesAs, [this](const ToolCall& call) { favorites_->SaveAs(call.node); });
  rows.Connect(Tool::InsertFavorites, [this](const ToolCall&) {
    FillCodeMenus();
    ShowMenuAt(Menu::FavoriteSnips);
  });
  rows.Connect(Tool::InsertRecent, [this](const ToolCall&) {
    FillCodeMenus();
    ShowMenuAt(Menu::RecentSnips);
  });
}

void Commands::ConnectViewTools(OwnerRows& rows) {
  rows.Connect(Tool::Views, [this](const ToolCall&) {
    FillViewMenu();
    ShowMenuAt(Menu::Views);
  });
  rows.Connect(Tool::AddNewView, [this](const ToolCall&) { ViewsAddToFav(); });
  rows.Connect(Tool::FavoriteViews, [this](const ToolCall&) {
    FillViewMenu();
    ShowMenuAt(Menu::ViewFavorites);
  });
  actions_[MenuAction::DeleteView] = [this](const MenuEntry&, const controls::NodeHandle&) {
    DeleteViewsDialog dialog(connect_.GetSettings().saved_views, window_);
    dialog.exec();
  };
}

void Commands::FillViewMenu() {
  core::Settings& settings = connect_.GetSettings();
  settings.saved_views = PackViews(settings.saved_views);
  const int used = UsedViews(settings.saved_views);
  for (int slot = 0; slot < core::kSavedViewCount; ++slot) {
    if (slot < used) {
      menus_->Apply(ItemState{Menu::ViewFavorites, slot, true, true,
                              u'&' + QString::number(slot) + u' ' + settings.saved_views[std::size_t(slot)].name});
    } else {
      menus_->Apply(ItemState{Menu::ViewFavorites, slot, false, {}, {}});
    }
  }
  if (used == 0)
    menus_->Apply(
        ItemState{Menu::ViewFavorites, view_favorites_item::kFirstSlot, true, false, QStringLiteral("[Empty]")});
  menus_->Apply(ItemState{Menu::ViewFavorites, view_favorites_item::kDeleteView, {}, used > 0, {}});
  menus_->RefreshEnabled();
}

void Commands::ViewsAddToFav() {
  const QString name = GetInput(connect_.GetPrompts(), InputMode::ViewName);
  if (name.isEmpty()) return;
  core::Settings& settings = connect_.GetSettings();
  int slot = -1;
  if (view_saver_) {
    slot = view_saver_();
    if (slot >= 0 && slot < core::kSavedViewCount) settings.saved_views[std::size_t(slot)].name = name;
  } else {
    // The view of the options in use: one digit an option.
    slot = SaveView(settings.saved_views, name, settings.options.ToString());
  }
  if (slot < 0) {
    connect_.GetPrompts().Tell(QStringLiteral("Your View Favorites are full"), controls::Icon::Information,
                               QStringLiteral("Add View To Favorites"));
  }
}

}  // namespace commands
