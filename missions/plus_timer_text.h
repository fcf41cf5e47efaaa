#pragma once

#include "missions/floating_text.h"

namespace zephrane {

// Seconds gained, beside the clock.
class PlusTimerText : public FloatingText {
 public:
  static inline Handle<PlusTimerText> instance;

  void Show(const std::string& value) { Float("+" + value); }

  void OnCreate() override {
    instance = this;
    FloatingText::OnCreate();
  }
};

}  // namespace zephrane
