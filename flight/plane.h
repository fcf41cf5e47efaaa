#pragma once

#include <array>
#include <span>

#include "flight/damage_display.h"
#include "platform/scene/component.h"

namespace zephrane {

class PlaneController;
class Sprite;

// The player's plane: its health, its power-ups, and what becomes of it when something touches it.
class Plane : public Component, public DamageDisplay {
 public:
  static inline Handle<Plane> instance;
  static constexpr int kFullHealth = 20;

  float InvulnerabilityBonusTime = 2;   // shield seconds
  float InvulnerabilityBonusTime2 = 2;  // shockwave seconds
  float SpeedIncreaseTimer = 2;         // boost seconds
  float Speed = 5;                      // added by the boost
  float reloadTime = 30;

  Sprite* invulnerabilityCircle = nullptr;
  Object* biginvulnerabilityCircle = nullptr;

  bool isInvulnerable = false;
  bool showIsInvulnerableCircle = false;
  bool isInvulnerable2 = false;  // the shockwave is on
  bool isSpeedBoosted = false;
  bool isFiring = false;  // the shooter plane's automatic gun is on

  int planeLife = kFullHealth;
  int planeCurrentLife = kFullHealth;
  bool isHealthBarVisible = false;

  std::array<Object*, 2> firingPoint{}, fireEffectPoints{};
  std::array<Object*, 3> firePointThree{}, fireEffectPointThree{};
  std::array<Object*, 4> firePointFour{}, fireEffectPointFour{};
  std::array<Object*, 6> firePointSix{}, fireEffectPointSix{};

  Task coShield, coShield2, coBoost, coIncreaseHealth;

  struct GunPoints {
    std::span<Object*const> fire, flash;
  };
  GunPoints PointSet(int guns) const;  // of 2, 3, 4 or 6 guns

  void LoadPowerUpDurations();
  void TriggerInvulnerability();
  void DestroyMissilesInRadiusOfPlane();
  void SpeedBooster();
  void IncreasePlaneHealth();

  // These two leave the flags to their caller; EndShield and EndBoost do the whole job.
  void StopShield();
  void StopSpeedBooster();

  // Each is safe to call at any time.
  void RestoreHealth();
  void EndShield();
  void EndBoost();
  void HideHealthBar();
  void ResetForRun();  // all four, and no shockwave or smoke

  void Explode();
  void MultiExplode();
  void ObjectiveCompleted();
  bool HasExploded() const { return exploded; }

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnContact(Object& other) override;

 private:
  Routine ShieldRoutine();
  Routine ShockwaveRoutine();
  Routine BoostRoutine();
  Routine DecreaseHealth();
  Routine IncreaseHealth();
  Routine ShowHealth(float fill);
  void SetBoostEffect(bool on);
  void EndPowerUps();

  void TouchShielded(Object& other);
  void TouchUnshielded(Object& other);
  void HitByEnemy(Object& other);
  void TakeBullet(Object& bullet);
  void Absorb(Object& other);
  bool BlowUp();

  PlaneController* controller = nullptr;
  bool exploded = false;
};

}  // namespace zephrane
