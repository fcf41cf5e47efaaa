#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zephrane {

// What a PNG or JPEG says of itself before its pixels, so that a huge one is refused undecoded.
struct PictureHeader {
  bool isPng;
  std::uint32_t width, height;

  static std::optional<PictureHeader> Read(std::string_view bytes);
};

}  // namespace zephrane
