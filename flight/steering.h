#pragma once

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"

namespace zephrane {

class Box;

// The joystick: while the finger moves, the plane turns toward the compass heading of the stick. It sits on
// the stick's background, whose pivot is the middle of its top or bottom edge.
class JoystickControlScript : public Component, public PressListener, public DragListener {
 public:
  static inline Handle<JoystickControlScript> instance;

  Box* controllerBG = nullptr;
  Box* controller = nullptr;  // the knob
  Vec3 inputVector;

  void OnCreate() override { instance = this; }
  void OnEnable() override { Center(); }
  void OnDisable() override { Center(); }
  void OnRelease() override { Center(); }
  void OnDrag(const Touch& touch) override;
  float DragSlack() const override { return 0; }

 private:
  void Center();
  void SetStick(Vec3 direction);
};

// A rotate button: it turns the plane for as long as it is held, to the side that its object's tag names.
class Controller2 : public Component {
 public:
  void SetHeld(bool held);

  void RotateLeft() { Rotate(1); }
  void RotateRight() { Rotate(-1); }
  void Rotate(float leftward);
};

// A pad that turns the plane by a fixed step in every frame while it is held.
class Controller22 : public Component, public PressListener {
 public:
  float rotateSensitivity = 1;  // clockwise
  bool canRotate = false;

  void OnPress(const Touch&) override { canRotate = true; }
  void OnRelease() override { canRotate = false; }
  void OnFrame() override;
};

}  // namespace zephrane
