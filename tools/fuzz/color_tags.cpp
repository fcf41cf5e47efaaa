/*
 * Parses the input as colour-tagged text and checks the stretches that come out.
 */
#include "platform/text/color_tags.h"

#include "platform/base/utf8.h"
#include "tools/fuzz/target.h"

namespace zephrane {
namespace {

// Malformed bytes do not survive decoding and encoding unchanged.
bool IsUtf8(std::string_view text) { return Utf8::Encode(Utf8::Decode(text)) == text; }

std::string WithoutTagLetters(std::string_view text) {
  constexpr std::string_view kTagLetters = "</color=#0123456789abcdefABCDEF>";
  std::string rest(text);
  // Taking these letters from both sides leaves only text that cannot be part of a tag:
  // "<color=#f00>Hi</color>" and "Hi" both leave "Hi".
  std::erase_if(rest, [&](char byte) { return kTagLetters.find(byte) != kTagLetters.npos; });
  return rest;
}

}  // namespace

void TryInput(std::string_view input) {
  const auto stretches = ParseColorTags(input);
  const bool wellFormed = IsUtf8(input);
  std::string shown;
  for (const Stretch& stretch : stretches) {
    Require(!stretch.text.empty(), "no stretch is empty");
    // The first stretch has no neighbour before it.
    Require(&stretch == &stretches.front() || stretch.color != (&stretch - 1)->color, "neighbours differ");
    Require(!wellFormed || IsUtf8(stretch.text), "no character is split");
    shown += stretch.text;
  }
  Require(WithoutTagLetters(shown) == WithoutTagLetters(input), "nothing but tags is dropped");
}

}  // namespace zephrane
