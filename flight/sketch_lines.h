#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zephrane {

class Sprite;

// Leaves a dashed line behind a moving object.
class SketchLineParticle : public Component {
 public:
  Template segment;
  Object* sketchLine = nullptr;  // rides on the object, where the segments are dropped
  float dist = 0.8f;             // from one segment to the next

  void OnStart() override;
  void OnLateFrame() override;

 private:
  Vec3 savedLinePosition;
  Handle<Object> lastDroppedLine;
};

// Fades a dropped segment away. It sits on the child that carries the segment's sprite.
class SketchFadeEffect : public Component {
 public:
  Sprite* sprite = nullptr;
  float fadeTimer = 5;  // seconds before the fade begins

  void OnStart() override;

 private:
  Routine Fade();
};

// The parent of every dropped segment.
class SketchLinesContainer : public Component {
 public:
  static inline Handle<SketchLinesContainer> instance;

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
