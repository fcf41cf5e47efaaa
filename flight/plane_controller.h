#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Body;

// Drives the player's plane forward, and holds the flight stats of the plane in use.
class PlaneController : public Component {
 public:
  static inline Handle<PlaneController> instance;

  Body* rigid = nullptr;
  float SpeedMultiplier = 2;  // units a second
  float steeringPower = 180;  // degrees a second
  float fireRate = 2;         // tenths of a second between volleys
  bool canFire = false;

  void MovePlane();
  void ResetPlanePosition();

  void OnCreate() override { instance = this; }
  void OnPhysicsStep() override { MovePlane(); }
  void OnFrame() override { ResetPlanePosition(); }
};

}  // namespace zephrane
