/*
 * Runs the fire-button gun and its panel. OnFrame fires while the button is held, eases the bar,
 * counts down a reload when the magazine is empty, and lets the space key fire too. StartFire
 * guards the shot: it needs a plane, a running clock, a bullet and a claimed volley, and FireGuns
 * then picks the volley by plane name.
 */
#include "flight/player_firing.h"

#include "core/vibration.h"
#include "flight/guns.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/plane_in_use.h"
#include "flight/run_status.h"
#include "platform/base/format.h"
#include "platform/input/keys.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr int kEmptyVibration = 150;
constexpr float kBarEasing = 5;  // per second

}  // namespace

void PlayerFiring::OnEnable() {
  instance = this;
  if (Plane::instance) ResetFiring();
  bulletPowerUpTime = increaseReloadTime;
}

void PlayerFiring::ResetFiring() {
  bulletCount = kMagazine;
  isFiring = false;
  increaseReloadTime = Plane::instance->reloadTime;
  ShowLoaded(true);
}

void PlayerFiring::OnFrame() {
  if (isFiring) StartFire();
  UpdateMagazineBar();
  if (bulletCount <= 0) Reload();
  if (Keys::WentDown(Key::space)) StartFire();
}

void PlayerFiring::StartFire() {
  if (!Plane::instance || Clock::Scale() == 0) return;
  bulletFireRate = PlaneController::instance->fireRate;
  // An empty magazine fails first, so no volley is claimed without a bullet to fire.
  if (bulletCount > 0 && ClaimVolley(nextFire, bulletFireRate)) {
    FireGuns();
    --bulletCount;
  }
  // Checked after the shot, so the one that uses the last bullet clicks too.
  if (bulletCount <= 0) ClickEmpty();
}

void PlayerFiring::FireGuns() {
  const auto row = volleys.find(PlaneInUseName());
  const Volley& volley = row == volleys.end() ? plainVolley : row->second;
  const auto [fire, flash] = Plane::instance->PointSet(volley.guns);
  FireVolley(fire, flash, volley.bullet, volley.flash);
}

void PlayerFiring::ClickEmpty() {
  Vibrate(kEmptyVibration);
  fireBulletBtn->image->picture = bulletsEmpty;
}

// The bar drops at once with each volley, and fills up slowly after a reload.
void PlayerFiring::UpdateMagazineBar() {
  const float target = static_cast<float>(bulletCount) / kMagazine;
  const float blend = Clock::Delta() * kBarEasing;
  float& fill = bulletPower->fill;
  // At 60 frames a second blend is about 0.083: a reload closes 8% of the gap each frame, while a
  // shot leaves only 8% of it.
  fill = bulletCount >= kMagazine ? Lerp(fill, 1.f, blend) : Lerp(target, fill, blend);
}

void PlayerFiring::Reload() {
  if (RunStatus::IsInGame()) bulletPowerUpTime -= Clock::Delta();
  const int seconds = static_cast<int>(bulletPowerUpTime) % 60;
  // Cutting to whole seconds ends the wait below 1, so a 30 second reload takes just over 29.
  if (seconds <= 0) {
    bulletCount = kMagazine;
    bulletPowerUpTime = increaseReloadTime;
    ShowLoaded(true);
    return;
  }

  ShowLoaded(false);
  countdownText->text = Format("{:02}", seconds);
  flashTime -= Clock::Delta();
  if (flashTime <= 0) flashTime = 1;
  // The signs show for the first half of each one-second cycle and hide for the second.
  ShowEmptyIndicators(flashTime >= 0.5f);
}

void PlayerFiring::ShowLoaded(bool loaded) {
  fireBulletBtn->image->picture = loaded ? bulletsFilled : bulletsEmpty;
  magazineIcon->SetEnabled(loaded);
  if (!loaded) return;
  countdownText->text = " ";
  ShowEmptyIndicators(false);
}

void PlayerFiring::ShowEmptyIndicators(bool on) {
  emptyIndication->Owner().SetShown(on);
  emptyIndication2->Owner().SetShown(on);
}

}  // namespace zephrane
