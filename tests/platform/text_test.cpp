/*
 * Text is laid out in a room of a given width and height, and the tests check the resulting lines,
 * letter size and whether it fits. When space runs short the layout goes through stages: it wraps,
 * then shrinks the letters down to a smallest size, then splits words, and at last cuts the text.
 * Colour tags are parsed separately into stretches of text with a colour.
 */
#include <gmock/gmock.h>

#include "platform/base/utf8.h"
#include "platform/text/text_layout.h"

namespace zephrane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TextLayout LayOut(const std::string& text, Vec2 room, float smallestSize = 9) {
  return TextLayout({{text}}, {.room = room, .size = 20, .smallestSize = smallestSize});
}

// Joins the runs of each line, so the tests need not care where a line is divided into runs.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.lines) {
    lines.emplace_back();
    for (const TextLayout::Run& run : line.runs) lines.back() += run.text;
  }
  return lines;
}

TEST(Text, WrapsJapaneseAnywhereButBeforeAClosingSign) {
  const std::string text = "ミサイルをよけて、「コイン」を集めよう。もう一度ちょっと挑戦！";
  for (float width = 80; width < 400; width += 20) {
    const TextLayout layout = LayOut(text, {width, 1000});
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.size, 20);
    std::string joined;
    for (const std::string& line : LinesOf(layout)) {
      const std::u32string letters = Utf8::Decode(line);
      // Each letter here is as wide as its size, so a width of 80 holds at most four. No line may
      // begin with a closing sign or a small kana, or end with an opening bracket.
      EXPECT_LE(letters.size() * 20, width) << line;
      EXPECT_EQ(std::u32string_view(U"、。」！ょっ").find(letters.front()), std::u32string::npos) << line;
      EXPECT_NE(letters.back(), U'「') << line;
      joined += line;
    }
    // Wrapping must neither lose nor add a letter.
    EXPECT_EQ(joined, text);
  }
}

TEST(Text, WrapsKoreanAtSpacesOnly) {
  EXPECT_THAT(LinesOf(LayOut("미사일을 피하고 45개를 모으세요", {125, 1000})),
              ElementsAre("미사일을", "피하고 45개를", "모으세요"));
}

TEST(Text, WrapsThenShrinksThenSplitsWordsThenCuts) {
  // The two line breaks at the end add no empty lines.
  const TextLayout wrapped = LayOut("Game Over\n\n", {60, 50});
  EXPECT_THAT(LinesOf(wrapped), ElementsAre("Game", "Over"));
  EXPECT_EQ(wrapped.size, 20);

  const TextLayout shrunk = LayOut("Достопримечательность", {150, 200});
  EXPECT_THAT(LinesOf(shrunk), ElementsAre("Достопримечательность"));
  // The lower bound shows that the word is shrunk no further than it has to be.
  EXPECT_THAT(shrunk.lines[0].width, testing::AllOf(testing::Gt(140), testing::Le(150)));
  EXPECT_TRUE(shrunk.fits);

  // The smallest size is now 18, too large for the word to fit on one line, so it is split over
  // two instead.
  const TextLayout split = LayOut("Достопримечательность", {150, 200}, 18);
  EXPECT_EQ(split.lines.size(), 2);
  EXPECT_TRUE(split.fits);

  // With room for one line, neither shrinking nor splitting is enough. The text is cut, and the
  // layout says that it does not fit.
  const TextLayout cut = LayOut("Достопримечательность", {150, 20}, 18);
  EXPECT_THAT(LinesOf(cut), ElementsAre(EndsWith("…")));
  EXPECT_LE(cut.lines[0].width, 150);
  EXPECT_FALSE(cut.fits);
}

TEST(Text, EvensOutLinesRatherThanLeaveAWordAlone) {
  const TextLayout layout({{"one two three four five"}},
                          {.room = {185, 100}, .size = 20, .evensLines = true});
  // Breaking after "four" would leave "five" alone on the last line.
  EXPECT_THAT(LinesOf(layout), ElementsAre("one two three", "four five"));
}

TEST(Text, ShowsAnyPlayersNameWithinItsRoom) {
  EXPECT_TRUE(LayOut("Ace 飛行士 조종사 Пилот", {300, 30}).fits);

  const TextLayout unknown = LayOut("a\U0001F600b", {300, 30});
  EXPECT_THAT(LinesOf(unknown), ElementsAre("a?b"));
  // There is plenty of room; the layout reports a misfit because a letter had to be replaced.
  EXPECT_FALSE(unknown.fits);

  using namespace std::string_literals;
  // Control characters, broken UTF-8 with an encoded surrogate in it, a very long word and a pile
  // of line breaks. Each must still give one line within the width.
  for (const std::string& name :
       {"a\0b\r\x1b"s, "\xff\xc3(\xed\xa0\x80"s, std::string(100'000, 'W'), "\n\n\n\nx"s}) {
    const TextLayout layout = LayOut(name, {100, 15});
    ASSERT_EQ(layout.lines.size(), 1);
    EXPECT_LE(layout.lines[0].width, 100);
    EXPECT_EQ(LinesOf(layout)[0].find('\0'), std::string::npos);
  }
  // A room of no width and negative height must give an answer too, and not an endless search for
  // a size that fits.
  EXPECT_FALSE(LayOut("no room", {0, -5}).fits);
}

TEST(ColorTags, ColourNestedStretches) {
  // A closing tag goes back to the colour around it, so "d" is red again, while "e" has none. The
  // last tag is never closed and colours the text to its end. Eight digits include alpha: 80 is
  // 128.
  EXPECT_THAT(ParseColorTags("a<color=#FF0000>b<color=#00ff0080>c</color>d</color>e<color=#0000ff>f"),
              ElementsAre(Stretch{"a"}, Stretch{"b", Color::Hex(0xff0000)},
                          Stretch{"c", Color::Bytes(0, 255, 0, 128)}, Stretch{"d", Color::Hex(0xff0000)},
                          Stretch{"e"}, Stretch{"f", Color::Hex(0x0000ff)}));
}

TEST(ColorTags, LeaveAnythingElseAsText) {
  for (const char* text : {"<", "<color=", "<color=>", "<color=#fff>x", "<color=#ff00zz>x", "<color=#ff0000",
                           "<color=#ff0000ff00>x", "x</color>", "<b>1 < 2</b>"}) {
    // One stretch with the whole text means that a failed tag does not even split it.
    EXPECT_THAT(ParseColorTags(text), ElementsAre(Stretch{text}));
  }
}

}  // namespace
}  // namespace zephrane
