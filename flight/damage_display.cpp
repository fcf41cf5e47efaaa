/*
 * Shows damage as a health bar that appears for a moment after a hit, and as smoke that thickens.
 * FlashHealthBar sets the target and the visibility flag, and UpdateHealthBar has to run each
 * frame to apply them.
 */
#include "flight/damage_display.h"

#include "platform/render/bar.h"
#include "platform/render/emitter.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kBarEasing = 5;  // per second
constexpr int kSmokePerHit = 2;

Color HealthColor(float fill) {
  // The limits are inclusive: 0.6 is still green, 0.5 is yellow and 0.2 is red.
  if (fill >= 0.6f) return {0, 1, 0, 1};
  if (fill >= 0.3f) return {1, 0.9215686f, 0.01568628f, 1};
  return {1, 0, 0, 1};
}

}  // namespace

void DamageDisplay::ResetDamageDisplay() {
  fillAmt = 1;
  HealthBar->SetEnabled(false);
  HealthBarFiller->SetEnabled(false);
  ShowSmoke(false);
}

void DamageDisplay::UpdateHealthBar() {
  HealthBar->SetEnabled(showIsHealthBarVisible);
  HealthBarFiller->SetEnabled(showIsHealthBarVisible);
  // Closes part of the gap each frame: at 60 frames a second, about a twelfth.
  HealthBarFiller->fill = Lerp(HealthBarFiller->fill, fillAmt, Clock::Delta() * kBarEasing);
}

Routine DamageDisplay::FlashHealthBar(float fill) {
  fillAmt = fill;
  HealthBarFiller->color = HealthColor(fill);
  showIsHealthBarVisible = true;
  co_await Seconds(healthBarVisibilityTime);
  showIsHealthBarVisible = false;
}

void DamageDisplay::ShowSmoke(bool on) {
  for (Object* smoke : smokePosition) smoke->SetShown(on);
}

void DamageDisplay::ThickenSmoke() { SetSmokeRate(emissionRate + kSmokePerHit); }

void DamageDisplay::DisableSmoke() { SetSmokeRate(0); }

void DamageDisplay::SetSmokeRate(int rate) {
  // Remembered so that the next hit adds to it: a rate of 4 becomes 6.
  emissionRate = rate;
  for (Emitter* smoke : smokeParticles) smoke->rate = static_cast<float>(rate);
}

}  // namespace zephrane
