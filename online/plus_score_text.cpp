/*
 * Shows a change in score for a moment: Show fills both labels and starts FadeOut, which takes
 * them to transparent and then switches them off.
 */
#include "online/plus_score_text.h"

#include "core/localization_manager.h"
#include "platform/scene/clock.h"
#include "platform/ui/label.h"

namespace zephrane {

void PlusScoreText::OnCreate() {
  originalColor = text->color;
  EnableTexts(false);
}

void PlusScoreText::Show(const std::string& value, bool positive) {
  EnableTexts(true);
  originalColor = positive ? plusColor : minusColor;
  text->text = positive ? "+" + value : value;
  writtenScoretext->text = LocalizationManager::ScoreString;
  // An earlier fade would otherwise run on and switch the labels off too soon: shown again after 1
  // second, the new value would last only half a second.
  fade.Stop();
  fade = Run(FadeOut());
}

Routine PlusScoreText::FadeOut() {
  constexpr float kFadeSeconds = 1.5f;
  for (float timer = 0; timer < kFadeSeconds;) {
    timer += Clock::Delta();
    Tint(Lerp(originalColor, originalColor.WithAlpha(0), timer / kFadeSeconds));
    co_await NextFrame();
  }
  EnableTexts(false);
}

void PlusScoreText::Tint(Color color) { text->color = writtenScoretext->color = color; }

void PlusScoreText::EnableTexts(bool on) {
  text->SetEnabled(on);
  writtenScoretext->SetEnabled(on);
}

}  // namespace zephrane
