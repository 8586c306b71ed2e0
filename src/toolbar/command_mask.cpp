#include "toolbar/command_mask.h"

namespace toolbar {
namespace {

using enum core::Tool;

constexpr std::array<ToolId, kMaskLength> kTools = Ids({ViewCode,
                                                        ViewObject,
                                                        AddToFavorites,
                                                        Insert,
                                                        Save,
                                                        SaveAs,
                                                        Remove,
                                                        RefreshProject,
                                                        RefreshComponent,
                                                        PrintCode,
                                                        PrintReport,
                                                        CopyCode,
                                                        InsertSnippet,
                                                        InsertHandler,
                                                        InsertHeader,
                                                        InsertFromFile,
                                                        InsertLineNumbers,
                                                        InsertCodePackage,
                                                        InsertProcedure,
                                                        InsertSelectCase,
                                                        InsertFavorites,
                                                        InsertRecent,
                                                        ClearFavorites,
                                                        DeleteFavorite,
                                                        RefreshFavorites,
                                                        LoadFavorites,
                                                        SaveFavoritesAs,
                                                        TagMethod,
                                                        TagFolder,
                                                        TagComponent,
                                                        TagProject,
                                                        RemoveBlanks,
                                                        RemoveComments,
                                                        RemoveLineNumbers,
                                                        SortComponent,
                                                        AddToTasks,
                                                        AutoIndent});

struct MaskEntry {
  MaskName name;
  const char* digits;
};

constexpr MaskEntry kMasks[] = {
    {MaskName::Project, "0000111101110000000000111110001111000"},
    {MaskName::Favorite, "2201111101111111111111111111101111111"},
    {MaskName::ProjectFile, "0000111000000000000000000000000000000"},
    {MaskName::Component, "2200111011110000000000111110011111100"},
    {MaskName::CodePane, "1201111011111111111111001110010111101"},
    {MaskName::Code, "2211111101111111111111111111101111111"},
    {MaskName::Member, "1210000001110000000000000001000000000"},
    {MaskName::Reference, "0000001000000000000000000000000000000"},
    {MaskName::HandlerFolder, "0000000000000000000000000000100000000"},
    {MaskName::None, "0000000000000000000000000000000000000"},
};

}  // namespace

const std::array<ToolId, kMaskLength>& MaskTools() { return kTools; }

QString MaskText(MaskName mask) {
  for (const MaskEntry& entry : kMasks) {
    if (entry.name == mask) return QString::fromLatin1(entry.digits);
  }
  return {};
}

std::optional<bool> MaskEnables(MaskName mask, ToolId tool) {
  const QString digits = MaskText(mask);
  for (int p = 0; p < kMaskLength; ++p) {
    if (kTools[std::size_t(p)] == tool) return digits[p] != u'0';
  }
  return std::nullopt;
}

}  // namespace toolbar
