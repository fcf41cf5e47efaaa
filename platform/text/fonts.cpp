/*
 * Finds the nine font faces through fontconfig on first use and hands out references to them. The
 * list has a fixed order, three Western styles and then two for each Eastern family, and Western
 * and Eastern work out an index into it instead of searching.
 */
#include "platform/text/fonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <deque>
#include <memory>

#include "platform/base/failure.h"
#include "platform/base/format.h"

namespace zephrane::Fonts {
namespace {

// The values index kFamilies, and Eastern counts from kJapanese, so this order must agree with
// both that array and the loop in FindAll.
enum Family { kRoboto, kJapanese, kKorean, kChinese };

constexpr std::array kFamilies{"Roboto", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"};
constexpr std::array kWesternStyles{"Medium", "Bold", "Black"};  // by Weight
constexpr std::array kEasternStyles{"Regular", "Bold"};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void AddInstalled(std::deque<Font>& fonts, FcConfig* config, const char* family, const char* style) {
  const Owned<FcPattern> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr),
      FcPatternDestroy);
  const Owned<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
  const Owned<FcFontSet> found(FcFontList(config, wanted.get(), fields.get()), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw Failure(Format("The font {} {} is not installed", family, style));
  }
  int face = 0;
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &face);
  // The path belongs to the found set, so the Font takes its own copy before that set is freed. A
  // Font can be neither copied nor moved, but a deque grows at its end without moving what it
  // holds.
  fonts.emplace_back(reinterpret_cast<const char*>(file), face);
}

// All are looked for at once, so that a missing one stops the game at its start and not in a match.
std::deque<Font> FindAll() {
  const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  std::deque<Font> fonts;
  for (const char* style : kWesternStyles) AddInstalled(fonts, config.get(), kFamilies[kRoboto], style);
  for (const Family family : {kJapanese, kKorean, kChinese}) {
    for (const char* style : kEasternStyles) AddInstalled(fonts, config.get(), kFamilies[family], style);
  }
  return fonts;
}

std::deque<Font>& All() {
  static std::deque<Font> fonts = FindAll();
  return fonts;
}

Family EasternFamily(DeviceLanguage language) {
  if (language == DeviceLanguage::japanese) return kJapanese;
  // Every other language, English included, gets the Chinese shapes.
  return language == DeviceLanguage::korean ? kKorean : kChinese;
}

}  // namespace

Font& Western(Weight weight) { return All()[static_cast<int>(weight)]; }

Font& Eastern(Weight weight, DeviceLanguage language) {
  // Korean bold, for example, is 3 + 1 * 2 + 1 = 6. Bold and black share the one bold face.
  const std::size_t first =
      kWesternStyles.size() + (EasternFamily(language) - kJapanese) * kEasternStyles.size();
  return All()[first + (weight != Weight::medium)];
}

}  // namespace zephrane::Fonts
