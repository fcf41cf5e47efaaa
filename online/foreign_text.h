#pragma once

#include <string_view>

namespace zephrane {

class Label;

// Shows a text that the game did not write, such as a player's name: on one line, with a question mark for
// what the fonts lack, and shortened until it fits. The suffix is always shown whole.
void ShowForeignText(Label& label, std::string_view text, std::string_view suffix = "");

}  // namespace zephrane
