/*
 * Counts the fingers on a button, so that the first press sinks it and only the last release
 * raises it again.
 */
#include "platform/ui/button.h"

#include "platform/ui/box.h"

namespace zephrane {
namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

void Button::SetInteractable(bool on) {
  interactable = on;
  if (veil) return veil->SetShown(!on);
  Box::Of(*this).alpha = on ? 1 : kDimmedAlpha;
}

void Button::OnPress(const Touch&) {
  if (fingers++ == 0) SetHeld(true);
}

void Button::OnRelease() {
  if (--fingers == 0) SetHeld(false);
}

void Button::OnClick() {
  if (onClick) onClick();
}

void Button::SetHeld(bool held) {
  // The shift is relative, so sinkDepth must not change while the button is held.
  if (cap) cap->localPosition.y += held ? -sinkDepth : sinkDepth;
  if (onHold) onHold(held);
}

}  // namespace zephrane
