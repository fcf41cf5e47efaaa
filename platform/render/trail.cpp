/*
 * Marks the object's path late in each frame and draws the marks as a ribbon of quads. OnLateFrame
 * adds a mark at the back and drops aged ones from the front, so the deque runs from tail to head.
 * Draw joins each mark's two edge corners to the previous mark's.
 */
#include "platform/render/trail.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/render/view.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kJump = 3;  // world units in one frame
constexpr float kShortestStep = 0.01f;

}  // namespace

void Trail::OnLateFrame() {
  const Vec3 position = Owner().Position();
  const float step = points.empty() ? kShortestStep : Distance(position, points.back().position);
  // A jump of 4 units empties the deque, and the next line then records the new place as the first
  // mark.
  if (step > kJump) points.clear();
  // Smaller steps are skipped, but they add up, since distance is measured from the last mark and
  // not from the last frame.
  if (step >= kShortestStep) points.push_back({position, Clock::Now()});
  while (!points.empty() && Clock::Now() - points.front().time > seconds) points.pop_front();
}

void Trail::Draw(Painter& painter, const View& view) const {
  if (points.size() < 2) return;
  // The cut through the middle of a disc gives the ribbon smooth edges.
  const Patch disc = painter.patches.OfDisc(width * view.PixelsPerUnit() / 2 - 1);
  // The quad samples one pixel past each side of the disc, so it widens in proportion: a disc 10
  // wide under a half width of 5 gives 5 * 12 / 10 = 6.
  const float reach = width * view.PixelsPerUnit() / 2 * (disc.size.x + 2) / disc.size.x;
  const auto onScreen = [&](std::size_t index) { return Vec2(view.ToScreen(points[index].position)); };

  Painter::Corner lastLeft, lastRight;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction runs between both neighbours, which bends the joints evenly; an end mark
    // stands in for its missing neighbour.
    const Vec2 along = onScreen(std::min(i + 1, points.size() - 1)) - onScreen(i > 0 ? i - 1 : 0);
    // The lower bound keeps marks that fall on one screen point from dividing by zero.
    const Vec2 side = Vec2(-along.y, along.x) * (reach / std::max(Length(along), 1e-3f));
    const float life = 1 - static_cast<float>(Clock::Now() - points[i].time) / seconds;
    const Color tint = Painter::Covering(color.WithAlpha(color.a * life));
    const Painter::Corner left{onScreen(i) + side, {-1, disc.size.y / 2}, tint};
    const Painter::Corner right{onScreen(i) - side, {disc.size.x + 1, disc.size.y / 2}, tint};
    if (i > 0) painter.Quad(disc, {lastLeft, left, right, lastRight});
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace zephrane
