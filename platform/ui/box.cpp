/*
 * Works out where boxes lie on the screen and fades them. Locate keeps no result: it climbs from
 * parent box to parent box up to the whole interface and, on the way back, applies each object's
 * anchors, position, turn and scale, so a change anywhere above shows at the next call.
 * ScreenToLocal goes the other way by inverting the frame.
 */
#include "platform/ui/box.h"

#include <cmath>
#include <glm/common.hpp>

#include "platform/base/failure.h"
#include "platform/scene/clock.h"
#include "platform/ui/interface.h"

namespace zephrane {

Box& Box::Of(const Object& object) {
  Box* box = object.Find<Box>();
  if (!box) throw Failure("\"" + object.name + "\" is not part of the interface");
  return *box;
}

void Box::SetPlace(const Place& place) {
  anchorMin = place.anchorMin;
  anchorMax = place.anchorMax;
  pivot = place.pivot;
  size = place.size;
  SetPosition(place.position);
}

Vec2 Box::Position() const { return Vec2(Owner().localPosition); }
void Box::SetPosition(Vec2 position) { Owner().localPosition = Vec3(position, 0); }

Vec2 Box::Size() const {
  // With anchors apart, size is added to the stretched part: in a parent 400 wide, anchors at 0.25
  // and 0.75 with a size of -20 give 180.
  if (anchorMin == anchorMax) return size;
  const Box* parent = ParentBox();
  return (parent ? parent->Size() : Interface::Size()) * (anchorMax - anchorMin) + size;
}

void Box::FadeTo(float target, float seconds) {
  fade.Stop();
  fade = Run(Fade(target, seconds));
  // When no routine is left running, no later frame would set alpha.
  if (!fade.IsRunning()) alpha = target;
}

Box::Frame Box::ScreenFrame() const { return Locate().frame; }

Rect Box::LocalRect() const {
  const Vec2 whole = Size();
  return {-whole * pivot, whole * (1.f - pivot)};
}

Rect Box::ScreenRect() const {
  const auto [frame, rect] = Locate();
  const Vec2 middle = frame.ToScreen(rect.Center());
  // Half the upright rectangle around a turned box: 100 by 40 turned by a quarter covers 40 by
  // 100.
  const Vec2 reach = (glm::abs(frame.xAxis) * rect.Size().x + glm::abs(frame.yAxis) * rect.Size().y) * 0.5f;
  return {middle - reach, middle + reach};
}

std::optional<Vec2> Box::ScreenToLocal(Vec2 screenPoint) const {
  const auto [origin, x, y] = ScreenFrame();
  const float area = x.x * y.y - x.y * y.x;
  // Without an area the frame has no inverse, and the division below would have no meaning.
  if (std::abs(area) < 1e-8f) return std::nullopt;
  const Vec2 offset = screenPoint - origin;
  return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

Box::Placement Box::Locate() const {
  const float unit = Interface::PixelsPerUnit();
  const Box* parentBox = ParentBox();
  const auto [outer, outerRect] =
      parentBox ? parentBox->Locate() : Placement{{{}, {unit, 0}, {0, unit}}, {{}, Interface::Size()}};

  const Object& object = Owner();
  const auto axis = [&outer, &object](Vec3 direction, float scale) {
    const Vec3 turned = object.localRotation * direction * scale;
    return outer.xAxis * turned.x + outer.yAxis * turned.y;
  };
  // The pivot picks the point between the anchors, so a pivot of 0.5 between anchors 0 and 1
  // starts from the parent's middle.
  const Vec2 anchor = outerRect.min + outerRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
  const Vec2 whole = outerRect.Size() * (anchorMax - anchorMin) + size;
  return {{outer.ToScreen(anchor + Position()), axis(kRight, object.localScale.x),
           axis(kUp, object.localScale.y)},
          {-whole * pivot, whole * (1.f - pivot)}};
}

// A parent without a box counts as none, even if boxes lie further up.
Box* Box::ParentBox() const { return Owner().Parent() ? Owner().Parent()->Find<Box>() : nullptr; }

Routine Box::Fade(float target, float seconds) {
  const float from = alpha;
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::RealDelta()) {
    alpha = Lerp(from, target, elapsed / seconds);
    co_await NextFrame();
  }
  alpha = target;
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<Box>().SetPlace(place);
  return object;
}

}  // namespace zephrane
