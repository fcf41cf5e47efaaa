#pragma once

#include "flight/spawn_in_plane_radius.h"
#include "platform/scene/component.h"

namespace zephrane {

// The way to the five spawners, which lie below it.
class SpawnerManager : public Component {
 public:
  static inline Handle<SpawnerManager> instance;

  SpawnInPlaneRadius* coinspawner = nullptr;
  SpawnInPlaneRadius* enemyplanespawner = nullptr;
  SpawnInPlaneRadius* bonusspawner = nullptr;
  SpawnInPlaneRadius* lifespawner = nullptr;
  SpawnInPlaneRadius* opponentspawnner = nullptr;

  void OnCreate() override { instance = this; }
};

// Marks the object that holds the spawners.
class SpawnedItemsContainer : public Component {};

}  // namespace zephrane
