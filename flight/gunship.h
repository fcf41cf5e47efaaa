#pragma once

#include <vector>

#include "flight/damage_display.h"
#include "flight/hazard.h"
#include "platform/scene/template.h"

namespace zephrane {

// A hazard that shoots at the plane and may take several hits: an enemy plane or the opponent.
class Gunship : public Hazard, public DamageDisplay {
 public:
  std::vector<Template> bullet;  // guns fire the first; a launcher picks any
  std::vector<Object*> firingPoint, fireMuzzlePoint;
  Template muzzleEffect;
  float bulletFireRate = 0.3f;  // the least seconds between volleys

  void RotateEnemyPlane() { Steer(); }
  void MoveEnemyPlane() { Thrust(); }
  // A volley, if the plane is within a range drawn anew each time.
  void StartFiring();

  void OnCreate() override { ResetDamageDisplay(); }
  void OnFrame() override;
  void OnPhysicsStep() override { MoveEnemyPlane(); }

 protected:
  void ArmGuns();
  bool IsPlaneWithin(float range) const;
  bool TryVolley(const Template& shot);
  // Shows a hit that it survives, which takes that share off its health bar.
  void Flinch(Object& shot, float shake, float share);

 private:
  Routine DecreaseHealth(float share) { return FlashHealthBar(fillAmt - share); }

  double nextFire = 0;
};

}  // namespace zephrane
