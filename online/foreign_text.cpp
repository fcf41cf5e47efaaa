/*
 * Fits a text by trying versions on the label itself, from the full text to ever shorter ones; the
 * first that fits stays.
 */
#include "online/foreign_text.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr std::size_t kMostCharacters = 48;  // more than any cell holds
constexpr float kSmallestShare = 0.75f;      // a short name is better than an unreadable one
constexpr float kSmallestSize = 12;

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

}  // namespace

void ShowForeignText(Label& label, std::string_view text, std::string_view suffix) {
  // Size 20 may shrink to 15, but size 14 stops at 12, not 10.5.
  label.smallestSize = std::max(label.size * kSmallestShare, kSmallestSize);
  const auto tryText = [&](const std::u32string& characters, std::string_view end) {
    label.text = Utf8::Encode(characters).append(end);
    return label.Fits();
  };

  std::u32string characters = Utf8::Decode(text).substr(0, kMostCharacters);
  std::ranges::replace_if(characters, IsControl, U' ');
  if (tryText(characters, suffix)) return;

  // Tests each character alone and without the suffix, so only those that do not fit even by
  // themselves become question marks.
  std::ranges::replace_if(
      characters, [&](char32_t character) { return !tryText({character}, ""); }, U'?');
  if (tryText(characters, suffix)) return;

  // If nothing fits, the last try stays: the ellipsis and the suffix.
  while (!characters.empty()) {
    characters.pop_back();
    if (tryText(characters + U'…', suffix)) return;
  }
}

}  // namespace zephrane
