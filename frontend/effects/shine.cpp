#include "frontend/effects/shine.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {

void Shine::DoShine() {
  if (currentRatio >= x2) {
    returning = true;
  } else if (currentRatio <= x1) {
    returning = false;
  }
  shineImg->color = kWhite.WithAlpha(returning ? 0 : 0.5f);
  currentRatio = MoveTowards(currentRatio, returning ? x1 : x2, Clock::Delta() * approachSpeed);
  shineImg->Owner().localPosition.x = currentRatio;
}

}  // namespace zephrane
