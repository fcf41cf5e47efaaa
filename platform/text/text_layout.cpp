/*
 * Searches for the largest size at which the letters, wrapped into lines, fit the room, and then
 * makes the lines to draw from the result. Shrink tries one Attempt per size, first with whole
 * words and then, if need be, with split ones. The constructor may then even out the lines, and it
 * shortens what still does not fit with an ellipsis. The lines of an Attempt are only spans into
 * the constructor's list of letters, which must stay unchanged until LineOf has copied the text
 * into runs.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/base/utf8.h"
#include "platform/text/letters.h"

// Widths in this file are multiples of the text's size, so the letters are measured once for all sizes.
namespace zephrane {
namespace {

using Letters = std::span<const Letter>;
using Rules = TextLayout::Rules;

constexpr float kShrinkStep = 0.5f;
constexpr float kSlack = 0.01f;  // interface units, for rounding

Letters Trimmed(Letters letters) {
  while (!letters.empty() && letters.back().IsBlank()) letters = letters.first(letters.size() - 1);
  return letters;
}

float WidthOf(Letters letters) {
  float width = 0;
  for (const Letter& letter : letters) width += letter.advance;
  return width;
}

// How many of the letters go on the next line. A word too long for any line overflows, unless it may be
// split.
std::size_t NextLineLength(Letters letters, float room, bool splitsWords) {
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == U'\n') return i + 1;
    width += letters[i].advance;
    // A blank may hang over the edge, as Trimmed removes it at the end of the line.
    if (width > room && !letters[i].IsBlank()) {
      if (lastBreak > 0) return lastBreak;
      if (splitsWords && i > 0) return i;
    }
    if (letters[i].mayEndLine) lastBreak = i + 1;
  }
  return letters.size();
}

std::vector<Letters> Wrap(Letters letters, float room, bool splitsWords = false) {
  std::vector<Letters> lines;
  while (!letters.empty()) {
    // The length is at least 1 as long as letters remain, so the loop ends.
    const std::size_t length = NextLineLength(letters, room, splitsWords);
    lines.push_back(Trimmed(letters.first(length)));
    letters = letters.subspan(length);
  }
  return lines;
}

// The text at one size.
struct Attempt {
  Attempt(Letters letters, const Rules& rules, float size, bool splitsWords)
      : size(size),
        splitsWords(splitsWords),
        room((rules.room.x + kSlack) / size),
        linesOfRoom(1 + std::floor(((rules.room.y + kSlack) / size - 1) / rules.lineSpacing)),
        lines(Wrap(letters, rules.wraps ? room : INFINITY, splitsWords)) {}

  bool Fits() const {
    return lines.size() <= linesOfRoom &&
           std::ranges::all_of(lines, [&](Letters line) { return WidthOf(line) <= room; });
  }

  float size;
  bool splitsWords;
  // The first line takes one size and each further one lineSpacing sizes: a height of 60 at size
  // 18 and spacing 1.2 has room for 2 lines, as 3 would need 61.2. The count is 0 or less when not
  // even one line fits. The wrapping uses room, so room has to be declared before lines.
  float room, linesOfRoom;
  std::vector<Letters> lines;
};

Attempt Shrink(Letters letters, const Rules& rules, bool splitsWords) {
  const float smallest = std::max(std::min(rules.smallestSize, rules.size), 1.f);
  for (float size = rules.size;; size -= kShrinkStep) {
    Attempt attempt(letters, rules, std::max(size, smallest), splitsWords);
    // The smallest size is returned even if the text does not fit at it.
    if (!(size > smallest) || attempt.Fits()) return attempt;
  }
}

// The narrowest wrapping that takes no more lines, so that no last line is left with a word or a sign alone.
void EvenOut(Letters letters, Attempt& attempt) {
  float tooNarrow = 0, wideEnough = attempt.room;
  // Eight halvings bring the width within 1/256 of the room. wideEnough has passed the test at
  // every step, so the last wrapping has no more lines than before.
  for (int step = 0; step < 8; ++step) {
    const float room = (tooNarrow + wideEnough) / 2;
    (Wrap(letters, room).size() <= attempt.lines.size() ? wideEnough : tooNarrow) = room;
  }
  attempt.lines = Wrap(letters, wideEnough);
}

std::vector<Letter> WithEllipsis(Letters line, float room, const Rules& rules) {
  // The ellipsis is counted first, so letters are kept only in the room it leaves.
  Letter ellipsis = LettersOf({{"…"}}, rules.weight, rules.language).front();
  float width = ellipsis.advance;
  std::size_t kept = 0;
  while (kept < line.size() && (width += line[kept].advance) <= room) ++kept;
  line = Trimmed(line.first(kept));
  if (!line.empty()) ellipsis.color = line.back().color;
  std::vector<Letter> cut(line.begin(), line.end());
  cut.push_back(ellipsis);
  return cut;
}

TextLayout::Line LineOf(Letters letters, float size) {
  TextLayout::Line line{.width = WidthOf(letters) * size};
  for (const Letter& letter : letters) {
    if (line.runs.empty() || line.runs.back().font != letter.font || line.runs.back().color != letter.color) {
      line.runs.push_back({letter.font, letter.color});
    }
    line.runs.back().text += Utf8::Encode({&letter.character, 1});
  }
  return line;
}

}  // namespace

TextLayout::TextLayout(const std::vector<Stretch>& text, const Rules& rules) {
  const std::vector<Letter> letters = LettersOf(text, rules.weight, rules.language);
  if (letters.empty()) return;

  Attempt best = Shrink(letters, rules, false);
  if (!best.Fits() && rules.wraps) best = Shrink(letters, rules, true);
  if (rules.wraps && rules.evensLines && !best.splitsWords && best.lines.size() > 1) EvenOut(letters, best);

  size = best.size;
  fits = best.Fits() && std::ranges::none_of(letters, &Letter::standsIn);
  for (const Letters line : best.lines) {
    // The first line is set even when there is room for none. With room for 2 of 5 lines, the
    // second gets the ellipsis and the loop ends.
    const bool noRoomBelow = lines.size() + 1 >= best.linesOfRoom;
    const bool cut = WidthOf(line) > best.room || (noRoomBelow && lines.size() + 1 < best.lines.size());
    lines.push_back(cut ? LineOf(WithEllipsis(line, best.room, rules), size) : LineOf(line, size));
    if (noRoomBelow) break;
  }
  height = size * (1 + (lines.size() - 1) * rules.lineSpacing);
}

}  // namespace zephrane
