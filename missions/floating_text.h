#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;

// Shows the label of its object for a second of game time, then fades it out over another.
class FloatingText : public Component {
 public:
  void OnCreate() override;
  // No fade runs on a hidden screen, so a text left from the last run would stand for good.
  void OnEnable() override { SetVisible(false); }

 protected:
  void Float(std::string value);
  virtual Label* Caption() const { return nullptr; }  // shows and fades with the text

 private:
  Routine Fade();
  void SetVisible(bool visible);
  void SetColor(Color color);

  Label* text = nullptr;
  Color originalColor;
};

}  // namespace zephrane
