#pragma once

#include <memory>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/render/visual.h"

namespace zephrane {

// Thousands of still, unturned sprites that move only with their object. Those off screen cost nothing.
class SpriteField : public Visual {
 public:
  struct Look {
    Picture picture;
    Vec2 size;
    Color color;
  };

  SpriteField();
  ~SpriteField() override;

  int AddLook(Look look);  // gives the index that Place takes
  void Place(int look, Vec3 localPosition);
  std::size_t Count() const;

  void Draw(Painter& painter, const View& view) const override;

 private:
  struct Grid;
  std::unique_ptr<Grid> grid;
};

}  // namespace zephrane
