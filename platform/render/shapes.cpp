/*
 * Turns shapes, pictures and shadows into stamps of patches, placed by a basis. A rounded shape is
 * cut into nine pieces that all draw on one disc, so its corners stay round while its sides
 * stretch. Pictures and shadows that miss the screen return before asking for a patch, which
 * spares the frame's time for making them.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/display.h"
#include "platform/render/painter.h"

namespace zephrane {
namespace {

// Plain colour is quicker to paint than a texture, but breaks the batch.
constexpr float kPlainArea = 6000;

// One of the three columns or rows of a rounded shape, and where it lies in the disc.
struct Slice {
  float from, to, sourceFrom, sourceTo;
};

// The outer slices take in the clear pixel around the disc, which smooths the straight edges too.
std::array<Slice, 3> Slices(float from, float to, float radius, float discSide) {
  // A disc of side 22 has radius 10; drawn with radius 5, its clear pixel is half a pixel wide.
  // The last slice reads the first one's source backwards, and the middle one stretches the disc's
  // centre line.
  const float discRadius = discSide / 2 - 1, rim = radius / discRadius;
  return {{{from - rim, from + radius, -1, discRadius},
           {from + radius, to - radius, discSide / 2, discSide / 2},
           {to - radius, to + rim, discRadius, -1}}};
}

float PictureWidth(const Picture& picture, const Basis& basis) {
  const Vec2 native = picture.NativeSize();
  // The axes are half sides, hence the doubling. For a 200 by 100 picture with axes of 50 and 40,
  // the height asks for more: 160 rather than 100.
  const float width = 2 * std::max(Length(basis.xAxis), Length(basis.yAxis) * native.x / native.y);
  return std::min<float>(Patches::StandardSize(width), Display::Width());
}

}  // namespace

void PaintRounded(Painter& painter, const Basis& basis, const RoundedShape& shape, Color tint) {
  const Rect& rect = shape.rect;
  if (rect.IsEmpty()) return;
  const float radius =
      std::min({std::max(shape.radius, shape.thickness), rect.Size().x / 2, rect.Size().y / 2});
  if (radius < 0.5f) return painter.Stamp({}, basis, rect, tint);

  const float discRadius = shape.steady ? radius : Patches::StandardSize(radius);
  // The outline is scaled with the disc: 2 at radius 10 becomes 2.4 on a disc of 12, and shrinks
  // back to 2 when stamped.
  const Patch disc = painter.patches.OfDisc(discRadius, shape.thickness * discRadius / radius);
  const auto columns = Slices(rect.min.x, rect.max.x, radius, disc.size.x);
  const auto rows = Slices(rect.min.y, rect.max.y, radius, disc.size.y);
  // The middle comes last, so that a plain one does not split the eight textured pieces. A ring
  // has no middle to paint.
  for (int slice : {0, 1, 2, 3, 5, 6, 7, 8, 4}) {
    const Slice &column = columns[slice % 3], &row = rows[slice / 3];
    const Rect piece{{column.from, row.from}, {column.to, row.to}};
    const bool middle = slice == 4;
    if (middle && shape.thickness > 0) continue;
    const bool plain = middle && piece.Size().x * piece.Size().y > kPlainArea;
    painter.Stamp(plain ? Patch() : disc,
                  {{column.sourceFrom, row.sourceTo}, {column.sourceTo, row.sourceFrom}}, basis, piece, tint);
  }
}

void PaintPicture(Painter& painter, const Picture& picture, const Basis& basis, Color tint) {
  if (!ReachesScreen(basis)) return;
  painter.Stamp(painter.patches.OfPicture(picture, PictureWidth(picture, basis)), basis, {{-1, -1}, {1, 1}},
                tint);
}

void PaintShadow(Painter& painter, const Picture& picture, const Basis& basis, Color tint) {
  if (!ReachesScreen(basis)) return;
  const Patch shadow = painter.patches.OfShadow(picture, PictureWidth(picture, basis));
  // Leaves the silhouette on the picture's own square: a patch 104 wide holds 100 of picture, so
  // it is stamped out to 1.04.
  const Vec2 reach = shadow.size / (shadow.size - 2.f * Patches::kShadowBlur);
  painter.Stamp(shadow, basis, {-reach, reach}, tint);
}

bool ReachesScreen(const Basis& basis) {
  // Half the box around the turned square. It can touch the screen where the square itself just
  // misses, but not the other way round.
  const Vec2 reach = glm::abs(basis.xAxis) + glm::abs(basis.yAxis);
  const Vec2 min = basis.origin - reach, max = basis.origin + reach;
  return max.x > 0 && max.y > 0 && min.x < Display::Width() && min.y < Display::Height();
}

}  // namespace zephrane
