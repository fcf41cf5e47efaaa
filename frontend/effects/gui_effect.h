#pragma once

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

class Box;

// Base of the effects with which a GUIElement appears and disappears.
class GUIEffect : public Component {
 public:
  float secondsToWaitToStart = 0;
  Box* rect = nullptr;
  bool isExecuting = false, isFinished = false;

  virtual void Initialize() { rect = getRect(); }
  virtual void EffectUpdate() {}  // each frame while isExecuting
  virtual Routine startEffect();
  virtual void reset() {}
  virtual Routine effect();
  virtual Box* getRect() const;

  void OnFrame() override;
  void OnDisable() override { isExecuting = false; }
};

// Scales its object a little beyond the size it was built with, and then back to that size.
class Swell : public GUIEffect {
 public:
  float enlargmentVelocity = 4;  // scale a second
  float maxDilatationOffset = 0.1f;

  void OnCreate() override;
  Routine startEffect() override;
  void EffectUpdate() override;

 protected:
  virtual void OnSettled() = 0;

 private:
  Vec3 finalSize;
  bool reachedMaxDilatation = false;
};

// Pops its object in from nothing.
class Enlarge : public Swell {
 public:
  void OnEnable() override;
  Routine startEffect() override;

 private:
  void OnSettled() override;
};

// Swells and settles until it is disabled.
class Pulsate : public Swell {
 private:
  void OnSettled() override {}
};

}  // namespace zephrane
