#pragma once

#include <string>
#include <vector>

#include "platform/base/vector.h"
#include "platform/services/application.h"
#include "platform/text/color_tags.h"
#include "platform/text/weight.h"

namespace zephrane {

class Font;

// A text broken into lines, at the largest size at which it fits its room.
struct TextLayout {
  struct Rules {
    Vec2 room;
    float size = 18, smallestSize = 9;
    float lineSpacing = 1.2f;
    Weight weight = Weight::bold;
    bool wraps = true;
    bool evensLines = false;  // makes wrapped lines about equally long
    DeviceLanguage language = DeviceLanguage::english;

    bool operator==(const Rules&) const = default;
  };
  // Letters of one font and colour.
  struct Run {
    Font* font;
    std::optional<Color> color;
    std::string text;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };

  TextLayout(const std::vector<Stretch>& text, const Rules& rules);

  std::vector<Line> lines;
  float size = 0, height = 0;
  bool fits = true;  // false when it is cut or lacks a glyph
};

}  // namespace zephrane
