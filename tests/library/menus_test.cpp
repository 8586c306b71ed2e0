#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "library/window/library_actions.h"
#include "library/window/library_menus.h"
#include "platform/controls/soft_button.h"

namespace library {
namespace {

using C = LibraryCommand;
using K = LibraryNodeKind;

/// The commands a mask enables, from the table of positions.
std::vector<C> EnabledCommands(const QString& mask, bool all_on = false) {
  std::vector<C> commands;
  const auto enabled = EnabledPositions(mask, all_on);
  for (std::size_t p = 0; p < enabled.size(); ++p) {
    if (enabled[p] && MaskPositions()[p].command != C::None) commands.push_back(MaskPositions()[p].command);
  }
  return commands;
}

bool Enables(K kind, C command) {
  const std::vector<C> commands = EnabledCommands(MaskOfKind(kind));
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

TEST(LibraryMask, EmptyMaskIsAllOrNothingAndAnyCharacterButZeroEnables) {
  EXPECT_TRUE(EnabledCommands({}).empty());
  EXPECT_EQ(EnabledCommands({}, true).size(), std::size_t(kMaskLength - 1));  // position 9 is a separator
  EXPECT_EQ(EnabledCommands(QStringLiteral("2x")), (std::vector<C>{C::ChangeDatabase, C::AddNewLibrary}));
  // A short mask leaves the positions it does not reach off.
  EXPECT_EQ(EnabledCommands(QStringLiteral("0001")), std::vector<C>{C::Exit});
}

TEST(LibraryMask, EachKindEnablesItsCommands) {
  const struct {
    K kind;
    std::vector<C> on;
    std::vector<C> off;
  } cases[] = {
      {K::PackageSnip, {C::DeleteSnip, C::EditSnip, C::SaveSnip}, {C::InsertSnip, C::ChangeCategory}},
      {K::Snip, {C::InsertSnip, C::AddToFavorites, C::AddToPackage, C::ChangeCategory}, {C::AddNewSnip}},
      {K::Library, {C::DeleteLibrary, C::AddNewCategory}, {C::DeleteCategory, C::InsertSnip}},
      {K::Category, {C::DeleteCategory, C::AddNewSnip}, {C::InsertSnip, C::DeleteLibrary}},
      {K::Package, {C::InsertPackage, C::DeletePackage}, {C::DeleteSnip}},
      {K::Handler, {C::InsertHandler, C::DeleteHandler, C::SaveHandler, C::SetDefaultHandler}, {C::SaveHeader}},
      {K::Header, {C::InsertHeader, C::DeleteHeader, C::SaveHeader, C::SetDefaultHeader}, {C::SaveHandler}},
      {K::VariableValue2, {C::DeleteVariable}, {C::DeleteSnip}},
      {K::VariableTag, {}, {C::ChangeDatabase, C::Exit}},
      {K::SnipDescription, {}, {C::ChangeDatabase}},
  };
  for (const auto& c : cases) {
    for (C command : c.on) EXPECT_TRUE(Enables(c.kind, command)) << int(c.kind) << " " << int(command);
    for (C command : c.off) EXPECT_FALSE(Enables(c.kind, command)) << int(c.kind) << " " << int(command);
  }
  EXPECT_EQ(EnabledCommands(MaskOfKind(K::OtherRoot)),
            (std::vector<C>{C::ChangeDatabase, C::AddNewPackage, C::AddVariable, C::CompactAndRepair}));
  // Every kind with commands of its own offers the ones that need no selection.
  for (K kind : {K::PackageSnip, K::Snip, K::Library, K::Category, K::SnipType, K::Package, K::Handler, K::Header,
                 K::Variable, K::LibrariesRoot, K::VariablesRoot}) {
    for (C command : {C::ChangeDatabase, C::AddNewLibrary, C::Exit, C::AddFromFile, C::AddNewHandler, C::AddNewHeader,
                      C::AddNewPackage, C::AddVariable, C::CompactAndRepair}) {
      EXPECT_TRUE(Enables(kind, command)) << int(kind) << " " << int(command);
    }
  }
}

TEST(LibraryActions, ACommandIsOfferedOnlyWhenBuiltAndAllowedByTheMask) {
  QWidget window;
  LibraryActions actions(&window);
  auto* delete_button = new controls::SoftButton(&window);
  auto* find_button = new controls::SoftButton(&window);
  actions.AddButton(delete_button, C::DeleteLibrary);
  actions.AddButton(find_button, C::Find);
  int deleted = 0;
  actions.SetHandler(C::DeleteLibrary, [&](int) { ++deleted; });

  // Nothing is selected yet: the masked commands are off, and so are the commands nobody runs.
  EXPECT_FALSE(actions.IsEnabled(C::DeleteLibrary));
  EXPECT_FALSE(delete_button->isEnabled());
  EXPECT_FALSE(find_button->isEnabled());
  actions.Run(C::DeleteLibrary);
  EXPECT_EQ(deleted, 0);

  actions.ApplyMask(MaskOfKind(K::Library), false);
  EXPECT_TRUE(actions.IsEnabled(C::DeleteLibrary));
  EXPECT_TRUE(delete_button->isEnabled());
  EXPECT_TRUE(actions.MainAction(C::DeleteLibrary)->isEnabled());
  delete_button->click();
  actions.MainAction(C::DeleteLibrary)->trigger();
  EXPECT_EQ(deleted, 2);
  // Allowed by the mask but not built: still off.
  EXPECT_FALSE(actions.IsEnabled(C::AddNewCategory));

  actions.ApplyMask(MaskOfKind(K::Category), false);
  EXPECT_FALSE(delete_button->isEnabled());
  // The popups are chosen by kind already: their items follow only whether the command is built.
  const auto popup_items = actions.PopupMenu(LibraryPopup::Library)->actions();
  EXPECT_TRUE(popup_items.at(1)->isEnabled());   // "&Delete Library"
  EXPECT_FALSE(popup_items.at(0)->isEnabled());  // "&Add New Library...", not built here
  // and an item that is offered runs, whatever the mask of the selected node says.
  popup_items.at(1)->trigger();
  EXPECT_EQ(deleted, 3);
}

TEST(LibraryActions, FiltersToggleOnlyTheirOwnKind) {
  QWidget window;
  LibraryActions actions(&window);
  std::array<bool, 9> flags{true, true, true, true, true, true, true, true, true};
  actions.SetHandler(C::Filter, [&](int kind) {
    flags[std::size_t(kind)] = !flags[std::size_t(kind)];
    actions.SetChecked(C::Filter, flags[std::size_t(kind)], kind);
  });
  actions.MainAction(C::Filter, 2)->trigger();
  EXPECT_EQ(flags, (std::array<bool, 9>{true, true, false, true, true, true, true, true, true}));
  EXPECT_FALSE(actions.IsChecked(C::Filter, 2));
  // The last code kind has no item.
  EXPECT_EQ(actions.MainAction(C::Filter, 8), nullptr);
}

}  // namespace
}  // namespace library
