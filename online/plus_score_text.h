#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;

// The rise or fall that shows beside a score for a moment.
class PlusScoreText : public Component {
 public:
  Label* text = nullptr;
  Label* writtenScoretext = nullptr;
  Color plusColor, minusColor;

  void OnCreate() override;
  void OnEnable() override { Tint(originalColor.WithAlpha(0)); }

  // A positive value gets its plus sign here; a negative one brings its own minus.
  void Show(const std::string& value, bool positive);

 private:
  Routine FadeOut();
  void Tint(Color color);
  void EnableTexts(bool on);

  Color originalColor;
  Task fade;
};

}  // namespace zephrane
