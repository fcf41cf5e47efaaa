#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zephrane {

class CountDown;
class GameOverGUI;
class OneMoreChanceGUI;
class RewardedVideo;

// The game's one door to the ad network. It keeps a rewarded video loaded and pays for one that was watched.
// A screen sets its reward flag before it asks; every flag is cleared when that request ends, paid or not.
class AdsManager : public Component {
 public:
  static inline Handle<AdsManager> instance;

  RewardedVideo* rewardBasedVideo = nullptr;
  bool shouldVideoRequest = true;  // the next attempt that finds no video asks for one
  bool rewardAdComplete = false;   // the video now playing has earned its reward
  int gameoverBonusCoins2x = 0;
  CountDown* countd = nullptr;
  OneMoreChanceGUI* oneMoreChance = nullptr;
  GameOverGUI* gameovergui = nullptr;
  Sound rewardAudio;

  // Without a flag, the video pays a few coins.
  void ShowRewardVideo();
  void GameOver2xVideo(int bonusCoins);
  bool isVideoReady() const;
  void RequestRewardedVideo();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void PayReward();
  void DoubleGameOverBonus();
  void EndRequest();
};

}  // namespace zephrane
