#pragma once

#include <optional>
#include <set>

#include "platform/base/rect.h"

namespace zephrane {

// A desktop has one pointer, so held keys act as further fingers on the controls of a run.
class KeyFingers {
 public:
  enum class Role { up, down, left, right, fire, flare, ability };

  // The ids from this one on, one for each control, are taken.
  static constexpr int kFirstFinger = 1000;

  // A still finger turns nothing. A thumb always trembles; keys and a mouse are made to, by this many pixels.
  static constexpr float kLean = 0.1f;

  void Press(Role role);
  void Release(Role role);

  // Before each frame: puts down, moves and lifts the fingers.
  void Update();

 private:
  bool IsHeld(Role role) const { return held.contains(role) || justPressed.contains(role); }
  // Whether the finger is on the control afterwards.
  bool Place(int finger, bool wanted, const std::optional<Rect>& control);
  void Steer(int finger, const std::optional<Rect>& stick);

  std::multiset<Role> held;    // two keys may share a role
  std::set<Role> justPressed;  // so that a tap shorter than a frame still counts
  std::set<int> fingersDown;
  bool leaning = false;
};

}  // namespace zephrane
