/*
 * Moves a gleam along its local x, turning at either bound: transparent on the way back, half
 * opaque on the way out. By default each way takes 0.25 / 0.5 = 0.5 seconds.
 */
#include "frontend/effects/shine.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {

void Shine::DoShine() {
  if (currentRatio >= x2) {
    shineOn = true;
  } else if (currentRatio <= x1) {
    shineOn = false;
  }
  shineImg->color = kWhite.WithAlpha(shineOn ? 0 : 0.5f);
  currentRatio = MoveTowards(currentRatio, shineOn ? x1 : x2, Clock::Delta() * approachSpeed);
  shineImg->Owner().localPosition.x = currentRatio;
}

}  // namespace zephrane
