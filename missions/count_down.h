#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Image;
class Label;

// The five seconds in which a continue can be taken. When they run out it gives up for the player.
class CountDown : public Component {
 public:
  static constexpr float kSeconds = 5;

  Label* text = nullptr;
  Image* dial = nullptr;  // empties with the time

  float timeLeft = kSeconds;
  bool pressedUsedCoins = false;
  bool pressedWatchingVideo = false;  // the video now asked for pays a continue

  void ResetTimer();
  // Either choice stops the count until it is reset, however the choice turns out.
  void PressedUsedCoins() { pressedUsedCoins = stopped = true; }
  void PressedWatchingVideo() { pressedWatchingVideo = stopped = true; }

  void OnEnable() override { ResetTimer(); }
  void OnDisable() override { ResetTimer(); }
  void OnFrame() override;

 private:
  void ShowTime();

  bool stopped = false;
};

}  // namespace zephrane
