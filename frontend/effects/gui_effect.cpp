/*
 * Drives scale effects from a flag: Swell's startEffect raises isExecuting, and the base's OnFrame
 * calls EffectUpdate while it holds. Each swing goes out to a peak and back, then ends in
 * OnSettled, where Enlarge lowers the flag and Pulsate lets the next swing begin.
 */
#include "frontend/effects/gui_effect.h"

#include "platform/scene/clock.h"
#include "platform/ui/box.h"

namespace zephrane {

Routine GUIEffect::startEffect() {
  co_await Seconds(secondsToWaitToStart);
  co_await effect();
}

Routine GUIEffect::effect() { co_await NextFrame(); }

Box* GUIEffect::getRect() const { return Owner().Find<Box>(); }

void GUIEffect::OnFrame() {
  if (isExecuting) EffectUpdate();
}

void Swell::OnCreate() { finalSize = Owner().localScale; }

Routine Swell::startEffect() {
  reachedMaxDilatation = isFinished = false;
  isExecuting = true;
  co_await NextFrame();
}

void Swell::EffectUpdate() {
  // For a built size of 1 and the default offset, the target is 1.1 going out and 1 coming back.
  // At 4 a second, Enlarge needs 1.1 / 4 = 0.275 seconds out from zero and 0.1 / 4 = 0.025 back.
  const Vec3 target = finalSize + (reachedMaxDilatation ? 0 : maxDilatationOffset);
  const float step = enlargmentVelocity * Clock::Delta();
  Vec3& scale = Owner().localScale;
  scale = {MoveTowards(scale.x, target.x, step), MoveTowards(scale.y, target.y, step), 0};
  // The x axis alone decides when a leg ends.
  if (scale.x != target.x) return;

  reachedMaxDilatation = !reachedMaxDilatation;
  if (!reachedMaxDilatation) OnSettled();
}

// Zero from the moment of enabling keeps the object unseen through any delay before its effect
// starts.
void Enlarge::OnEnable() { Owner().localScale = Vec3(0); }

Routine Enlarge::startEffect() {
  Owner().localScale = Vec3(0);
  co_await Swell::startEffect();
}

void Enlarge::OnSettled() {
  isExecuting = false;
  isFinished = true;
}

}  // namespace zephrane
