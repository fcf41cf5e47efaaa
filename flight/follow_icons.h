#pragma once

#include <array>
#include <vector>

#include "flight/spawn_in_plane_radius.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;
class Sprite;

// Lists what the spawners have placed, and points to it from the edge of the screen while it is out of sight.
class FollowIcons : public Component {
 public:
  using Kind = SpawnInPlaneRadius::ObjectTypeSpawn;
  using Items = std::vector<Handle<Sprite>>;

  static inline Handle<FollowIcons> instance;

  Items SpawnedPoint, SpawnedEnemyPlane, SpawnedBonus, SpawnedLife, SelectedOpponent;

  // Boxes hung from the bottom left of the screen, with a picture that points up.
  std::array<Object*, 7> enemyPlaneIcon{};
  Object* pointIcon = nullptr;
  Object* bonusIcon = nullptr;
  Object* lifeIcon = nullptr;
  Object* opponentIcon = nullptr;

  Label* distance = nullptr;
  Object* distCanvas = nullptr;  // holds that label, upright beside the opponent's arrow
  float distanceInset = 40;      // from that arrow, in interface units

  void AssignLastPoint(Object& item) { Assign(Kind::points, item); }
  void AssignLastBonus(Object& item) { Assign(Kind::bonus, item); }
  void AssignLastEnemyPlane(Object& item) { Assign(Kind::enemyPlane, item); }
  void AssignLastLife(Object& item) { Assign(Kind::life, item); }
  void AssignOpponent(Object& item) { Assign(Kind::opponentPlane, item); }
  void Assign(Kind kind, Object& item);
  void RemoveElement(Kind kind, Object& item);
  void DestroyAll(Kind kind);

  void FollowItem(const Sprite& target, Object& arrow);

  void OnCreate() override { instance = this; }
  void OnLateFrame() override;

 private:
  Items* ListOf(Kind kind);
  void FollowEntry(const Items& items, std::size_t index, Object& arrow, bool wanted);
  void ShowDistance();
};

}  // namespace zephrane
