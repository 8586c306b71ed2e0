#include "library/window/library_menus.h"

namespace library {
namespace {

using C = LibraryCommand;

constexpr ToolButtonSpec kToolButtons[] = {
    {"Add New Library...", "Add a new library to the code library", "folder-new", C::AddNewLibrary, true},
    {"Delete Library", "Delete the current library", "edit-delete", C::DeleteLibrary, false},
    {"Add New Category...", "Add a new category to the current library", "list-add", C::AddNewCategory, true},
    {"Delete Category", "Delete the current category", "list-remove", C::DeleteCategory, false},
    {"Create From File...", "Create Categories in the Selected Library from a file based upon your filter settings",
     "document-import", C::CreateCategoryFromFile, false},
    {"Add New Snipped...", "Add a new snipped to the current category", "document-new", C::AddNewSnip, true},
    {"Delete Snipped", "Delete the current snipped from the code library", "edit-delete-remove", C::DeleteSnip, false},
    {"Edit Snipped...", "Edit the current snipped's code library properties", "document-edit", C::EditSnip, false},
    {"Save Snipped", "Save the current snipped to the code library", "document-save", C::SaveSnip, false},
    {"Add From File...", "Add new snippeds from a file based upon your options settings", "document-open",
     C::AddFromFile, false},
    {"Insert Snipped", "Insert the current snipped into the current code module", "insert-text", C::InsertSnip, true},
    {"Insert Package", "Insert the current package into the current code module", "package", C::InsertPackage, false},
    {"Add New Package", "Add a new package", "archive-insert", C::AddNewPackage, true},
    {"Add Handler", "Add a new Handler to the Code Library", "dialog-error-symbolic", C::AddNewHandler, false},
    {"Add Header", "Add a new header to the Code Library", "view-list-text", C::AddNewHeader, false},
    {"Find", "Find Items in the database", "edit-find", C::Find, true},
    {"Menus...", "Display the Code Library's Menus", "application-menu", C::ShowMainMenu, true},
};

constexpr MenuItem kFileMenu[] = {
    {"&Change Database...", C::ChangeDatabase, nullptr, 170},
    {"&Import Database...", C::ImportDatabase, nullptr, 171},
    {"C&ompact and Repair", C::CompactAndRepair, nullptr, 172},
    {"&Export Database...", C::ExportDatabase, nullptr, 173},
    {"-"},
    {"Add &New Library", C::AddNewLibrary, "F5", 174},
    {"&Delete Library", C::DeleteLibrary, nullptr, 175},
    {"-"},
    {"E&xit", C::Exit, "Ctrl+Q", 176},
};

constexpr MenuItem kEditMenu[] = {
    {"Cu&t", C::Cut, nullptr, 177},
    {"&Copy", C::Copy, nullptr, 178},
    {"&Paste", C::Paste, nullptr, 179},
    {"&Select All", C::SelectAll, "Ctrl+A", 180},
    {"-"},
    {"&Find", C::Find, "Ctrl+F", 181},
    {"Find &Next", C::FindNext, "F3", 182},
    {"-"},
    {"Fa&vorites...", C::Favorites},
    {"-"},
    {"Change Co&lors...", C::ChangeColors, nullptr, 183},
    {"Change F&ont...", C::ChangeFont, nullptr, 184},
    {"-"},
    {"Confirm Chan&ges", C::ConfirmChanges, nullptr, 303, {}, 0, true},
    {"Confirm &Deletes", C::ConfirmDeletes, nullptr, 273, {}, 0, true},
};

constexpr MenuItem kCategoriesMenu[] = {
    {"&Add New Category...", C::AddNewCategory, "F4", 185},
    {"&Create From File...", C::CreateCategoryFromFile, nullptr, 186},
    {"&Delete Category", C::DeleteCategory, "F9", 187},
};

constexpr MenuItem kSnipsMenu[] = {
    {"&Insert Snip", C::InsertSnip, "F2", 189},
    {"-"},
    {"&Add New Snip...", C::AddNewSnip, "F11", 190},
    {"Add &From File...", C::AddFromFile, nullptr, 191},
    {"&Delete Snip", C::DeleteSnip, nullptr, 192},
    {"&Edit Snip...", C::EditSnip, nullptr, 193},
    {"&Save Snip", C::SaveSnip, "F6", 194},
    {"-"},
    {"Add To Fa&vorites", C::AddToFavorites, "Ctrl+T", 195},
    {"Add To &Package", C::AddToPackage, nullptr, 196},
    {"&Change Category...", C::ChangeCategory, "F7", 197},
};

constexpr MenuItem kHandlersMenu[] = {
    {"&Insert Handler", C::InsertHandler, nullptr, 198},
    {"-"},
    {"&Add New Handler", C::AddNewHandler, "Ctrl+H", 199},
    {"&Delete Handler", C::DeleteHandler, nullptr, 200},
    {"&Save Handler", C::SaveHandler, nullptr, 201},
    {"-"},
    {"Se&t Default Handler", C::SetDefaultHandler, nullptr, 202},
};

constexpr MenuItem kHeadersMenu[] = {
    {"&Insert Header", C::InsertHeader, nullptr, 204},
    {"-"},
    {"&Add New Header", C::AddNewHeader, "Ctrl+E", 205},
    {"&Delete Header", C::DeleteHeader, nullptr, 206},
    {"&Save Header", C::SaveHeader, nullptr, 207},
    {"-"},
    {"Se&t Default Header", C::SetDefaultHeader, nullptr, 208},
};

constexpr MenuItem kPackagesMenu[] = {
    {"&Insert Package", C::InsertPackage, nullptr, 210}, {"-"}, {"&Add New Package", C::AddNewPackage, "Ctrl+P", 211},
    {"&Delete Package", C::DeletePackage, nullptr, 212}, {"-"}, {"Se&t Default Package", C::SetDefaultPackage},
};

constexpr MenuItem kVariablesMenu[] = {
    {"&Add New Variable", C::AddVariable, nullptr, 214},
    {"&Delete Variable", C::DeleteVariable, nullptr, 215},
};

constexpr MenuItem kFiltersMenu[] = {
    {"&Constants", C::Filter, nullptr, 218, {}, 0, true}, {"&Declares", C::Filter, nullptr, 218, {}, 1, true},
    {"&Enums", C::Filter, nullptr, 218, {}, 2, true},     {"E&vents", C::Filter, nullptr, 218, {}, 3, true},
    {"&Functions", C::Filter, nullptr, 218, {}, 4, true}, {"&Properties", C::Filter, nullptr, 218, {}, 5, true},
    {"&Subs", C::Filter, nullptr, 218, {}, 6, true},      {"&Types", C::Filter, nullptr, 218, {}, 7, true},
};

constexpr MenuItem kMainMenu[] = {
    {"&File", C::None, nullptr, 35, kFileMenu},
    {"&Edit", C::None, nullptr, 47, kEditMenu},
    {"&Categories", C::None, nullptr, 48, kCategoriesMenu},
    {"&Snips", C::None, nullptr, 49, kSnipsMenu},
    {"H&andlers", C::None, nullptr, 50, kHandlersMenu},
    {"&Headers", C::None, nullptr, 51, kHeadersMenu},
    {"&Packages", C::None, nullptr, 52, kPackagesMenu},
    {"&Variables", C::None, nullptr, 53, kVariablesMenu},
    {"F&ilters", C::None, nullptr, 54, kFiltersMenu},
    {"-"},
    {"&Refresh Treeview", C::Refresh},
    {"-"},
    {"Doc&kable", C::Dockable, nullptr, 219, {}, 0, true},
    {"Hi&de", C::Hide, nullptr, 220},
    {"-"},
    {"Help Co&ntents...", C::HelpContents},
};

constexpr MenuItem kPopLibrary[] = {
    {"&Add New Library...", C::AddNewLibrary, nullptr, 174},
    {"&Delete Library", C::DeleteLibrary, nullptr, 175},
    {"-"},
    {"&Add New Category...", C::AddNewCategory, nullptr, 185},
    {"&Create From File...", C::CreateCategoryFromFile, nullptr, 186},
};
constexpr MenuItem kPopCategory[] = {
    {"&Add New Category...", C::AddNewCategory, nullptr, 185},
    {"&Create From File...", C::CreateCategoryFromFile, nullptr, 186},
    {"&Delete Category", C::DeleteCategory, nullptr, 187},
    {"-"},
    {"Add New &Snip...", C::AddNewSnip, nullptr, 190},
    {"Add &From File...", C::AddFromFile, nullptr, 191},
};
constexpr MenuItem kPopSnip[] = {
    {"&Insert Current", C::InsertSnip, nullptr, 189},
    {"Cop&y Current", C::CopyCurrent, nullptr, 221},
    {"-"},
    {"&Add New Snip...", C::AddNewSnip, nullptr, 190},
    {"Add &From File...", C::AddFromFile, nullptr, 191},
    {"&Delete Current", C::DeleteSnip, nullptr, 192},
    {"&Edit Properties...", C::EditSnip, nullptr, 193},
    {"&Save Current", C::SaveSnip, nullptr, 194},
    {"-"},
    {"Add To Fa&vorites", C::AddToFavorites, nullptr, 195},
    {"Add To &Package", C::AddToPackage, nullptr, 196},
    {"&Change Category...", C::ChangeCategory, nullptr, 197},
};
constexpr MenuItem kPopEditSnip[] = {{"&Edit Properties...", C::EditSnip, nullptr, 193}};
constexpr MenuItem kPopEditor[] = {
    {"Cu&t", C::Cut, nullptr, 177},
    {"&Copy", C::Copy, nullptr, 178},
    {"&Paste", C::Paste, nullptr, 179},
    {"&Select All", C::SelectAll, nullptr, 180},
    {"-"},
    {"Change Co&lors...", C::ChangeColors, nullptr, 183},
    {"Change &Font...", C::ChangeFont, nullptr, 184},
    {"E&xit Preview", C::ExitPreview, nullptr, 225},
};
constexpr MenuItem kPopSecondTree[] = {
    {"&Import Code...", C::ImportCode, nullptr, 222},
    {"Import &Category...", C::ImportCategory, nullptr, 223},
    {"I&nsert Code", C::ImportInsert, nullptr, 224},
    {"&Preview Code...", C::PreviewCode, nullptr, 225},
    {"-"},
    {"E&xit Import", C::ExitImport, nullptr, 226},
};
constexpr MenuItem kPopWindow[] = {
    {"&Refresh Treeview", C::Refresh},
    {"-"},
    {"Doc&kable", C::Dockable, nullptr, 219, {}, 0, true},
    {"Hi&de", C::Hide, nullptr, 220},
};
constexpr MenuItem kPopWildcards[] = {{"&Use Wildcards", C::UseWildcards, nullptr, 300, {}, 0, true}};
constexpr MenuItem kPopAddLibrary[] = {{"Add &New Library", C::AddNewLibrary, nullptr, 174}};
constexpr MenuItem kPopAddPackage[] = {{"&Add New Package", C::AddNewPackage, nullptr, 211}};
constexpr MenuItem kPopAddHeader[] = {{"&Add New Header", C::AddNewHeader, nullptr, 205}};
constexpr MenuItem kPopAddHandler[] = {{"&Add New Handler", C::AddNewHandler, nullptr, 199}};
constexpr MenuItem kPopAddVariable[] = {{"&Add New Variable", C::AddVariable, nullptr, 214}};

constexpr MenuTable kPopups[] = {kPopLibrary,    kPopCategory,   kPopSnip,       kPopEditSnip,   kPopEditor,
                                 kPopSecondTree, kPopWindow,     kPopWildcards,  kPopAddLibrary, kPopAddPackage,
                                 kPopAddHeader,  kPopAddHandler, kPopAddVariable};

constexpr std::array<MaskPosition, kMaskLength> kMaskPositions = {{
    {C::ChangeDatabase, -1},
    {C::AddNewLibrary, 0},
    {C::DeleteLibrary, 1},
    {C::Exit, -1},
    {C::Cut, -1},
    {C::Copy, -1},
    {C::Paste, -1},
    {C::SelectAll, -1},
    {C::None, -1},
    {C::AddNewCategory, 2},
    {C::CreateCategoryFromFile, 4},
    {C::DeleteCategory, 3},
    {C::InsertSnip, 10},
    {C::AddNewSnip, 5},
    {C::AddFromFile, 9},
    {C::DeleteSnip, 6},
    {C::EditSnip, 7},
    {C::SaveSnip, 8},
    {C::AddToFavorites, -1},
    {C::AddToPackage, -1},
    {C::ChangeCategory, -1},
    {C::InsertHandler, -1},
    {C::AddNewHandler, 13},
    {C::DeleteHandler, -1},
    {C::SaveHandler, -1},
    {C::SetDefaultHandler, -1},
    {C::InsertHeader, -1},
    {C::AddNewHeader, 14},
    {C::DeleteHeader, -1},
    {C::SaveHeader, -1},
    {C::SetDefaultHeader, -1},
    {C::InsertPackage, 11},
    {C::AddNewPackage, 12},
    {C::DeletePackage, -1},
    {C::AddVariable, -1},
    {C::DeleteVariable, -1},
    {C::CompactAndRepair, -1},
}};

}  // namespace

std::span<const ToolButtonSpec> ToolButtons() { return kToolButtons; }

MenuTable MainMenu() { return kMainMenu; }

MenuTable Popup(LibraryPopup popup) { return kPopups[int(popup)]; }

const std::array<MaskPosition, kMaskLength>& MaskPositions() { return kMaskPositions; }

QString MaskOfKind(LibraryNodeKind kind) {
  switch (kind) {
    case LibraryNodeKind::PackageSnip:
      return QStringLiteral("1101111110000011110000100001000010101");
    case LibraryNodeKind::Snip:
      return QStringLiteral("1101111110001011111110100001000010101");
    case LibraryNodeKind::Library:
      return QStringLiteral("1111000011100010000000100001000010101");
    case LibraryNodeKind::Category:
      return QStringLiteral("1101000011110110000000100001000010101");
    case LibraryNodeKind::SnipParameters:
    case LibraryNodeKind::SnipPath:
    case LibraryNodeKind::SnipScope:
    case LibraryNodeKind::SnipType:
      return QStringLiteral("1101000010000010000000100001000010101");
    case LibraryNodeKind::Package:
      return QStringLiteral("1101000010000110000000100001000111101");
    case LibraryNodeKind::Handler:
      return QStringLiteral("1101111110000010000001111101000010101");
    case LibraryNodeKind::Header:
      return QStringLiteral("1101111110000010000000100011111010101");
    case LibraryNodeKind::Variable:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2:
      return QStringLiteral("1101000010000010000000100001000010111");
    case LibraryNodeKind::LibrariesRoot:
    case LibraryNodeKind::PackagesRoot:
    case LibraryNodeKind::HandlersRoot:
    case LibraryNodeKind::HeadersRoot:
    case LibraryNodeKind::VariablesRoot:
      return QStringLiteral("1101000010000010000000100001000010101");
    case LibraryNodeKind::OtherRoot:
      return QStringLiteral("1000000000000000000000000000000010101");
    default:
      return QString(kMaskLength, u'0');
  }
}

std::array<bool, kMaskLength> EnabledPositions(const QString& mask, bool all_on) {
  std::array<bool, kMaskLength> enabled{};
  const QString full = mask.isEmpty() ? QString(kMaskLength, all_on ? u'1' : u'0') : mask;
  for (int p = 0; p < kMaskLength && p < full.size(); ++p) enabled[std::size_t(p)] = full[p] != u'0';
  return enabled;
}

QString CaptionOf(const MenuItem& item) {
  QString caption = QString::fromLatin1(item.caption);
  if (item.shortcut != nullptr) caption += u'\t' + QString::fromLatin1(item.shortcut);
  return caption;
}

}  // namespace library
