#pragma once

#include <array>

#include "platform/scene/routine.h"

namespace zephrane {

class Bar;
class Emitter;
class Object;

// The health bar and the smoke by which a craft shows the hits it has taken.
class DamageDisplay {
 public:
  Bar* HealthBar = nullptr;
  Bar* HealthBarFiller = nullptr;
  float fillAmt = 1;  // what the filler is easing toward
  bool showIsHealthBarVisible = false;
  float healthBarVisibilityTime = 2;

  std::array<Object*, 2> smokePosition{};
  std::array<Emitter*, 2> smokeParticles{};
  int emissionRate = 2;

  Task coDecreaseHealth;

  void ShowSmoke(bool on);
  void DisableSmoke();

 protected:
  ~DamageDisplay() = default;

  void ResetDamageDisplay();
  void UpdateHealthBar();
  void ThickenSmoke();
  // Shows the bar at a new fill for a while.
  Routine FlashHealthBar(float fill);

 private:
  void SetSmokeRate(int rate);
};

}  // namespace zephrane
