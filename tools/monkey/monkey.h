#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/base/chance.h"
#include "tests/support/game.h"
#include "tools/monkey/watchdog.h"

namespace zephrane {

// Does at random all that a player can do, from an early, a late or a finished career, and has every frame
// watched.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  // Throws std::runtime_error, with its last deeds, when a rule is broken.
  void Play(float seconds);

  const std::map<std::string, int>& FramesByScreen() const { return framesByScreen; }

 private:
  void Act();
  void TapAControl();
  void TapTwoAtOnce();
  void Swipe();
  void ChangeHeldFinger();
  void TurnTheCarousel();
  void SitOutTheRun();
  void PressBack();
  void LoseFocus();
  void Restart();

  Vec2 AnyPoint();
  Vec2 PointOnAControl();
  void Pass(int frames);
  void Record(std::string deed);

  Dice dice;
  Game game;
  Watchdog watchdog;
  std::set<int> heldFingers;
  std::deque<std::string> lastDeeds;
  std::map<std::string, int> framesByScreen;
  long framesPlayed = 0;
};

}  // namespace zephrane
