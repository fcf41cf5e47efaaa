#pragma once

#include <optional>

#include "flight/follow_icons.h"
#include "platform/scene/component.h"

namespace zephrane {

class Body;
class Sprite;
class Trigger;

// What missiles, enemy planes and the opponent share: they chase the plane under thrust, blow up once, and
// fade away when their time is up.
class Hazard : public Component {
 public:
  static constexpr float kTopSpeed = 6;

  float steeringPower = 3;     // radians a second
  float SpeedMultiplier = 20;  // the thrust, which is also the class that sets its points
  float suicideTime = 30;      // seconds until it gives up the chase
  Body* rigid = nullptr;
  Sprite* sprite = nullptr;
  Trigger* col = nullptr;

  bool follow = true;
  bool suicided = false;
  bool HitFlares = false;  // it touched a flare, so the plane need not fear it

  void Explode();
  void Suicide();
  void DeleteItem();
  void RemoveFromlist();

  void OnStart() override;
  void OnDisable() override { RemoveFromlist(); }
  void OnFrame() override;
  void OnContact(Object& other) final;
  void OnContactStay(Object& other) final;

 protected:
  virtual void Touch(Object& other) = 0;
  virtual void AfterExplosion() {}
  virtual bool GivesUp() const { return true; }
  virtual FollowIcons::Kind ListedAs() const { return FollowIcons::Kind::enemyPlane; }

  void Steer();
  void Thrust();

  // From here to the player's plane, while there is one.
  std::optional<Vec3> ToPlane() const;

 private:
  Routine SuicideRoutine();
  Routine SelfDestroyRoutine();

  bool exploded = false;
};

}  // namespace zephrane
