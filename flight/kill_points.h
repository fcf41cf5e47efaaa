#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zephrane {

// Points by speed class, which is a hazard's thrust. An unknown class is worth 0.
int MissilePoints(float speedClass);
int EnemyPlanePoints(float speedClass);  // decoyed, or rammed under a shield
int GunHitPoints(float speedClass);      // for each bullet that hits an enemy plane or the opponent

// Adds to the score and shows the gain. Nothing is awarded for 0, or once the run has ended.
void AwardKillPoints(int points);
// The same for a bullet in the opponent, which never counts toward a tournament.
void AwardOpponentHit(int points);
// The price of taking an enemy bullet.
void ChargeHitPenalty();

// Tells of each award, for whoever counts the enemies hit. It stands among the managers.
class KillFeed : public Component {
 public:
  static inline Handle<KillFeed> instance;

  std::function<void(int points)> onKill;

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
