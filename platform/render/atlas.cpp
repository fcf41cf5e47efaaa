/*
 * Packs bordered pictures onto shelves in square textures and finds them again by key. Add tries
 * the pages in turn and opens a new one when none has room. Find and Add stamp the page with the
 * frame number, which TrimTo advances before it drops the stalest pages along with their entries.
 * Entries point at their pages, which a list keeps in place as others come and go.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <bit>

#include "platform/base/failure.h"
#include "platform/base/format.h"

namespace zephrane {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

const Patch* Atlas::Find(const Key& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  found->second.page->lastUsed = frame;
  return &found->second.patch;
}

Patch& Atlas::Add(Key key, const Pixels& pixels) {
  const Pixels padded = pixels.Padded(1);
  Page* page = nullptr;
  std::optional<SDL_Rect> room;
  // This ends, because a new page is at least as wide and high as the padded picture.
  for (auto next = pages.begin(); !room;) {
    page = next != pages.end() ? &*next++ : &AddPage(std::max(padded.width, padded.height));
    room = page->Reserve(padded.width, padded.height);
  }
  SDL_UpdateTexture(page->texture.get(), &*room, padded.values.data(), padded.width * 4);
  page->lastUsed = frame;
  // Skips the clear border: room at 0, 0 puts the picture's corner at 1, 1.
  const Patch patch{page->texture.get(), Vec2(room->x + 1, room->y + 1), pixels.extent, float(page->side)};
  // The reference leads to the stored patch, so a caller can still complete it.
  return (entries[std::move(key)] = {patch, page}).patch;
}

void Atlas::TrimTo(std::size_t mostPages) {
  ++frame;
  while (pages.size() > mostPages) {
    const auto stalest = std::ranges::min_element(pages, {}, &Page::lastUsed);
    std::erase_if(entries, [&](const auto& entry) { return entry.second.page == &*stalest; });
    pages.erase(stalest);
  }
}

// Sides are powers of two throughout: software OpenGL would stop to compile a shader for any other kind.
Atlas::Page& Atlas::AddPage(int leastSide) {
  // A least side of 1500 gives 2048.
  const int side = std::max<int>(kPageSide, std::bit_ceil<unsigned>(leastSide));
  SdlOwned<SDL_Texture> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
  if (!texture) throw Failure(Format("No room for pictures on the graphics device: {}", SDL_GetError()));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return pages.emplace_back(Page{std::move(texture), side});
}

std::optional<SDL_Rect> Atlas::Page::Reserve(int width, int height) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& one) {
    // A shelf may be at most half as high again as the picture, which limits waste: a height of 20
    // accepts shelves of 20 to 30.
    return height <= one.height && one.height <= height * 3 / 2 && one.filled + width <= side;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (width > side || top + height > side) return {};
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  shelf->filled += width;
  return SDL_Rect{shelf->filled - width, shelf->top, width, height};
}

}  // namespace zephrane
