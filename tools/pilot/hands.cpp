/*
 * Turns wishes such as holding a control or turning by some degrees into touches on the rig.
 * LookAtControls takes the snapshot that the other methods search, so it has to be called first,
 * and again whenever the controls may have changed.
 */
#include "tools/pilot/hands.h"

#include <algorithm>
#include <cmath>

namespace zephrane {

Hands::~Hands() {
  for (const auto& [control, finger] : fingers) rig.Up(finger);
}

// A held button turns by 0.8 of the rate, in 50 of a second's 60 frames.
float Hands::TurnShare() const { return CanReach("joystick") ? 1 : 0.8f * 50 / 60; }

// Repeating a call changes nothing, as a finger goes down only on a control that has none yet. A
// control gone from the snapshot has its finger lifted even when held is true.
void Hands::Hold(const std::string& control, bool held) {
  const auto rect = Find(control);
  const auto finger = fingers.find(control);
  if (held && rect && finger == fingers.end()) {
    fingers[control] = ++lastFinger;
    rig.Down(lastFinger, rect->Center());
  } else if ((!held || !rect) && finger != fingers.end()) {
    rig.Up(finger->second);
    fingers.erase(finger);
  }
}

void Hands::Steer(float heading, float turn, float turnRate) {
  const auto stick = Find("joystick");
  Hold("joystick", true);
  const float pushed = Radians(heading + std::clamp(turn, -90.f, 90.f));
  // At 100 degrees a second a turn of 20 takes 12 frames, so the button is down in frames 0 to 11
  // and up for the last three.
  const float framesOnButton = std::abs(turn) / turnRate * 60;

  for (int frame = 0; frame < kFramesPerDecision; ++frame) {
    if (stick) {
      // A still finger turns nothing, so the thumb keeps rocking along its push.
      const float reach = stick->Size().x * (frame % 2 ? 0.42f : 0.45f);
      rig.Move(fingers.at("joystick"), stick->Center() + Vec2(std::sin(pushed), -std::cos(pushed)) * reach);
    }
    const bool turning = static_cast<float>(frame) + 0.5f < framesOnButton;
    Hold("left", turning && turn < 0);
    Hold("right", turning && turn > 0);
    rig.Frame();
  }
}

std::optional<Rect> Hands::Find(const std::string& control) const {
  const auto found = std::ranges::find(controls, control, &Rig::Control::name);
  return found == controls.end() ? std::nullopt : std::optional(found->rect);
}

}  // namespace zephrane
