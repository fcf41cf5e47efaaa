/*
 * Draws many still pictures that move as one field, looking only at those near the view. Looks are
 * added first and sprites placed by their index; a grid of cells, in the field's own coordinates,
 * is filled on the first search and stays valid when the field moves. During a dissolve the field
 * is drawn twice, fading out at its former place and in at the new one.
 */
#include "platform/render/sprite_field.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/painter.h"
#include "platform/render/shapes.h"
#include "platform/render/view.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kCellSide = 32;

// Floor keeps cells equal on both sides of zero: -1 falls in cell -1, where a bare cast would put
// it in cell 0.
int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kCellSide)); }

}  // namespace

struct SpriteField::Grid {
  struct Placed {
    int look;
    Vec3 position;
  };

  std::vector<Look> looks;
  std::vector<Placed> sprites;
  float reach = 0;  // of the largest look, from its middle

  // Filled when the field is first looked at, so a game that is never drawn does not pay for it.
  std::map<std::pair<int, int>, std::vector<std::size_t>> cells;
  // How many sprites are in cells already. Sprites may only be appended, as the cells hold their
  // indices.
  std::size_t filed = 0;
  float lowest = 0, highest = 0;

  void FileNewSprites() {
    for (; filed < sprites.size(); ++filed) {
      const Vec3 position = sprites[filed].position;
      cells[{CellOf(position.x), CellOf(position.z)}].push_back(filed);
      lowest = std::min(lowest, position.y);
      highest = std::max(highest, position.y);
    }
  }
};

SpriteField::SpriteField() : grid(std::make_unique<Grid>()) {}

SpriteField::~SpriteField() = default;

int SpriteField::AddLook(Look look) {
  grid->reach = std::max({grid->reach, look.size.x / 2, look.size.y / 2});
  grid->looks.push_back(std::move(look));
  return static_cast<int>(grid->looks.size()) - 1;
}

// The look must be an index that AddLook of this same field returned; it is not checked here.
void SpriteField::Place(int look, Vec3 localPosition) { grid->sprites.push_back({look, localPosition}); }

std::size_t SpriteField::Count() const { return grid->sprites.size(); }

void SpriteField::DissolveTo(Vec3 position, float seconds) {
  // Must be read before SetPosition. A call during a dissolve drops the older place and starts
  // again from the present one.
  formerOrigin = Owner().Position();
  formerAlpha = 1;
  dissolveSeconds = seconds;
  Owner().SetPosition(position);
}

// Over 2 seconds, a frame of 0.5 takes off 0.25. It stops at 0, which ends the dissolve.
void SpriteField::OnFrame() { formerAlpha = std::max(0.f, formerAlpha - Clock::Delta() / dissolveSeconds); }

std::vector<std::size_t> SpriteField::Near(const View& view) const { return Near(view, Owner().Position()); }

std::vector<std::size_t> SpriteField::Near(const View& view, Vec3 origin) const {
  grid->FileNewSprites();
  const Rect seen = view.Footprint(origin.y + grid->lowest, origin.y + grid->highest);
  if (seen.IsEmpty()) return {};
  // Widened by the reach, since a sprite is filed by its middle and may show while that is
  // outside. The y here is the world's z.
  const Vec2 min = seen.min - Vec2(origin.x, origin.z) - grid->reach;
  const Vec2 max = seen.max - Vec2(origin.x, origin.z) + grid->reach;

  std::vector<std::size_t> near;
  for (int column = CellOf(min.x); column <= CellOf(max.x); ++column) {
    const auto end = grid->cells.upper_bound({column, CellOf(max.y)});
    // The map sorts by column and then row, so this visits just the filled cells of the column.
    for (auto cell = grid->cells.lower_bound({column, CellOf(min.y)}); cell != end; ++cell) {
      near.insert(near.end(), cell->second.begin(), cell->second.end());
    }
  }
  // Back to the order of placing, so overlapping sprites do not swap as the view moves across
  // cells.
  std::ranges::sort(near);
  return near;
}

void SpriteField::Draw(Painter& painter, const View& view) const {
  if (formerAlpha > 0) DrawAt(formerOrigin, formerAlpha, painter, view);
  DrawAt(Owner().Position(), 1 - formerAlpha, painter, view);
}

void SpriteField::DrawAt(Vec3 origin, float alpha, Painter& painter, const View& view) const {
  for (const std::size_t index : Near(view, origin)) {
    const Grid::Placed& sprite = grid->sprites[index];
    const Look& look = grid->looks[sprite.look];
    const Basis basis =
        view.BasisOf(origin + sprite.position, kRight * look.size.x / 2.f, kForward * look.size.y / 2.f);
    PaintPicture(painter, look.picture, basis, Painter::Covering(look.color.WithAlpha(look.color.a * alpha)));
  }
}

}  // namespace zephrane
