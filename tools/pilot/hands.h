#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/rig.h"

namespace zephrane {

// The pilot's fingers on the controls of a run.
class Hands {
 public:
  static constexpr int kFramesPerDecision = 15;

  explicit Hands(Rig& rig) : rig(rig) {}
  Hands(const Hands&) = delete;
  ~Hands();  // lets go of everything

  void LookAtControls() { controls = rig.Controls(); }
  bool CanReach(const std::string& control) const { return Find(control).has_value(); }
  // The share of the plane's turn rate that the controls in use give.
  float TurnShare() const;

  void Hold(const std::string& control, bool held);
  // Lets the frames until the next decision pass, turning by that many degrees if there is time.
  void Steer(float heading, float turn, float turnRate);

 private:
  std::optional<Rect> Find(const std::string& control) const;

  Rig& rig;
  std::vector<Rig::Control> controls;
  std::map<std::string, int> fingers;  // by the control they hold
  int lastFinger = 0;
};

}  // namespace zephrane
