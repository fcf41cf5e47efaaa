#pragma once

#include "platform/desktop/later.h"
#include "platform/services/ad_network.h"

namespace zephrane {

// An ad network whose one video is a wait of five seconds. What is seen meanwhile is up to onShow.
class StandInAds : public AdNetwork, public RewardedVideo {
 public:
  static constexpr float kVideoSeconds = 5;

  StandInAds(Later& later, bool hasVideos) : later(later), hasVideos(hasVideos) {}

  std::function<void()> onShow;

  void Initialize(std::function<void()> onDone) override { later.Post(std::move(onDone)); }
  RewardedVideo& Video() override { return *this; }

  void Load(const std::string& adUnit) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  bool IsPlaying() const { return secondsLeft > 0; }
  float SecondsLeft() const { return secondsLeft; }
  void Advance(float realSeconds);
  void CloseEarly();

 private:
  void Raise(const std::function<void()>& event);

  Later& later;
  bool hasVideos;
  bool loaded = false;
  float secondsLeft = 0;
};

}  // namespace zephrane
