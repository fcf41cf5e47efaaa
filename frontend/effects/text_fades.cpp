/*
 * Plays fades from OnStart in two ways: one leaves the fading to Box and only times it, the other
 * steps a text's alpha itself each frame. Both write their end value in OnDisable.
 */
#include "frontend/effects/text_fades.h"

#include "platform/scene/clock.h"
#include "platform/ui/box.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kHoldSeconds = 5;

}  // namespace

void FadeEffectText::OnStart() {
  Box::Of(*this).alpha = 0;
  Run(FadeINFadeOut());
}

void FadeEffectText::OnDisable() { Box::Of(*this).alpha = 0; }

Routine FadeEffectText::FadeINFadeOut() {
  Box::Of(*this).FadeTo(1, FadeTimer);
  // FadeTo is not awaited, so this wait has to cover the fade-in as well: 1 + 5 = 6 seconds by
  // default.
  co_await Seconds(FadeTimer + kHoldSeconds);
  Box::Of(*this).FadeTo(0, FadeTimer);
}

void TextFade::OnStart() {
  text->color = kWhite;
  Run(spriteEffect());
}

void TextFade::OnDisable() { text->color.a = toAlpha; }

Routine TextFade::spriteEffect() {
  co_await Seconds(fadeTimer);
  for (float progress = 0; progress < 1;) {
    progress += Clock::Delta();
    text->color.a = Lerp(fromAlpha, toAlpha, progress);
    co_await NextFrame();
  }
}

}  // namespace zephrane
