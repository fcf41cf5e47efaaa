/*
 * Keeps the health, the timed power-ups and the end of the player's plane. A power-up starts a
 * routine that raises flags, waits and lowers them, while OnFrame copies the shield and shockwave
 * flags to their circles, so stopping a routine early means clearing its flags by hand. The boost
 * also adds to the controller's speed and must take the same amount off again. Explode and
 * MultiExplode share BlowUp, which acts once, and then part ways: game over, or a penalty and a
 * new plane.
 */
#include "flight/plane.h"

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "core/store_keys.h"
#include "core/vibration.h"
#include "flight/explosion_spawner.h"
#include "flight/follow_icons.h"
#include "flight/plane_controller.h"
#include "flight/plane_properties.h"
#include "flight/player_manager.h"
#include "online/multi_game_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

constexpr int kCrashVibration = 200;
constexpr int kMatchDeathPenalty = 5;

// The fallback is stored when the key is new, cut to a whole number, so 2.5 would be kept and
// returned as 2.
float LoadWholeSeconds(std::string_view key, float fallback) {
  if (!Store::Has(key)) Store::SetInt(key, static_cast<int>(fallback));
  return static_cast<float>(Store::GetInt(key, static_cast<int>(fallback)));
}

}  // namespace

void Plane::OnCreate() {
  instance = this;
  controller = Owner().Find<PlaneController>();
  invulnerabilityCircle->SetEnabled(false);
  biginvulnerabilityCircle->Hide();
  RestoreHealth();
  ResetDamageDisplay();
}

void Plane::OnStart() { LoadPowerUpDurations(); }

// Hiding the plane ends its routines, and a power-up without its timer would last for ever.
void Plane::OnDisable() {
  EndPowerUps();
  HideHealthBar();
}

void Plane::OnFrame() {
  invulnerabilityCircle->SetEnabled(showIsInvulnerableCircle);
  biginvulnerabilityCircle->SetShown(isInvulnerable2);
  UpdateHealthBar();
  if (SaveManager::Instance->state.shooterPlaneSelected) controller->canFire = isFiring = true;
}

void Plane::LoadPowerUpDurations() {
  InvulnerabilityBonusTime = LoadWholeSeconds(StoreKey::kShieldSeconds, InvulnerabilityBonusTime);
  SpeedIncreaseTimer = LoadWholeSeconds(StoreKey::kBoostSeconds, SpeedIncreaseTimer);
  if (!Store::Has(StoreKey::kReloadSeconds)) Store::SetFloat(StoreKey::kReloadSeconds, reloadTime);
  reloadTime = Store::GetFloat(StoreKey::kReloadSeconds, reloadTime);
}

Plane::GunPoints Plane::PointSet(int guns) const {
  switch (guns) {
    case 3: return {firePointThree, fireEffectPointThree};
    case 4: return {firePointFour, fireEffectPointFour};
    case 6: return {firePointSix, fireEffectPointSix};
    default: return {firingPoint, fireEffectPoints};
  }
}

void Plane::TriggerInvulnerability() {
  // The old timer goes first, or it would end the new shield early.
  coShield.Stop();
  coShield = Run(ShieldRoutine());
}

// The last second blinks, to warn that the shield is about to drop.
Routine Plane::ShieldRoutine() {
  isInvulnerable = showIsInvulnerableCircle = true;
  co_await Seconds(InvulnerabilityBonusTime - 1);
  // Five blinks of 0.2 seconds fill the last second: with a bonus time of 2 the shield is steady
  // for 1 second and blinks for 1.
  for (int blink = 0; blink < 5; ++blink) {
    showIsInvulnerableCircle = false;
    co_await Seconds(0.1f);
    showIsInvulnerableCircle = true;
    co_await Seconds(0.1f);
  }
  isInvulnerable = showIsInvulnerableCircle = false;
}

void Plane::StopShield() { coShield.Stop(); }

void Plane::EndShield() {
  isInvulnerable = showIsInvulnerableCircle = false;
  StopShield();
}

void Plane::DestroyMissilesInRadiusOfPlane() {
  coShield2.Stop();
  coShield2 = Run(ShockwaveRoutine());
}

Routine Plane::ShockwaveRoutine() {
  isInvulnerable2 = true;
  co_await Seconds(InvulnerabilityBonusTime2);
  isInvulnerable2 = false;
}

void Plane::SpeedBooster() {
  // Ending a running boost first keeps speeds from adding up: 2 goes to 7, back to 2 and to 7
  // again, not to 12.
  EndBoost();
  coBoost = Run(BoostRoutine());
}

Routine Plane::BoostRoutine() {
  isSpeedBoosted = true;
  SetBoostEffect(true);
  co_await Seconds(SpeedIncreaseTimer);
  isSpeedBoosted = false;
  SetBoostEffect(false);
}

void Plane::SetBoostEffect(bool on) {
  // Speed must not change while a boost is on, or what comes off will differ from what went on.
  controller->SpeedMultiplier += on ? Speed : -Speed;
  Owner().Find<PlaneProperties>()->powerUpBooster->SetShown(on);
}

// Call this only with a boost on, since Speed comes off without a check: a plain 2 would fall to
// -3.
void Plane::StopSpeedBooster() {
  coBoost.Stop();
  SetBoostEffect(false);
}

void Plane::EndBoost() {
  // Reading and clearing the flag in one step makes a second call do nothing.
  if (std::exchange(isSpeedBoosted, false)) StopSpeedBooster();
}

void Plane::EndPowerUps() {
  EndShield();
  EndBoost();
  coShield2.Stop();
  // The stopped routine does not reach its own last line, so the flag is cleared here.
  isInvulnerable2 = false;
}

void Plane::IncreasePlaneHealth() {
  DisableSmoke();
  planeCurrentLife = kFullHealth;
  coIncreaseHealth = Run(IncreaseHealth());
  FollowIcons::instance->DestroyAll(FollowIcons::Kind::life);
}

// One bullet takes 1/20 of the bar, so a full bar goes to 0.95.
Routine Plane::DecreaseHealth() { return ShowHealth(fillAmt - 1.f / kFullHealth); }

Routine Plane::IncreaseHealth() { return ShowHealth(1); }

Routine Plane::ShowHealth(float fill) {
  isHealthBarVisible = true;
  co_await FlashHealthBar(fill);
  isHealthBarVisible = false;
}

void Plane::RestoreHealth() {
  planeCurrentLife = planeLife;
  fillAmt = 1;
}

void Plane::HideHealthBar() { isHealthBarVisible = showIsHealthBarVisible = false; }

void Plane::ResetForRun() {
  RestoreHealth();
  DisableSmoke();
  HideHealthBar();
  EndPowerUps();
}

// False when the plane has blown up already.
bool Plane::BlowUp() {
  // Later calls stop here, so two contacts cannot cost two explosions or two game overs.
  if (std::exchange(exploded, true)) return false;
  Vibrate(kCrashVibration);
  ExplosionSpawner::instance->SpawnExplosion(Owner().Position());
  Owner().Destroy();
  return true;
}

void Plane::Explode() {
  if (BlowUp()) GameManager::instance->GameOver(1);
}

void Plane::MultiExplode() {
  if (!BlowUp()) return;
  MultiGameManager::instance->AddPlayerScore(-kMatchDeathPenalty);
  ++MultiGameManager::instance->totalDeaths;
  PlayerManager::instance->SpawnMultiPlane();
}

void Plane::ObjectiveCompleted() { GameManager::instance->GameOverWin(0); }

}  // namespace zephrane
