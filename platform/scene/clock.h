#pragma once

#include "platform/base/single.h"

namespace zephrane {

// Game time, which follows the time scale, and real time, which does not. Both move once a frame.
class Clock : public Single<Clock> {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;  // a stall never makes the game race

  static float Delta() { return Current().realDelta * Current().frameScale; }
  static float RealDelta() { return Current().realDelta; }
  static double Now() { return Current().now; }
  static double RealNow() { return Current().realNow; }

  static float Scale() { return Current().scale; }
  static void SetScale(float scale) { Current().scale = scale; }

  static int FrameRate() { return Current().frameRate; }
  static void SetFrameRate(int framesPerSecond) { Current().frameRate = framesPerSecond; }

  void BeginFrame(float realSeconds);
  // Runs after input, so that a tap on pause already stops this frame.
  void Advance();

 private:
  double now = 0, realNow = 0;
  float realDelta = 0, scale = 1, frameScale = 1;
  int frameRate = 60;
};

}  // namespace zephrane
