#pragma once

#include <vector>

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

class SpriteField;

// Scatters a disc of clouds around the plane, once, and moves the whole disc before the plane reaches its
// rim.
class CloudsSpawner : public Component {
 public:
  SpriteField* field = nullptr;  // on this object
  std::vector<int> cloudsList;   // looks of that field
  int numberOfCloudsToSpawnEachTime = 35000;
  float maxDistanceToSpawnNewClouds = 500;
  float cloudsSpawnRadius = 800;

  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace zephrane
