#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Image;
class Label;

// The cells of one row of the tournament rankings.
class PlayerData : public Component {
 public:
  Image* bgImg = nullptr;
  Label* rankText = nullptr;
  Image* vehicleImg = nullptr;
  Label* idText = nullptr;
  Label* scoreText = nullptr;
  // A row shows its prize where it has one, and else its country.
  Label* countryText = nullptr;
  Label* prizeText = nullptr;
  Object* coinImg = nullptr;
};

}  // namespace zephrane
