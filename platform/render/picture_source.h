#pragma once

#include <cstdint>
#include <string>

#include "platform/render/picture.h"
#include "platform/render/pixels.h"

namespace zephrane {

// What a picture's pixels are made from: a drawing, or a decoded photograph.
struct Picture::Source {
  std::uint64_t id;  // never given twice, unlike an address
  std::string name;
  Vec2 size;
  std::string svg;
  Pixels photograph;

  Pixels Rasterise(int width) const;
};

}  // namespace zephrane
