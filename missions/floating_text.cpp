/*
 * Float sets the text, brings back its full colour and starts the routine that holds, fades and
 * finally hides it, with the optional caption treated the same way throughout.
 */
#include "missions/floating_text.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void FloatingText::OnCreate() {
  text = Owner().Find<Label>();
  // Kept as the starting colour of each fade, because fading overwrites the label's own.
  originalColor = text->color;
  SetVisible(false);
}

void FloatingText::Float(std::string value) {
  text->text = std::move(value);
  SetVisible(true);
  // An earlier fade may have left the labels transparent.
  SetColor(originalColor);
  Run(Fade());
}

Routine FloatingText::Fade() {
  co_await Seconds(kHoldSeconds);
  for (float progress = 0; progress < 1;) {
    progress += Clock::Delta() / kFadeSeconds;
    SetColor(Lerp(originalColor, originalColor.WithAlpha(0), progress));
    co_await NextFrame();
  }
  SetVisible(false);
}

void FloatingText::SetVisible(bool visible) {
  for (Label* label : {text, Caption()}) {
    if (label) label->SetEnabled(visible);
  }
}

void FloatingText::SetColor(Color color) {
  for (Label* label : {text, Caption()}) {
    if (label) label->color = color;
  }
}

}  // namespace zephrane
