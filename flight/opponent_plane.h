#pragma once

#include "flight/gunship.h"

namespace zephrane {

// The one rival of a duel. It never gives up, and its explosion ends the run, whatever caused it.
class OpponentPlane : public Gunship {
 public:
  static inline Handle<OpponentPlane> instance;

  int opponentLife = 20;
  int opponentCurrentLife = 0;

  void OnCreate() override;
  void OnStart() override;

 private:
  void Touch(Object& other) override;
  void AfterExplosion() override;
  bool GivesUp() const override { return false; }
  FollowIcons::Kind ListedAs() const override { return FollowIcons::Kind::opponentPlane; }

  void TakeBullet(Object& shot);
};

// Sends in the opponent whenever a run starts or is continued in a mode that has no other threat.
class OpponentEntrance : public Component {
 public:
  void OnFrame() override;

 private:
  bool wasInGame = false;
};

}  // namespace zephrane
