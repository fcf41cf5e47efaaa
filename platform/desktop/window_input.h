#pragma once

#include "platform/desktop/key_fingers.h"
#include "platform/desktop/letterbox.h"

union SDL_Event;

namespace zephrane {

// Turns a window's touches, mouse and keys into the fingers and keys that the game knows.
class WindowInput {
 public:
  // The mouse counts in the window's own units, which on a HiDPI display are not pixels.
  void Take(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowUnits);
  void BeginFrame();

 private:
  void PressMouse(Vec2 position);
  void TakeKey(int scancode, bool down);
  void TakeTouch(const SDL_Event& event, const Letterbox& letterbox);

  KeyFingers keyFingers;
  std::optional<Vec2> mouseOnStick;  // where it is, while it holds the joystick
  bool leaning = false;
};

}  // namespace zephrane
