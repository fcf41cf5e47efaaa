/*
 * Runs the entry and exit of a canvas's elements. Showing the object leads through OnEnable to
 * SpawnElements, which starts a spawn routine on each element. deactivateCanvas runs Leave, which
 * starts the disappear effects, waits and hides the object. Each direction first halts the effects
 * of the other, since both lists act on the same element.
 */
#include "frontend/effects/gui_canvas.h"

#include "frontend/effects/gui_effect.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"

namespace zephrane {
namespace {

void Halt(const std::vector<GUIEffect*>& effects) {
  for (GUIEffect* effect : effects) effect->isExecuting = false;
}

}  // namespace

void GUIElement::OnCreate() { shownAlpha = Box::Of(*this).alpha; }

void GUIElement::OnDisable() {
  for (GUIEffect* effect : spawnEffects) effect->reset();
  for (GUIEffect* effect : disappearEffects) effect->reset();
}

Routine GUIElement::spawn() {
  co_await Seconds(secondsToWaitToStart);
  Box::Of(*this).alpha = shownAlpha;
  for (GUIEffect* effect : spawnEffects) {
    effect->Initialize();
    // Awaiting here keeps the order: the next effect waits for this start, delay included. An
    // effect on an inactive object is passed over.
    if (effect->Owner().IsActive()) co_await effect->startEffect();
  }
}

void GUIElement::disappear() {
  if (disappearEffects.empty()) Box::Of(*this).alpha = 0;
  for (GUIEffect* effect : disappearEffects) Run(effect->startEffect());
}

void GUICanvas::activateCanvas() {
  if (IsActive()) {
    SpawnElements();
  } else {
    // Show triggers OnEnable, which spawns the elements, so calling SpawnElements here too would
    // start them twice.
    Owner().Show();
  }
}

void GUICanvas::deactivateCanvas() {
  if (!leaving.IsRunning()) leaving = Run(Leave());
}

void GUICanvas::SpawnElements() {
  // A Leave still in its wait would otherwise hide the canvas that has just been brought back.
  leaving.Stop();
  SetButtonsInteractable(true);
  for (GUIElement* element : guiElements) {
    Halt(element->disappearEffects);
    element->Run(element->spawn());
  }
}

void GUICanvas::SetButtonsInteractable(bool on) {
  for (Button* button : Owner().FindAllBelow<Button>()) button->SetInteractable(on);
}

Routine GUICanvas::Leave() {
  SetButtonsInteractable(false);
  for (GUIElement* element : guiElements) {
    // Ends a spawn still in its delay, which would otherwise restore the alpha and start effects
    // during the exit.
    element->StopRoutines();
    Halt(element->spawnEffects);
    element->disappear();
  }
  co_await Seconds(secondsToWaitBeforeDeactivating);
  Owner().Hide();
}

}  // namespace zephrane
