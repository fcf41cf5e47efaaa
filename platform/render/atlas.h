#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/patch.h"
#include "platform/render/pixels.h"
#include "platform/render/sdl_owned.h"

namespace zephrane {

// Packs pictures into a few large textures, so that a frame takes few draw calls.
class Atlas {
 public:
  struct Key {
    int kind = 0;
    std::uint64_t subject = 0;
    int size = 0;
    std::string text;
    auto operator<=>(const Key&) const = default;
  };

  explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

  const Patch* Find(const Key& key);
  Patch& Add(Key key, const Pixels& pixels);

  // Between frames: drops the pages that were used longest ago.
  void TrimTo(std::size_t mostPages);

 private:
  struct Shelf {
    int top, height, filled;
  };
  struct Page {
    SdlOwned<SDL_Texture> texture;
    int side;
    std::vector<Shelf> shelves;
    std::uint64_t lastUsed = 0;

    std::optional<SDL_Rect> Reserve(int width, int height);
  };
  struct Entry {
    Patch patch;
    Page* page;
  };

  Page& AddPage(int leastSide);

  SDL_Renderer* renderer;
  std::list<Page> pages;
  std::map<Key, Entry> entries;
  std::uint64_t frame = 0;
};

}  // namespace zephrane
