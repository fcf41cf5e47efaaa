#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zephrane {

class Label;
class ShopItem;

// Describes the special plane whose page is showing, and records it as the player's choice.
class SpecialPlaneSelector : public Component {
 public:
  static inline Handle<SpecialPlaneSelector> instance;

  std::vector<ShopItem*> shopItems;  // page p shows item p + 1; item 0 stands for no special plane
  Label* planeNameText = nullptr;
  Label* specialSpeedMultiplierText = nullptr;
  Label* specialTurningRadiusText = nullptr;
  Label* specialFireRateText = nullptr;
  Label* planeSpecialityText = nullptr;

  static void ClearChoice();

  void OnSelectPlane(int index);
  void Percentage(int index);

  void OnCreate() override { instance = this; }
  void OnEnable() override { ClearChoice(); }
};

}  // namespace zephrane
