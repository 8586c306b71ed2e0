#include "toolbar/catalogue.h"

#include <array>

namespace toolbar {
namespace {

constexpr CatalogueEntry kProject[] = {
    {"  View Code", 0},
    {" View Object", 1},
    {" Properties...", 10},
    {" Go Back in History", 7},
    {" Go Forward in History", 8},
    {" Save Current", 12},
    {" Save Current As...", 13},
    {" Remove Current", 14},
    {" Print Projects", 102},
    {" Copy Code...", 26},
    {" Refresh Codepanes", 21},
    {" Refresh Component", 23},
    {" Refresh Project", 22},
    {" Refresh Treeview", 2},
    {" Close All Windows", 27},
    {" Minimize All Windows", 28},
    {" Dockable", 30},
    {" Hide", 31},
};
constexpr CatalogueEntry kAdd[] = {
    {" Form", 32},         {" MDIForm", 33},       {" Module", 34},        {" Class Module", 35},
    {" User Control", 36}, {" Property Page", 37}, {" User Document", 38}, {" ActiveX Designer", 39},
    {" File...", 40},      {" Resource File", 41}, {" Project", 42},
};
constexpr CatalogueEntry kMethods[] = {
    {"  Add To Tasks", 99},   {"  View Code", 0},       {" View Object", 1},          {" Print Code...", 24},
    {" Print Report...", 25}, {" Copy Code...", 26},    {" Add to Favorites...", 6},  {" Show Insert Menu...", 11},
    {" Remove Blanks", 95},   {" Remove Comments", 96}, {" Remove Line Numbers", 97},
};
constexpr CatalogueEntry kInsert[] = {
    {" Auto Indent", 101},   {" Code Library...", 43},   {" Code Package...", 48},    {" Error Handler", 44},
    {" From File...", 46},   {" Header Comment", 45},    {" Line Numbers", 47},       {" Procedure...", 49},
    {" Select Case...", 50}, {" Code Favorites...", 51}, {" Recent Snippeds...", 52},
};
constexpr CatalogueEntry kViews[] = {
    {" View Manager...", 3},
    {" Add to View Favorites...", 53},
    {" Favorite Views...", 54},
    {" Collapse All", 55},
    {" Collapse Branch", 56},
    {" Collapse Parent", 59},
    {" E&xpand Branch", 60},
    {" View - Everything", 61},
    {" View - Nothing but Code", 62},
    {" View - Nothing but Controls", 63},
    {" View - Nothing but Variables", 64},
    {" View - Project Explorer", 65},
    {" Restore Last View", 66},
    {" Restore Default View", 67},
};
constexpr CatalogueEntry kOptions[] = {
    {" AutoSync Events", 57},           {" IntelliSync", 58},
    {" Use Component Folders", 81},     {" Use Member Folders", 82},
    {" Use Control Array Folders", 83}, {" Jump to Control", 29},
    {" MultiSelect Controls", 103},     {" Lookup Member Values", 84},
    {" Lookup Properties", 85},         {" Lookup Controls", 86},
};
constexpr CatalogueEntry kFavorites[] = {
    {" Add to Favorites...", 6},        {" Clear Project Favorites", 68}, {" Delete Favorite", 69},
    {" Refresh Project Favorites", 70}, {" Load Favorites...", 71},       {" Save Favorites As...", 72},
};
constexpr CatalogueEntry kHelp[] = {
    {" Orvane Plexwork+ Help Topics...", 73},
    {" Tip of the Day...", 74},
    {" Orvane Plexwork+ Credits...", 75},
    {" New Features...", 76},
    {" Readme File...", 77},
    {" Feedback / Bug Report...", 78},
    {" Orvane Plexwork+ Webpage...", 79},
    {" About Orvane Plexwork+...", 80},
};
constexpr CatalogueEntry kTools[] = {
    {" Addin Manger...", 87},
    {" Code Library...", 5},
    {" Show Main Menu", 9},
    {" Show Task Window", 88},
    {" Sort Component", 98},
    {" Start", 100},
    {"  Compile With Line Numbers", 89},
    {"  Compile Without Line Numbers", 90},
    {" Options...", 4},
    {" Tag Method", 91},
    {" Tag Folder", 92},
    {" Tag Component", 93},
    {" Tag Project", 94},
    {" Print Tagged Only", 105},
    {" Seperator", kSeparator},
};
constexpr CatalogueEntry kToolbar[] = {
    {" Hide Toolbar", 20},       {" Align Toolbar Top", 16},   {" Align Toolbar Bottom", 17},
    {" Align Toolbar Left", 18}, {" Align Toolbar Right", 19}, {" Customize Toolbar...", 15},
};

const std::array<Category, 10> kCategories = {{
    {"Project", 1, kProject},
    {"Add", 2, kAdd},
    {"Methods", 3, kMethods},
    {"Insert", 4, kInsert},
    {"Views", 5, kViews},
    {"Favorites", 7, kFavorites},
    {"Options", 6, kOptions},
    {"Toolbar", 10, kToolbar},
    {"Tools", 9, kTools},
    {"Help", 8, kHelp},
}};

}  // namespace

std::span<const Category> Categories() { return kCategories; }

std::span<const CatalogueEntry> CategoryEntries(int item_data) {
  for (const Category& category : kCategories) {
    if (category.item_data == item_data) return category.entries;
  }
  return {};
}

}  // namespace toolbar
