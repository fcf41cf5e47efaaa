/*
 * Turns UTF-8 into code points and back, with two tables indexed by byte length. First does the
 * checking for both Decode and FirstLength, and its length of 0 means an empty text or a malformed
 * start.
 */
#include "platform/base/utf8.h"

namespace zephrane::Utf8 {
namespace {

// By a character's length in bytes: the marker bits of its first byte, and its least value.
constexpr unsigned char kMarker[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};

struct Character {
  char32_t value = kReplacement;
  std::size_t length = 0;
};

bool IsCharacter(char32_t value) { return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF); }

Character First(std::string_view text) {
  if (text.empty()) return {};
  const unsigned char lead = text[0];
  if (lead < 0x80) return {lead, 1};
  // Leads from 0xF8 up also pass as length 4, but their value then exceeds 0x10FFFF and is refused
  // below.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || text.size() < length) return {};

  char32_t value = lead - kMarker[length];
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {};
    value = value << 6 | (byte & 0x3F);
  }
  // The least value rules out overlong forms: C0 80 decodes to 0, which is below 0x80.
  if (value < kLeast[length] || !IsCharacter(value)) return {};
  return {value, length};
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [value, length] = First(text);
    characters += value;
    // A malformed start costs one byte only, so a good character right behind it is still found.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t value : characters) {
    if (!IsCharacter(value)) value = kReplacement;
    // Finds the shortest form. U+20AC is at least 0x800, so it takes 3 bytes: E2 82 AC.
    int length = 4;
    while (value < kLeast[length]) --length;
    int shift = 6 * (length - 1);
    text += static_cast<char>(kMarker[length] | value >> shift);
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (value >> shift & 0x3F));
  }
  return text;
}

std::size_t FirstLength(std::string_view text) { return First(text).length; }

}  // namespace zephrane::Utf8
