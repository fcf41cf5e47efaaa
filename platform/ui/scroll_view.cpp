#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/ui/box.h"
#include "platform/ui/interface.h"

namespace zephrane {
namespace {

constexpr float kFriction = 3;          // per second
constexpr float kSpring = 14;           // per second
constexpr float kGiveBeyondEnd = 0.4f;  // the share of a drag that still moves the content there

}  // namespace

void ScrollView::OnCreate() { Box::Of(*this).clips = true; }

void ScrollView::OnDragBegin(const Touch&) {
  dragging = true;
  velocity = {};
}

// The content follows in the late step, so that every listener of this event finds it where it was.
void ScrollView::OnDrag(const Touch& touch) {
  pendingDrag += touch.delta / Interface::PixelsPerUnit() * Axes();
}

void ScrollView::OnDragEnd() {
  FollowDrag();
  dragging = false;
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::RealDelta();
  if (!content || seconds <= 0) return;
  if (dragging) {
    if (coasts) velocity = Lerp(velocity, pendingDrag / seconds, 0.5f);
    FollowDrag();
  } else if (coasts) {
    const Vec2 overshoot = Overshoot();
    velocity *= std::exp(-(overshoot == Vec2() ? kFriction : 2 * kSpring) * seconds);
    content->SetPosition(content->Position() + velocity * seconds -
                         overshoot * (1 - std::exp(-kSpring * seconds)));
  }
}

void ScrollView::FollowDrag() {
  const Vec2 drag = std::exchange(pendingDrag, {});
  if (content)
    content->SetPosition(content->Position() + drag * (Overshoot() == Vec2() ? 1 : kGiveBeyondEnd));
}

// How far the content has left its range. Content shorter than the view belongs at its top left.
Vec2 ScrollView::Overshoot() const {
  const Rect view = Box::Of(*this).ScreenRect(), inside = content->ScreenRect();
  const Vec2 hidden = inside.Size() - view.Size();
  const Vec2 scrolled{view.min.x - inside.min.x, inside.max.y - view.max.y};
  const Vec2 beyond = scrolled - Vec2(std::clamp(scrolled.x, 0.f, std::max(hidden.x, 0.f)),
                                      std::clamp(scrolled.y, 0.f, std::max(hidden.y, 0.f)));
  return Vec2(-beyond.x, beyond.y) * Axes() / Interface::PixelsPerUnit();
}

}  // namespace zephrane
