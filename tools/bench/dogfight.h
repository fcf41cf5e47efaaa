#pragma once

#include "tests/support/game.h"

namespace zephrane {

// The busiest sky the game has: a tournament past 160 s, with a six-gun plane that circles, never stops
// firing and cannot die.
class Dogfight {
 public:
  Dogfight();

  void Frame(bool draw);

 private:
  Game game;
  Rect stick;
  int frames = 0;
};

}  // namespace zephrane
