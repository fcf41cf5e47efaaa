#pragma once

#include "platform/base/chance.h"

namespace zephrane {

class Game;
class Hands;
struct Sight;

// Flies runs by touch, deciding four times a second.
class Pilot {
 public:
  // attention is the share of moments at which it decides anew instead of carrying on. At 0 it never steers.
  Pilot(Game& game, std::uint64_t seed, float attention) : game(game), dice(seed), attention(attention) {}

  // Until the run is no longer being flown: won, crashed, or given up after that many seconds of its clock.
  // Gives false when it was given up, with the run still going.
  bool Fly(float mostSeconds);

 private:
  void Decide(Hands& hands, const Sight& sight);

  Game& game;
  Dice dice;
  float attention;
  float turn = 0;
  int decisionsSinceFlare = 0;
};

}  // namespace zephrane
