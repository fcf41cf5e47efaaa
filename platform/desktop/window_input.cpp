/*
 * Sorts SDL events into two ways in: the mouse and screen touches go straight to Touches, while
 * keys go to Keys or KeyFingers. Take handles the events one by one, then BeginFrame runs once,
 * turning held keys into fingers and nudging a mouse that holds the joystick.
 */
#include "platform/desktop/window_input.h"

#include <SDL.h>

#include "platform/input/keys.h"
#include "platform/input/touches.h"
#include "platform/ui/interface.h"

namespace zephrane {
namespace {

using Role = KeyFingers::Role;

// Touch ids are reduced to 0 to 998, the mouse has 999 and KeyFingers start at 1000, so the three
// never collide.
constexpr int kMouseFinger = KeyFingers::kFirstFinger - 1;

// By their place on the keyboard, so that they work in a Russian layout too.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::back}, {SDL_SCANCODE_AC_BACK, Key::back}, {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_D, Key::d},         {SDL_SCANCODE_R, Key::r},          {SDL_SCANCODE_C, Key::c},
    {SDL_SCANCODE_I, Key::i}};
constexpr std::pair<SDL_Scancode, Role> kFingerKeys[] = {
    {SDL_SCANCODE_UP, Role::up},       {SDL_SCANCODE_DOWN, Role::down},   {SDL_SCANCODE_LEFT, Role::left},
    {SDL_SCANCODE_RIGHT, Role::right}, {SDL_SCANCODE_LSHIFT, Role::fire}, {SDL_SCANCODE_RSHIFT, Role::fire},
    {SDL_SCANCODE_F, Role::flare},     {SDL_SCANCODE_E, Role::ability}};

}  // namespace

void WindowInput::Take(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowUnits) {
  Touches& touches = Touches::Current();
  // Half a unit more aims at the middle of the mouse's square. In a window of 450 by 800 units and
  // 900 by 1600 pixels, the mouse at (224, 0) gives (449, 1599).
  const auto mouseAt = [&](int x, int y) { return letterbox.ToPicture((Vec2(x, y) + 0.5f) / windowUnits); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A repeat would add the role to the held ones once more, and the single release would leave
      // it stuck.
      if (!event.key.repeat) TakeKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) PressMouse(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        touches.Move(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
      if (mouseOnStick) mouseOnStick = mouseAt(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touches.Up(kMouseFinger);
      mouseOnStick.reset();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TakeTouch(event, letterbox); break;
  }
}

void WindowInput::BeginFrame() {
  keyFingers.Update();
  if (!mouseOnStick) return;
  leaning = !leaning;
  // Touches drops a move that ends where it began, so the position has to differ from frame to
  // frame.
  Touches::Current().Move(kMouseFinger, *mouseOnStick + Vec2(leaning ? KeyFingers::kLean : 0));
}

void WindowInput::PressMouse(Vec2 position) {
  Touches::Current().Down(kMouseFinger, position);
  mouseOnStick.reset();
  // Only a press that starts on the joystick is made to tremble; dragging onto it later does not
  // count.
  for (const auto& [name, rect] : Interface::ReachableControls()) {
    if (name == "joystick" && rect.Contains(position)) mouseOnStick = position;
  }
}

void WindowInput::TakeKey(int scancode, bool down) {
  for (const auto& [code, key] : kKeys) {
    // Only the way down matters here, whereas a finger key needs its release as well.
    if (code == scancode && down) Keys::Current().Press(key);
  }
  for (const auto& [code, role] : kFingerKeys) {
    if (code == scancode) down ? keyFingers.Press(role) : keyFingers.Release(role);
  }
}

void WindowInput::TakeTouch(const SDL_Event& event, const Letterbox& letterbox) {
  // A touch pad's fingers are not on the picture; they move the mouse.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The system counts its touches upward for ever; those down together are close in number.
  const int finger = static_cast<int>(static_cast<Uint64>(event.tfinger.fingerId) % kMouseFinger);
  // SDL already gives touches as shares of the window, so they need no window units.
  const Vec2 position = letterbox.ToPicture({event.tfinger.x, event.tfinger.y});
  Touches& touches = Touches::Current();
  if (event.type == SDL_FINGERDOWN) touches.Down(finger, position);
  if (event.type == SDL_FINGERMOTION) touches.Move(finger, position);
  if (event.type == SDL_FINGERUP) touches.Up(finger);
}

}  // namespace zephrane
