#pragma once

#include "platform/base/vector.h"

// Interfaces for components on a Box. A touch goes to the nearest listener of each kind on the box
// that was hit or above it.
namespace zephrane {

struct Touch {
  Vec2 position;  // pixels from the bottom left
  Vec2 delta;     // since this finger's last drag event
};

class PressListener {
 public:
  virtual void OnPress(const Touch&) {}
  // Always follows a press: also when the finger begins to drag something else, or the control is hidden.
  virtual void OnRelease() {}
  virtual void OnClick() {}  // released over the control
  virtual bool IsAvailable() const { return true; }

 protected:
  ~PressListener() = default;
};

class DragListener {
 public:
  virtual void OnDragBegin(const Touch&) {}
  virtual void OnDrag(const Touch&) {}  // at most once a frame, and only when the finger moved
  virtual void OnDragEnd() {}
  virtual float DragSlack() const { return 8; }  // interface units a finger may slip before it drags

 protected:
  ~DragListener() = default;
};

}  // namespace zephrane
