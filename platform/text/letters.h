#pragma once

#include <vector>

#include "platform/services/application.h"
#include "platform/text/color_tags.h"
#include "platform/text/weight.h"

namespace zephrane {

class Font;

// One character, ready to be set in a line.
struct Letter {
  char32_t character;
  Font* font;
  float advance;  // as a share of the size
  std::optional<Color> color;
  bool mayEndLine = false;
  bool standsIn = false;  // for a character that no font has

  bool IsBlank() const { return character == U' ' || character == U'\n' || character == U'\u3000'; }
};

// Control characters, and blanks at the end, are left out.
std::vector<Letter> LettersOf(const std::vector<Stretch>& text, Weight weight, DeviceLanguage language);

}  // namespace zephrane
