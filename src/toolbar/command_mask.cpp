#include "toolbar/command_mask.h"

namespace toolbar {
namespace {

constexpr std::array<ToolId, kMaskLength> kTools = {0,  1,  6,  11, 12, 13, 14, 22, 23, 24, 25, 26, 43,
                                                    44, 45, 46, 47, 48, 49, 50, 51, 52, 68, 69, 70, 71,
                                                    72, 91, 92, 93, 94, 95, 96, 97, 98, 99, 101};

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
