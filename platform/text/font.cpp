/*
 * Opens a font when a width or a picture of text is first asked for, and then keeps one handle
 * that AtSize sets to the size needed. Widths are measured once at a large size and kept as shares
 * of it, so they serve all sizes.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/render/sdl_owned.h"

namespace zephrane {
namespace {

constexpr float kMeasuringSize = 500;  // so large that whole pixels are exact enough
constexpr int kPointsPerPixel = 4;     // the library takes whole points only
// At 18 dots per inch a point is a quarter of a pixel: a size of 18.5 is asked for as 74 points.
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

}  // namespace

Font::~Font() {
  if (!font) return;
  TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* Font::AtSize(float size) {
  if (!font) {
    if (TTF_Init() == 0) font = TTF_OpenFontIndex(file.c_str(), 16, face);
    if (!font) throw Failure(Format("The font {} cannot be read: {}", file, TTF_GetError()));
    // Sharpens the horizontal strokes and leaves the widths in proportion to the size.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  }
  if (size != currentSize) {
    TTF_SetFontSizeDPI(font, std::lround(size * kPointsPerPixel), kDotsPerInch, kDotsPerInch);
    currentSize = size;
  }
  return font;
}

std::optional<float> Font::Advance(char32_t character) {
  if (const auto known = advances.find(character); known != advances.end()) return known->second;
  // Having a glyph does not depend on the size, so a font that is open is asked as it is.
  if (!TTF_GlyphIsProvided32(font ? font : AtSize(kMeasuringSize), character)) return {};
  int advance = 0;
  TTF_GlyphMetrics32(AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return advances[character] = advance / kMeasuringSize;
}

Font::Lettering Font::Rasterise(const std::string& text, float size) {
  const SdlOwned<SDL_Surface> surface(
      TTF_RenderUTF8_Blended(AtSize(size), text.c_str(), {255, 255, 255, 255}));
  // The ascent is that of the current size, so it is read after AtSize.
  return {Pixels::Of(surface.get()), static_cast<float>(TTF_FontAscent(font))};
}

}  // namespace zephrane
