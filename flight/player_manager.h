#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zephrane {

class Button;
class Label;

// Makes the player's plane, keeps its flares, and fires the shooter plane's automatic gun.
class PlayerManager : public Component {
 public:
  static inline Handle<PlayerManager> instance;

  Template planeToSpawn;

  Template FlaresCollider;
  std::vector<Handle<Object>> FlareContainer;
  float FlaresDeploymentTimer = 5;
  int flaresCount = 5;
  Button* FlareButton = nullptr;
  Button* FlareButtonNC = nullptr;  // the NC pair is the career screen's
  Label* flareCountText = nullptr;
  Label* flareCountTextNC = nullptr;

  void SpawnNewPlane();
  void SpawnMultiPlane();

  void LoadFlaresCount();
  void ShowFlaresCount();  // on both texts
  void ShowFlareButtons(bool on);
  void DeployFlares();

  void StartContinuousFire();
  void StopContinuousFire();
  void ContinuousFire();

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  Routine FlareRoutine();

  Task continuousFire;
  double nextFire = 0;
};

}  // namespace zephrane
