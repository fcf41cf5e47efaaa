#pragma once

#include "platform/scene/component.h"

// Fades that play once, from the start of their object. One that is cut short by hiding jumps to its end.
namespace zephrane {

class Label;

// Fades its object in, holds it for five seconds and fades it out.
class FadeEffectText : public Component {
 public:
  float FadeTimer = 1;  // seconds of each fade

  void OnStart() override;
  void OnDisable() override;

 private:
  Routine FadeINFadeOut();
};

// Shows a text in white and, after a delay, takes one second from one alpha to another.
class TextFade : public Component {
 public:
  Label* text = nullptr;
  float fadeTimer = 5;  // the delay

  void OnStart() override;
  void OnDisable() override;

 protected:
  TextFade(float fromAlpha, float toAlpha) : fromAlpha(fromAlpha), toAlpha(toAlpha) {}

 private:
  Routine spriteEffect();

  float fromAlpha, toAlpha;
};

class TextFadeOutEffect : public TextFade {
 public:
  TextFadeOutEffect() : TextFade(1, 0) {}
};

class TextFadeInEffect : public TextFade {
 public:
  TextFadeInEffect() : TextFade(0, 1) {}
};

// A marker without behaviour.
class FadeInOut : public Component {};

}  // namespace zephrane
