/*
 * Eats a text from the front: a tag changes the stack of open colours, and anything else passes
 * byte by byte into the last stretch, in the colour on top of that stack.
 */
#include "platform/text/color_tags.h"

namespace zephrane {
namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>";
constexpr std::size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();

// The length of the tag that the text starts with, once applied to the open colours; 0 if there is none.
std::size_t ApplyTag(std::string_view text, std::vector<Color>& open) {
  if (text.starts_with(kClose) && !open.empty()) {
    open.pop_back();
    return kClose.size();
  }
  if (!text.starts_with(kOpen)) return 0;
  // No tag is longer than 17 bytes, so the search for its end stops there and does not run through
  // a long text at each opening.
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return 0;
  const auto color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return 0;
  open.push_back(*color);
  return end + 1;
}

}  // namespace

std::vector<Stretch> ParseColorTags(std::string_view text) {
  std::vector<Stretch> stretches;
  std::vector<Color> open;
  while (!text.empty()) {
    if (const std::size_t tag = ApplyTag(text, open)) {
      text.remove_prefix(tag);
      continue;
    }
    const auto color = open.empty() ? std::nullopt : std::optional(open.back());
    // Equal neighbours join, so a pair of tags with nothing between them does not divide a
    // stretch.
    if (stretches.empty() || stretches.back().color != color) stretches.push_back({"", color});
    stretches.back().text += text.front();
    text.remove_prefix(1);
  }
  return stretches;
}

}  // namespace zephrane
