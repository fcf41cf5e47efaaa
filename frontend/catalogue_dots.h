#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;

// One dot for each plane of the shop's row, with that of the selected plane lit.
class CatalogueDots : public Component {
 public:
  std::vector<Image*> dots;
  Picture lit, unlit;

  void OnLateFrame() override;
};

}  // namespace zephrane
