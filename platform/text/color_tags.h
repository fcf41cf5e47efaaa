#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace zephrane {

struct Stretch {
  std::string text;
  std::optional<Color> color;  // none outside every tag

  bool operator==(const Stretch&) const = default;
};

// Splits a text at <color=#rrggbb>, <color=#rrggbbaa> and </color>. Tags nest, and one left open runs to the
// end. Whatever is not such a tag, or closes nothing, stays text.
std::vector<Stretch> ParseColorTags(std::string_view text);

}  // namespace zephrane
