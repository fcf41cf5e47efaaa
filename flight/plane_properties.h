#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

class Plane;
class PlaneController;
class ShopItem;
class Sprite;

// Where the guns and the effects sit on one plane's picture, each relative to its parent.
struct FitOut {
  std::vector<Vec3> firePoints, effectPoints;  // none leaves the guns where they are
  Vec3 trailGo;
  std::vector<Vec3> trails, boost, smoke;
  std::vector<Vec3> flames;  // none hides the flame
};

struct FitOutTable {
  std::map<std::string, FitOut> planes;
  FitOut fallback;
};

// Makes the one player object fly and look like the plane in use.
class PlaneProperties : public Component {
 public:
  static inline Handle<PlaneProperties> instance;

  std::shared_ptr<const FitOutTable> table;

  Plane* plane = nullptr;
  PlaneController* planeController = nullptr;
  Sprite* planeSprite = nullptr;
  Handle<ShopItem> savedShopItem;

  std::map<std::string, Object*> propellers;  // by the name of the plane that has them
  Object* trailGo = nullptr;
  Object* powerUpBooster = nullptr;
  Object* boosterFlame = nullptr;
  std::array<Object*, 2> trails{}, powerUpBoosterParticles{}, boosterFlameParticles{};

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFrame() override;

 private:
  Routine takeShopItem();
  void Become(ShopItem& item);
  void Apply(const FitOut& row);

  Task taking;
};

}  // namespace zephrane
