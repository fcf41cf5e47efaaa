#pragma once

#include <vector>

#include "flight/hazard_tiers.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zephrane {

// Places one kind of item on a circle around the player's plane, from its own loop or on request.
class SpawnInPlaneRadius : public Component {
 public:
  enum class ObjectTypeSpawn { missiles, points, bonus, enemyPlane, life, opponentPlane };

  ObjectTypeSpawn objectTypeSpawn = ObjectTypeSpawn::missiles;
  std::vector<Template> enemyPlanes;  // the basic hazard first, the hardest last
  std::vector<Template> points, bonus, lifes;
  Template opponentPlanes;
  HazardTiers tiers;

  float spawnSecondsOffset = 2;  // the delay of each spawn of the loop
  float secondsToSpawn = 5;      // the period of the loop
  float spawnRadius = 15;
  float opponentRadius = 100;
  bool spawnWhenTaken = false;  // no loop: only on request
  bool spawnAtStart = true;

  Handle<Object> newItem;

  void CallSpawnItem(float offset);
  void SpawnOpponent();
  // Forgets the items whose delay is running.
  void DropDelayedItems() { ++clearings; }

  void OnStart() override;

 private:
  Routine spawnItemRoutine();
  Routine SpawnItem(float offsetTime);
  const Template* Choose();
  const Template* ChooseHazard();
  void Place(const Template& item, float radius);

  int clearings = 0;
};

}  // namespace zephrane
