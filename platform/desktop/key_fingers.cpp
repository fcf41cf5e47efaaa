/*
 * Plays held keys as fingers on the joystick and the buttons that can be reached right now. Press
 * and Release only change the held and just-pressed roles; Update then compares these with the
 * fingers already down and queues the difference in Touches.
 */
#include "platform/desktop/key_fingers.h"

#include <algorithm>

#include "platform/input/touches.h"
#include "platform/ui/interface.h"

namespace zephrane {
namespace {

using Role = KeyFingers::Role;

// The order fixes the finger ids: the joystick has 1000, left 1001 and ability 1005.
constexpr std::pair<Role, std::string_view> kButtons[] = {{Role::left, "left"},
                                                          {Role::right, "right"},
                                                          {Role::fire, "fire"},
                                                          {Role::flare, "flare"},
                                                          {Role::ability, "ability"}};

constexpr float kStickReach = 0.4f;  // as a share of its width

}  // namespace

void KeyFingers::Press(Role role) {
  held.insert(role);
  justPressed.insert(role);
}

void KeyFingers::Release(Role role) {
  // Erases one entry only, so with both shift keys down, letting go of one keeps fire held.
  if (const auto one = held.find(role); one != held.end()) held.erase(one);
}

void KeyFingers::Update() {
  if (held.empty() && justPressed.empty() && fingersDown.empty()) return;
  const auto controls = Interface::ReachableControls();
  const auto find = [&](std::string_view name) {
    const auto control = std::ranges::find(controls, name, &Interface::Control::name);
    return control != controls.end() ? std::optional(control->rect) : std::nullopt;
  };

  int finger = kFirstFinger;
  Steer(finger++, find("joystick"));
  for (const auto& [role, name] : kButtons) Place(finger++, IsHeld(role), find(name));
  // A tap shorter than a frame is put down by this Update and lifted by the next.
  justPressed.clear();
}

bool KeyFingers::Place(int finger, bool wanted, const std::optional<Rect>& control) {
  Touches& touches = Touches::Current();
  if (wanted && control) {
    if (fingersDown.insert(finger).second) touches.Down(finger, control->Center());
    return true;
  }
  // A control that is out of reach gets a cancel, so that no click follows.
  if (fingersDown.erase(finger)) control ? touches.Up(finger) : touches.Cancel(finger);
  return false;
}

void KeyFingers::Steer(int finger, const std::optional<Rect>& stick) {
  // Opposite keys cancel out to zero, which lifts the finger.
  const Vec2 direction(IsHeld(Role::right) - IsHeld(Role::left), IsHeld(Role::up) - IsHeld(Role::down));
  if (!Place(finger, direction != Vec2(), stick)) return;
  leaning = !leaning;
  // On a stick 200 pixels wide the finger is 80 and 80.1 pixels from the centre by turns, on
  // diagonals too.
  const float reach = stick->Size().x * kStickReach + (leaning ? kLean : 0);
  Touches::Current().Move(finger, stick->Center() + direction / Length(direction) * reach);
}

}  // namespace zephrane
