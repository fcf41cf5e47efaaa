#pragma once

#include "missions/floating_text.h"

namespace zephrane {

// The points just won or lost: "+10", "-2". Each in-run screen has one below it.
class Plus10Text : public FloatingText {
 public:
  static inline Handle<Plus10Text> instance;

  Label* scoreText = nullptr;  // an optional caption

  void Show(const std::string& value) { Float(value); }

  void OnCreate() override {
    instance = this;
    FloatingText::OnCreate();
  }

 private:
  Label* Caption() const override { return scoreText; }
};

}  // namespace zephrane
