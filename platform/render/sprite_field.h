#pragma once

#include <memory>
#include <vector>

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
  // Moves the object at once, while the picture dissolves from the old place to the new one.
  void DissolveTo(Vec3 position, float seconds);
  // The sprites in and around a view, numbered in the order they were placed. Drawing looks at no others.
  std::vector<std::size_t> Near(const View& view) const;

  void OnFrame() override;
  void Draw(Painter& painter, const View& view) const override;

 private:
  struct Grid;

  std::vector<std::size_t> Near(const View& view, Vec3 origin) const;
  void DrawAt(Vec3 origin, float alpha, Painter& painter, const View& view) const;

  std::unique_ptr<Grid> grid;
  Vec3 formerOrigin;
  float formerAlpha = 0, dissolveSeconds = 1;
};

}  // namespace zephrane
