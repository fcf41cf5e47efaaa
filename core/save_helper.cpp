/*
 * Reads stored text leniently for SaveHelper: blanks around a value are dropped, and a bool may be
 * a word or a digit.
 */
#include "core/save_helper.h"

namespace zephrane {

std::string_view SaveHelper::Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  // For " 42\n" the first non-blank is at 1 and the last at 2, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void SaveHelper::Read(const std::string& text, bool& field) {
  const auto word = Trimmed(text);
  if (word == "true" || word == "1") field = true;
  if (word == "false" || word == "0") field = false;
}

}  // namespace zephrane
