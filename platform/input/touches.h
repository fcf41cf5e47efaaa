#pragma once

#include <optional>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/single.h"
#include "platform/base/vector.h"

namespace zephrane {

class Component;

// The fingers on the screen, and their way to the controls. Positions are pixels from the bottom left.
class Touches : public Single<Touches> {
 public:
  // The primary pointer: the finger that has been down longest.
  static bool IsPressed() { return !Current().fingers.empty(); }
  static Vec2 Position() { return Current().primaryPosition; }  // where it is, or last was
  // Whether its press began on something that takes touches.
  static bool IsOverInterface();

  // Until this is on, only one finger counts at a time.
  static void SetMultiTouch(bool on) { Current().multiTouch = on; }

  // From the window or the rig; seen in the next frame.
  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id);
  void Cancel(int id);  // lets go without a click
  void CancelAll();

  void Dispatch();

 private:
  enum class Phase { down, move, up, cancel };
  struct Event {
    Phase phase;
    int id;
    Vec2 position;
  };
  struct Finger {
    int id;
    Vec2 start, position;
    bool overInterface = false, dragging = false;
    Handle<Component> pressed, dragged;
  };

  void Begin(const Event& event);
  void Drag(Finger& finger, Vec2 to);
  void End(int id, bool mayClick);
  static void LetGoOfHidden(Finger& finger);
  static void Release(Finger& finger);
  static void EndDrag(Finger& finger);

  std::vector<Event> queued;
  std::vector<Finger> fingers;
  Vec2 primaryPosition;
  bool multiTouch = false;
};

}  // namespace zephrane
