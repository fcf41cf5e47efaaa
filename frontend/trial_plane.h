#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace zephrane {

class Button;
class Image;
class Label;
class ShopItem;

// The plane of the day, which a video lets the player fly for a while. Its clocks follow the calendar and
// live in the saved record.
class TrialPlane : public Component {
 public:
  static inline Handle<TrialPlane> instance;
  static constexpr int kVideoRequest = 1;  // in SaveState::rewardAdId, while the trial's video plays

  ShopItem* defaultItem = nullptr;  // back in use when a trial ends
  std::vector<ShopItem*> trailShopItems;
  ShopItem* todayShopItem = nullptr;
  float trialTimeInSecs = 600;
  float trialTimeForNewPlanes = 86400;

  Object* menuUI = nullptr;
  Label* MenuTimerText = nullptr;
  Object* trialPanel = nullptr;
  std::array<Image*, 2> previewShopItemImg{};
  std::vector<Object*> heliBlades, usNavyBlades;
  Label* panelTimerText = nullptr;
  Button* watchButton = nullptr;  // unavailable once the plane of the day has had its trial
  Object* useButton = nullptr;
  Label* freeTrialText = nullptr;
  Label* tryThisPlaneText = nullptr;
  Label* tryThisPlaneForText = nullptr;
  Label* mins10Text = nullptr;
  Label* offerEndsInText = nullptr;
  Label* afterShortVideoAdText = nullptr;
  Label* startFreeTrialText = nullptr;
  Label* selectThisPlaneText = nullptr;

  void OnClickTrialPlane();
  void OnClickCancle();
  void OnClickWatchAd();
  void OnAdCompleted();
  void OnClickUsePlane();
  void ExtendedPlaneObjects();
  void CorrectTimer();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetUp();
  void FillCaptions();
  void ShowPlane();
  void ShowOffer();
  void ShowCountdown(int secondsLeft);
  void EndTrial();

  double sLeft = 0;  // seconds: of the trial, or else until the next draw
  bool init = false;
};

}  // namespace zephrane
