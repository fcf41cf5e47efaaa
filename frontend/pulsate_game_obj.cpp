#include "frontend/pulsate_game_obj.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {

void PulsateGameObj::Pulsate() {
  if (currentRatio >= growthBound) {
    shrinking = true;
  } else if (currentRatio <= shrinkBound) {
    shrinking = false;
  }
  currentRatio =
      MoveTowards(currentRatio, shrinking ? shrinkBound : growthBound, Clock::RealDelta() * approachSpeed);
  (gameObj ? *gameObj : Owner()).localScale = Vec3(currentRatio);
}

}  // namespace zephrane
