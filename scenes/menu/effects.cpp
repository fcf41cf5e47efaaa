/*
 * Attaches ready-tuned effects to menu objects. Effects for showing a screen are wrapped in a
 * GUIElement and listed in the screen's GUICanvas; a hint gets a canvas of its own, which a polled
 * condition deactivates.
 */
#include "scenes/menu/effects.h"

#include "frontend/effects/gui_canvas.h"
#include "frontend/effects/gui_effect.h"
#include "frontend/effects/shine.h"
#include "frontend/pulsate_game_obj.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

template <class Effect>
Effect& AddSpawnEffect(Object& screen, Object& object, float delay) {
  auto& effect = object.Add<Effect>();
  auto& element = object.Add<GUIElement>();
  element.spawnEffects = {&effect};
  element.secondsToWaitToStart = delay;

  // The first effect on a screen creates the canvas and later ones join it, so a screen's elements
  // share one list.
  auto* canvas = screen.Find<GUICanvas>();
  if (!canvas) canvas = &screen.Add<GUICanvas>();
  canvas->guiElements.push_back(&element);
  return effect;
}

// Needs a GUICanvas on its owner, as the result of Find is used unchecked.
struct Dismissal : Component {
  explicit Dismissal(std::function<bool()> isDue) : isDue(std::move(isDue)) {}
  void OnFrame() override {
    if (isDue()) Owner().Find<GUICanvas>()->deactivateCanvas();
  }
  std::function<bool()> isDue;
};

}  // namespace

PulsateGameObj& AddPulse(Object& object) {
  auto& pulse = object.Add<PulsateGameObj>();
  pulse.growthBound = 1.06f;
  pulse.approachSpeed = 0.1f;
  return pulse;
}

void AddShine(Object& object, Vec2 size) {
  // Inside the rounded corners, which a clip does not follow.
  auto& window = AddBox(object, "shine", Sized(size.x - 24, size.y));
  Box::Of(window).clips = true;

  auto& shine = window.Add<Shine>();
  shine.shineImg = &Theme::Icon(window, "icons/shine", Sized(size.y, size.y), kClear);
  shine.x1 = -2 * size.x;
  // For a box 220 wide the gleam runs from -440 to 440. Both ends lie far outside the clipped
  // window of 196, so it is out of sight between sweeps.
  shine.x2 = 2 * size.x;
  shine.approachSpeed = 2 * size.x;
}

void PopIn(Object& screen, Object& element, float delay) { AddSpawnEffect<Enlarge>(screen, element, delay); }

void Breathe(Object& screen, Object& element) {
  AddSpawnEffect<Pulsate>(screen, element, 0).enlargmentVelocity = 0.1f;
}

void DismissWhen(Object& hint, std::function<bool()> isHeeded) {
  auto& swell = hint.Add<Pulsate>();
  swell.enlargmentVelocity = 1;
  auto& element = hint.Add<GUIElement>();
  // Listed as a disappearing effect, so the swell belongs to the hint's exit and not its entrance.
  element.disappearEffects = {&swell};

  auto& canvas = hint.Add<GUICanvas>();
  canvas.guiElements = {&element};
  canvas.secondsToWaitBeforeDeactivating = 0.2f;
  hint.Add<Dismissal>(std::move(isHeeded));
}

}  // namespace zephrane
