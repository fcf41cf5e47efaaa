#pragma once

#include "missions/floating_text.h"

namespace zephrane {

// The banner that announces a met objective.
class ObjectiveCompleteText : public FloatingText {
 public:
  static inline Handle<ObjectiveCompleteText> instance;

  void Show(const std::string& value) { Float(" " + value); }

  void OnCreate() override {
    instance = this;
    FloatingText::OnCreate();
  }
};

}  // namespace zephrane
