#pragma once

#include <functional>

#include "platform/base/color.h"
#include "platform/ui/place.h"
#include "scenes/stage.h"

namespace zephrane {

class Button;
class MultiGameOver;
class MultiPregame;

constexpr Color kOwnRow = Color::Hex(0xffefb8);  // the player's row in any table on paper

// A cell of a table row, by its left edge and width.
inline Place Cell(float left, float width, float height, float rise = 0) {
  return At(Anchor::left, {left, rise}, {width, height});
}

// Home, Play and Shop at the foot of a screen. Gives the Play button.
Button& AddOnlineButtons(Object& screen, std::function<void()> home, std::function<void()> play,
                         std::function<void()> shop);

MultiPregame& BuildLobby(Stage& stage);
MultiGameOver& BuildMatchResult(Stage& stage, MultiPregame& lobby);
Object& BuildTournamentScreen(Stage& stage);

}  // namespace zephrane
