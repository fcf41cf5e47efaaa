#pragma once

#include "platform/audio/sound.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// Fades every sprite on and below the object, and then destroys it. A component at or below it runs this.
Routine FadeAndDestroy(Object& object, float seconds);

// Destroys its object some time after its start.
class SelfDestroy : public Component {
 public:
  explicit SelfDestroy(float destructionTime = 15) : destructionTime(destructionTime) {}

  float destructionTime;

  void OnStart() override;
};

// Plays a sound when its object appears.
class SoundEffect : public Component {
 public:
  explicit SoundEffect(std::string_view name) : sound(name) {}

  void OnEnable() override { sound.Play(); }

 private:
  Sound sound;
};

// A quarter turn a second.
class ConstantRotation : public Component {
 public:
  void OnFrame() override;
};

// Turns by so many degrees in every frame, also while the game is paused.
class Rotator : public Component {
 public:
  Rotator(float x, float y, float z) : x(x), y(y), z(z) {}

  float x, y, z;

  void OnFrame() override;
};

// Tumbles slowly, which makes the flares below it dance around each other.
class RotateFlareHolder : public Component {
 public:
  void OnFrame() override;
};

}  // namespace zephrane
