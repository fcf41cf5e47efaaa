#pragma once

#include "flight/gunship.h"

namespace zephrane {

class MissionManager;

// An enemy plane or helicopter. The name of its picture is its kind.
class EnemyPlane : public Gunship {
 public:
  int enemyPlaneLife = 2;  // against bullets, set by its kind at start; anything else destroys it at once
  int enemyPlaneCurrentLife = 0;

  void FireMissile();

  void OnStart() override;

 private:
  void Touch(Object& other) override;
  void TakeBullet(Object& shot, bool fromPlayer);
  // Explodes, as a kill for the career's objectives and for the counter of its cause, if that has one.
  void GoDown(int MissionManager::*cause = nullptr);
};

}  // namespace zephrane
