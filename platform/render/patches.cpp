/*
 * Supplies patches for pictures, shadows, discs and lettering, and rasterises one only when its
 * atlas lacks it. Each request rounds its size to a whole number, builds a key from it and goes
 * through FindOrMake. BeginFrame has to come first in a frame, since it resets the time budget and
 * trims both atlases, which can end the life of earlier patches. Once a hurried frame has
 * overspent, requests for patches not yet made return an empty one.
 */
#include "platform/render/patches.h"

#include <algorithm>
#include <cmath>

#include "platform/render/display.h"
#include "platform/render/picture_source.h"
#include "platform/text/font.h"

namespace zephrane {
namespace {

enum Kind { kPicture, kShadow, kDisc };

constexpr float kLongestSide = 2040;
constexpr float kLargestRadius = 500;
constexpr float kLargestText = 400;
constexpr float kShadowDetail = 0.75f;
constexpr int kStepsPerPixel = 4;  // of the size of lettering and the thickness of rings
// Of a frame of 16.7 ms, what a hurried one may spend on new patches.
constexpr auto kMakingBudget = std::chrono::milliseconds(10);

// The limit is what gets clamped, which yields the smaller of the two but at least 1, even for a
// limit below 1: 7.6 with a limit of 5 gives 5, and 3 with a limit of 0.4 gives 1.
int Whole(float value, float most) { return value > 1 ? std::lround(std::clamp(most, 1.f, value)) : 1; }

int RasterWidth(const Picture& picture, float wanted) {
  const Vec2 native = picture.NativeSize();
  // Limits the longer side: a picture of 100 by 400 may be 510 wide, which makes it 2040 high.
  return Whole(wanted, kLongestSide * std::min(1.f, native.x / native.y));
}

}  // namespace

// The first patch of a frame is always made, so that every frame gets further.
bool Patches::MayMakeMore() {
  // Once set, the flag holds for the rest of the frame.
  if (hurried && spentMaking > kMakingBudget) leftForLater = true;
  return !leftForLater;
}

template <class Make>
Patch Patches::FindOrMake(Atlas& atlas, const Atlas::Key& key, Make make) {
  if (const Patch* found = atlas.Find(key)) return *found;
  if (!MayMakeMore()) return {};
  const auto start = std::chrono::steady_clock::now();
  const Patch made = make(atlas);
  spentMaking += std::chrono::steady_clock::now() - start;
  return made;
}

float Patches::StandardSize(float size) {
  // Rounds up to the next half power of two, so a size that changes smoothly needs few patches:
  // 100 gives 128, and 90 about 90.5.
  return std::exp2(std::ceil(std::log2(std::max(size, 4.f)) * 2) / 2);
}

Patch Patches::OfPicture(const Picture& picture, float width) {
  const Picture::Source& source = *picture.GetSource();
  const int size = RasterWidth(picture, width);
  const Atlas::Key key{kPicture, source.id, size};
  return FindOrMake(pictures, key, [&](Atlas& atlas) { return atlas.Add(key, source.Rasterise(size)); });
}

// A width of 100 counts as 75 on a screen 800 high and as 37.5 on one 1600 high, before
// StandardSize rounds it up.
Patch Patches::OfShadow(const Picture& picture, float width) {
  const Picture::Source& source = *picture.GetSource();
  // Made coarser on a finer screen, so that it is as soft on all of them.
  const int size = RasterWidth(picture, StandardSize(width * kShadowDetail * 800 / Display::Height()));
  const Atlas::Key key{kShadow, source.id, size};
  return FindOrMake(pictures, key, [&](Atlas& atlas) {
    return atlas.Add(key, source.Rasterise(size).Silhouette(kShadowBlur));
  });
}

Patch Patches::OfDisc(float radius, float ringThickness) {
  const int size = Whole(radius, kLargestRadius);
  // The ring shrinks along with a limited radius: 100 of 1000 becomes 50 of 500, or 200 steps.
  // Zero steps stand for a full disc, and a thin ring gets at least one.
  const int steps =
      ringThickness > 0 ? Whole(ringThickness / radius * size * kStepsPerPixel, size * kStepsPerPixel) : 0;
  const Atlas::Key key{kDisc, std::uint64_t(steps), size};
  return FindOrMake(pictures, key, [&](Atlas& atlas) {
    return atlas.Add(key, Pixels::Disc(size, float(steps) / kStepsPerPixel));
  });
}

Patch Patches::OfText(Font& font, const std::string& text, float size) {
  const int steps = Whole(size * kStepsPerPixel, kLargestText * kStepsPerPixel);
  // The kind stays 0, like kPicture, but lettering has an atlas of its own. The font's address is
  // part of the key, so a font must not move while its entries live.
  const Atlas::Key key{.subject = reinterpret_cast<std::uintptr_t>(&font), .size = steps, .text = text};
  return FindOrMake(lettering, key, [&](Atlas& atlas) {
    const Font::Lettering made = font.Rasterise(text, float(steps) / kStepsPerPixel);
    Patch& patch = atlas.Add(key, made.pixels);
    // Written through the reference into the atlas, so later finds carry the baseline too.
    patch.baseline = made.baseline;
    return patch;
  });
}

void Patches::BeginFrame(bool hurry) {
  hurried = hurry;
  leftForLater = false;
  spentMaking = {};
  // Rounded down: 1920 by 1080 counts as 1, which allows 7 pages of pictures and 3 of lettering.
  const std::size_t megapixels = std::size_t(Display::Width()) * Display::Height() >> 20;
  pictures.TrimTo(3 + 4 * megapixels);
  lettering.TrimTo(1 + 2 * megapixels);
}

}  // namespace zephrane
