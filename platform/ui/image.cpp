/*
 * Draws an image into its box, whole or filled in part. Draw measures the box in pixels, and a
 * Painting made for that one call works out the rectangle covered and paints it. Partial fills
 * rely on cuts, half-planes that stay set in the painter until they are replaced, so each fill
 * clears them at its end. A steady painting is rounded to whole pixels; otherwise edges may lie
 * between them.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/render/painter.h"
#include "platform/render/shapes.h"
#include "platform/ui/box.h"
#include "platform/ui/pixel_frame.h"

namespace zephrane {
namespace {

float ShorterSide(const Rect& rect) { return std::min(rect.Size().x, rect.Size().y); }

Vec2 Clockwise(float share) { return {std::sin(share * 2 * kPi), std::cos(share * 2 * kPi)}; }

// One drawing of an image.
class Painting {
 public:
  Painting(Painter& painter, const Image& image, const PixelFrame& frame, bool steady, Color tint)
      : painter(painter), image(image), frame(frame), steady(steady), tint(tint), rect(Covered()) {}

  void Whole() {
    if (image.shape != Image::Shape::picture) return Rounded(rect);
    const float width = steady ? rect.Size().x : Patches::StandardSize(rect.Size().x);
    painter.Stamp(painter.patches.OfPicture(image.picture, width), frame.basis, rect, tint);
  }

  void FromLeft(float share) {
    const float edge = Lerp(rect.min.x, rect.max.x, share);
    // A bar keeps its round end for as long as there is room for one.
    const float shortest = rect.min.x + std::min(2 * Radius(), ShorterSide(rect));
    const bool bar = image.shape == Image::Shape::rounded;
    // A bar 100 long and 20 high with a radius of 10 is drawn 20 long and cut at 10 for a share of
    // 0.1; at 0.5 it is simply drawn 50 long.
    if (!bar || edge < shortest) painter.SetCuts({CutAt({edge, 0}, {-1, 0})});
    bar ? Rounded({rect.min, {std::max(edge, shortest), rect.max.y}}) : Whole();
    painter.SetCuts({});
  }

  void ClockwiseFromTop(float share) {
    const Vec2 middle = rect.Center();
    const Painter::Cut end = CutAt(middle, Clockwise(share - 0.25f));
    // Two cuts through the middle leave at most a half, so beyond that the right half is painted
    // first and the rest on the left: at 0.75, the lower left quarter.
    if (share > 0.5f) {
      painter.SetCuts({CutAt(middle, {1, 0})});
      Whole();
    }
    painter.SetCuts({CutAt(middle, {share > 0.5f ? -1 : 1, 0}), end});
    Whole();
    if (IsCircle()) {
      RoundOff(Clockwise(0), Clockwise(-0.25f));
      RoundOff(Clockwise(share), Clockwise(share + 0.25f));
    }
    painter.SetCuts({});
  }

 private:
  bool IsCircle() const { return image.shape == Image::Shape::ring && image.radius <= 0; }
  float Radius() const { return IsCircle() ? ShorterSide(rect) : image.radius * frame.pixelsPerUnit; }
  float Thickness() const {
    return image.shape == Image::Shape::ring ? image.thickness * frame.pixelsPerUnit : 0;
  }

  Rect Covered() const {
    const Rect& box = frame.rect;
    if (image.shape != Image::Shape::picture && !IsCircle()) {
      return steady ? Rect{frame.Snapped(box.min), frame.Snapped(box.max)} : box;
    }
    const Vec2 native = IsCircle() ? Vec2(1) : image.picture.NativeSize();
    // The largest fit that keeps the proportions: a 200 by 100 picture in a square box of 100
    // becomes 100 by 50.
    float width = std::min(box.Size().x, box.Size().y * native.x / native.y);
    if (steady) width = std::round(width);
    const Vec2 size = native * (width / native.x);
    // Pixels are made from the top left, so that is the corner to snap.
    Vec2 topLeft = box.Center() + size * Vec2(-0.5f, 0.5f);
    if (steady) topLeft = frame.Snapped(topLeft);
    return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
  }

  Painter::Cut CutAt(Vec2 point, Vec2 normal) const {
    // Taking off the origin leaves a pure direction, turned and scaled with the box.
    return {frame.basis.ToScreen(point), frame.basis.ToScreen(normal) - frame.basis.origin};
  }

  void Rounded(const Rect& part) {
    PaintRounded(painter, frame.basis, {part, steady ? std::round(Radius()) : Radius(), Thickness(), steady},
                 tint);
  }

  // Half a disc on the end of an arc.
  void RoundOff(Vec2 direction, Vec2 outward) {
    const float reach = Thickness() / 2;
    const Vec2 end = rect.Center() + direction * (ShorterSide(rect) / 2 - reach);
    // Only the half beyond the end of the arc is painted, so that a see-through tint is not laid
    // on twice.
    painter.SetCuts({CutAt(end, outward)});
    PaintRounded(painter, frame.basis, {{end - reach, end + reach}, reach, 0, steady}, tint);
  }

  Painter& painter;
  const Image& image;
  const PixelFrame& frame;
  bool steady;
  Color tint;
  // Covered() reads the members above, so this one has to be declared after them.
  Rect rect;
};

}  // namespace

void Image::SetNativeSize() {
  if (!picture) return;
  Box& box = Box::Of(*this);
  // Changing size by the difference also works for a stretched box, where size is only what is
  // added to the stretch.
  box.size += picture.NativeSize() - box.Size();
}

void Image::Draw(Painter& painter, const Box& box, float alpha) const {
  const PixelFrame frame(box);
  if (!(fill > 0) || frame.rect.IsEmpty() || (shape == Shape::picture && !picture)) return;
  Painting painting(painter, *this, frame, drawnSize.Holds(ShorterSide(frame.rect)),
                    Painter::Covering(color.WithAlpha(color.a * alpha)));
  if (fill >= 1) return painting.Whole();
  fillKind == FillKind::fromLeft ? painting.FromLeft(fill) : painting.ClockwiseFromTop(fill);
}

}  // namespace zephrane
