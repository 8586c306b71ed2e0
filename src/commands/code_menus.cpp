// The code window's bar and the snippet menus: the bar's entries built, shown and hidden by option 51, the commands
// that other parts lend it, and the favourite and recent snippets as both the menus and the bar list them.

#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "core/connect.h"
#include "tree/main_tree.h"

namespace commands {

using core::Tool;

void Commands::MakeCodeBar() {
  CodeWindowBar::Hooks hooks;
  hooks.run_tool = [this](int tool) { dispatcher_.RunTool(tool, kFromCodeWindow, SelectedNode()); };
  hooks.tool_enabled = [this](int tool) { return dispatcher_.IsEnabled(static_cast<Tool>(tool)); };
  hooks.run = [this](BarCommand command, int slot) {
    if (command == BarCommand::FavoriteSnip || command == BarCommand::RecentSnip) {
      InsertSnip(command == BarCommand::FavoriteSnip, slot);
    } else if (const auto found = bar_commands_.find(command); found != bar_commands_.end()) {
      found->second();
    }
  };
  hooks.enabled = [this](BarCommand command) {
    if (command == BarCommand::FavoriteSnip || command == BarCommand::RecentSnip) return bool(snip_inserter_);
    return bar_commands_.contains(command);
  };
  code_bar_ = std::make_unique<CodeWindowBar>(connect_.Vbe(), std::move(hooks));
}

void Commands::ApplyCodeWindowMenus() {
  code_bar_->Apply(connect_.GetSettings().options[core::Option::UseCodeWindowMenus], connect_.layout_suspended);
  connect_.code_window_bar_built = code_bar_->Built();
  FillCodeMenus();
}

void Commands::Terminate() {
  if (code_bar_->Built()) code_bar_->SetCodeWindowBar(false);
}

void Commands::ConnectBarCommand(BarCommand command, std::function<void()> handler) {
  if (handler) {
    bar_commands_[command] = std::move(handler);
  } else {
    bar_commands_.erase(command);
  }
  code_bar_->Refresh([this](BarCommand kind, int slot) {
    const core::Settings& settings = connect_.GetSettings();
    const auto& snips = kind == BarCommand::FavoriteSnip ? settings.favorite_snips : settings.recent_snips;
    return SnipCaption(slot, snips[std::size_t(slot)]);
  });
}

void Commands::SetSnipInserter(std::function<void(const core::SnipRef&)> inserter) {
  snip_inserter_ = std::move(inserter);
  if (snip_inserter_) {
    actions_[MenuAction::InsertFavoriteSnip] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
      InsertSnip(true, entry.param);
    };
    actions_[MenuAction::InsertRecentSnip] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
      InsertSnip(false, entry.param);
    };
  } else {
    actions_.erase(MenuAction::InsertFavoriteSnip);
    actions_.erase(MenuAction::InsertRecentSnip);
  }
  FillCodeMenus();
}

void Commands::InsertSnip(bool favorite, int slot) {
  if (slot < 0 || slot >= core::kSnipSlotCount || !snip_inserter_) return;
  const core::Settings& settings = connect_.GetSettings();
  const core::SnipRef snip = (favorite ? settings.favorite_snips : settings.recent_snips)[std::size_t(slot)];
  if (snip.id != 0) snip_inserter_(snip);
}

void Commands::FillCodeMenus() {
  core::Settings& settings = connect_.GetSettings();
  settings.favorite_snips = SortedFavorites(settings.favorite_snips);
  for (const auto& [menu, snips] : {std::pair{Menu::FavoriteSnips, &settings.favorite_snips},
                                    std::pair{Menu::RecentSnips, &settings.recent_snips}}) {
    int used = 0;
    for (int slot = 0; slot < core::kSnipSlotCount; ++slot) {
      const QString caption = SnipCaption(slot, (*snips)[std::size_t(slot)]);
      if (!caption.isEmpty()) {
        ++used;
        menus_->Apply(ItemState{menu, slot, true, true, caption});
      } else if (slot > 0) {
        menus_->Apply(ItemState{menu, slot, false, {}, {}});
      }
    }
    if (used == 0) menus_->Apply(ItemState{menu, 0, true, false, QStringLiteral("[Empty]")});
  }
  code_bar_->Refresh([&settings](BarCommand kind, int slot) {
    const auto& snips = kind == BarCommand::FavoriteSnip ? settings.favorite_snips : settings.recent_snips;
    QString caption = SnipCaption(slot, snips[std::size_t(slot)]);
    // The first entry says when a list is empty, as the menus do.
    if (caption.isEmpty() && slot == 0 &&
        std::all_of(snips.begin(), snips.end(), [](const core::SnipRef& s) { return s.id == 0; })) {
      caption = QStringLiteral("[Empty]");
    }
    return caption;
  });
  menus_->RefreshEnabled();
}

}  // namespace commands
