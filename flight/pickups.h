#pragma once

#include "flight/follow_icons.h"
#include "platform/scene/component.h"

namespace zephrane {

// Something that the plane collects by touching it.
class Collectible : public Component {
 public:
  void PickUp();
  void DeleteItem();

  void OnContact(Object& other) final;

 protected:
  explicit Collectible(FollowIcons::Kind kind = FollowIcons::Kind::bonus) : kind(kind) {}

 private:
  virtual void Grant() = 0;
  void Chime() const;
  void CountForCareer() const;

  FollowIcons::Kind kind;
};

// A flare, dropped on the spot.
class AutoFlares : public Collectible {
  void Grant() override;
};

// The shockwave.
class ExpandPlayerTrigger : public Collectible {
  void Grant() override;
};

// The gun badge, which only counts as a power-up collected.
class FirePlayerBullets : public Collectible {
  void Grant() override {}
};

// The shield.
class ImmortalityBonus : public Collectible {
  void Grant() override;
};

// The boost.
class SpeedBooster : public Collectible {
  void Grant() override;
};

// Full health.
class Life : public Collectible {
 public:
  Life() : Collectible(FollowIcons::Kind::life) {}

 private:
  void Grant() override;
};

// A coin, which calls for the next one.
class Point : public Collectible {
 public:
  Point() : Collectible(FollowIcons::Kind::points) {}

 private:
  void Grant() override;
};

}  // namespace zephrane
