/*
 * Moves the scale back and forth, turning whenever a bound is reached. By default each way takes
 * 0.25 / 0.5 = 0.5 seconds of real time.
 */
#include "frontend/pulsate_game_obj.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {

void PulsateGameObj::Pulsate() {
  if (currentRatio >= growthBound) {
    grow = true;
  } else if (currentRatio <= shrinkBound) {
    grow = false;
  }
  currentRatio =
      MoveTowards(currentRatio, grow ? shrinkBound : growthBound, Clock::RealDelta() * approachSpeed);
  (gameObj ? *gameObj : Owner()).localScale = Vec3(currentRatio);
}

}  // namespace zephrane
