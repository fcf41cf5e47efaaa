#pragma once

#include <gtest/gtest.h>

#include "tests/support/game.h"

namespace zephrane {

class Plane;

// A run in which the spawners' loops stand still, so that only what a test places is in the sky. The
// first plane, the hazards and the spawners have fixed stats here, so that tuning the game breaks no test.
class EmptySky : public Game {
 public:
  explicit EmptySky(GameMode mode = GameMode::career, Saved saved = {}, Options options = Options());

  // A hazard or pick-up by its name in the data, "Opponent", "Flare", "PlayerBullet" or "EnemyBullet", at an
  // offset from the plane. Gunships hold their fire.
  Object& Put(const std::string& name, Vec3 offset = {}, float heading = 0);
  Object& PutArmed(const std::string& name, Vec3 offset, float heading = 0);
  // Long enough for what was placed to touch.
  void Step() { Wait(0.05f); }

  void Fly(const std::string& planeName);
  void Hold(int finger, std::string_view control);

  Plane& Player() const;
  float Heading() const;
  int Score() const;
  int Count(std::string_view tag) const;
};

// Takes the continue that is on offer, for coins.
void BuyContinue(Game& game);

// Out of the plane's way, and out of the guns' range.
inline const Vec3 kAside{40, 0, 0};

}  // namespace zephrane
