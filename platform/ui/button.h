#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"

namespace zephrane {

class Image;
class Label;

// Sinks while it is pressed and dims while it is not interactable.
class Button : public Component, public PressListener {
 public:
  std::function<void()> onClick;
  std::function<void(bool held)> onHold;

  // Its parts, where it has them.
  Object* cap = nullptr;   // what sinks
  Image* face = nullptr;   // its background
  Image* edge = nullptr;   // the side that shows below the face
  Object* veil = nullptr;  // dims it; without one it turns see-through
  Image* image = nullptr;
  Label* label = nullptr;
  float sinkDepth = 4;

  void SetInteractable(bool on);
  bool IsInteractable() const { return interactable; }

  void OnPress(const Touch&) override;
  void OnRelease() override;
  void OnClick() override;
  bool IsAvailable() const override { return interactable; }

 private:
  void SetHeld(bool held);

  bool interactable = true;
  int fingers = 0;
};

}  // namespace zephrane
