#include "frontend/scroll_handler.h"

#include <cmath>

#include "platform/input/touches.h"
#include "platform/render/display.h"

namespace zephrane {
namespace {

constexpr float kFriction = 3;  // a frame
constexpr float kSlowestCoast = 5;

}  // namespace

void ScrollHandler::OnDisable() {
  positionVariation = scrollPower = 0;
  isScrolling = false;
}

void ScrollHandler::OnFrame() {
  decreaseScrollPower();
  if (!Touches::IsPressed()) {
    // The next press may be a tap on a button, which must not move the row.
    positionVariation = 0;
    isScrolling = false;
    return;
  }
  newMousePosition = Touches::Position().x * (kPixelsAcross / Display::Width());
  if (isScrolling) positionVariation = scrollPower = newMousePosition - previousMousePosition;
  previousMousePosition = newMousePosition;
  isScrolling = true;
}

void ScrollHandler::decreaseScrollPower() {
  const float speed = std::abs(scrollPower) - kFriction;
  scrollPower = std::nearbyint(speed) < kSlowestCoast ? 0 : std::copysign(speed, scrollPower);
}

}  // namespace zephrane
