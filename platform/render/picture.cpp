/*
 * Turns a path or a block of bytes into a shared source, and later that source into pixels of a
 * wanted width. Drawings are cached by their full path and rasterised from the SVG text they keep,
 * while photographs are decoded at once and shrunk from the pixels they keep. Both kinds take a
 * fresh id from the same counter.
 */
#include "platform/render/picture.h"

#include <SDL_image.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/data/data_files.h"
#include "platform/render/picture_header.h"
#include "platform/render/picture_source.h"
#include "platform/render/sdl_owned.h"

namespace zephrane {
namespace {

constexpr std::uint32_t kLongestSide = 4096;
constexpr std::uint32_t kMostPixels = 4096 * 2048;

std::uint64_t NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

bool IsOfSaneSize(const PictureHeader& header) {
  // The sides are checked first, so the product is at most 4096 * 4096 and fits 32 bits. 4096 by
  // 2048 passes; 3000 by 3000 makes 9,000,000 and does not.
  return header.width <= kLongestSide && header.height <= kLongestSide &&
         header.width * header.height <= kMostPixels;
}

// The stream only borrows the bytes, and load must leave it open, since it is closed here. The
// result holds its own copy of the pixels, and is empty when loading fails.
template <class Load>
Pixels LoadPixels(std::string_view bytes, Load load) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  const SdlOwned<SDL_Surface> surface(load(stream));
  SDL_RWclose(stream);
  return Pixels::Of(surface.get());
}

Picture::Source ReadDrawing(const std::string& file) {
  std::string svg = DataFiles::Read(file);
  pugi::xml_document document;
  const bool parsed = document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.child("svg");
  const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
  const bool sized = size.x > 0 && size.y > 0;  // and neither is NaN
  if (!parsed || !sized) {
    throw Failure(
        Format("{} is not an SVG picture with a width and a height", DataFiles::Path(file).string()));
  }
  return {NextId(), std::filesystem::path(file).stem(), size, std::move(svg)};
}

}  // namespace

Picture Picture::Load(std::string_view path) {
  static std::unordered_map<std::string, Picture> loaded;
  const std::string file = Format("pictures/{}.svg", path);
  Picture& picture = loaded[DataFiles::Path(file)];
  // A Failure leaves the empty entry in the map, so the next call tries to read the file again.
  if (!picture) picture.source = std::make_shared<Source>(ReadDrawing(file));
  return picture;
}

Picture Picture::Decode(std::string_view bytes) {
  const auto header = PictureHeader::Read(bytes);
  if (!header || !IsOfSaneSize(*header)) return {};
  Pixels pixels = LoadPixels(bytes, header->isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
  if (pixels.IsEmpty()) return {};
  const Vec2 size = pixels.extent;
  return Picture(
      std::make_shared<Source>(Source{.id = NextId(), .size = size, .photograph = std::move(pixels)}));
}

Picture Picture::FromFile(const std::string& file) {
  std::ostringstream bytes;
  // A file that cannot be opened adds nothing, and Decode gives an empty picture for no bytes.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return Decode(bytes.view());
}

const std::string& Picture::Name() const {
  static const std::string none;
  return source ? source->name : none;
}

Vec2 Picture::NativeSize() const { return source ? source->size : Vec2(); }

Pixels Picture::Source::Rasterise(int width) const {
  // Only a photograph has no SVG text. It is not enlarged beyond its own width.
  if (svg.empty()) return photograph.ShrunkTo(width);
  Pixels pixels = LoadPixels(svg, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, 0); });
  if (pixels.IsEmpty()) throw Failure(Format("The picture {} cannot be drawn: {}", name, SDL_GetError()));
  // The exact size, not the whole pixels: a 30 by 20 drawing at width 100 covers 66.67 rows.
  pixels.extent = size * (width / size.x);
  return pixels;
}

}  // namespace zephrane
