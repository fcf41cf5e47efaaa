/*
 * Limits each frame's real time, so a stall of 0.5 seconds counts as 0.1, and scales it into game
 * time, reading the scale again in Advance.
 */
#include "platform/scene/clock.h"

#include <algorithm>

namespace zephrane {

void Clock::BeginFrame(float realSeconds) {
  realDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
  realNow += realDelta;
  frameScale = scale;
}

void Clock::Advance() {
  frameScale = scale;
  now += Delta();
}

}  // namespace zephrane
