#pragma once

#include "flight/hazard.h"

namespace zephrane {

// A homing missile. Anything it touches sets it off.
class Missile : public Hazard {
 public:
  static inline Handle<Missile> instance;  // the one made last

  void RotateMissile() { Steer(); }
  void MoveMissile() { Thrust(); }

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnPhysicsStep() override { MoveMissile(); }

 private:
  void Touch(Object& other) override;
};

}  // namespace zephrane
