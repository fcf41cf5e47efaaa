/*
 * Turns coloured stretches into a flat list of letters, each with its font, its relative width and
 * whether a line may end after it. Fonts are chosen letter by letter. The breaks are marked last,
 * over the whole list, because they depend on neighbours even across a change of colour.
 */
#include "platform/text/letters.h"

#include <linebreak.h>

#include "platform/base/utf8.h"
#include "platform/text/fonts.h"

namespace zephrane {
namespace {

constexpr std::size_t kMostLetters = 4000;  // far more than a screen holds

bool IsControl(char32_t character) {
  return (character < 0x20 && character != U'\n') || (character >= 0x7f && character < 0xa0);
}

bool IsHangul(char32_t character) { return character >= 0xac00 && character <= 0xd7a3; }

// The library lets these start a line, which careful Japanese does not.
bool LeansOnPrevious(char32_t character) {
  return std::u32string_view(U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ").find(character) !=
         std::u32string_view::npos;
}

Letter LetterOf(char32_t character, Weight weight, DeviceLanguage language) {
  Font& western = Fonts::Western(weight);
  if (character == U'\n') return {character, &western, 0};
  // The Western font comes first, so Latin letters look alike in every language; the Eastern one
  // is asked only for what the Western one lacks.
  for (Font* font : {&western, &Fonts::Eastern(weight, language)}) {
    if (const auto advance = font->Advance(character)) return {character, font, *advance};
  }
  return {
      .character = U'?', .font = &western, .advance = western.Advance(U'?').value_or(0), .standsIn = true};
}

void MarkBreaks(std::vector<Letter>& letters) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> characters;
  for (const Letter& letter : letters) characters.push_back(letter.character);
  std::vector<char> breaks(letters.size());
  set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
  // The last letter has no next one to look at and stays unmarked; a line ends there in any case.
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
    // Unicode would break Korean between any two syllables, but it is read in words.
    const bool inKoreanWord =
        !letters[i].IsBlank() && (IsHangul(characters[i]) || IsHangul(characters[i + 1]));
    // The comparison also takes in the breaks that must happen, which the library numbers below
    // the allowed ones. A blank before Hangul may still end a line.
    letters[i].mayEndLine =
        breaks[i] <= LINEBREAK_ALLOWBREAK && !inKoreanWord && !LeansOnPrevious(characters[i + 1]);
  }
}

}  // namespace

std::vector<Letter> LettersOf(const std::vector<Stretch>& text, Weight weight, DeviceLanguage language) {
  std::vector<Letter> letters;
  for (const Stretch& stretch : text) {
    for (char32_t character : Utf8::Decode(stretch.text)) {
      if (character == U'\t') character = U' ';
      if (IsControl(character) || letters.size() == kMostLetters) continue;
      letters.push_back(LetterOf(character, weight, language));
      letters.back().color = stretch.color;
    }
  }
  while (!letters.empty() && letters.back().IsBlank()) letters.pop_back();
  if (!letters.empty()) MarkBreaks(letters);
  return letters;
}

}  // namespace zephrane
