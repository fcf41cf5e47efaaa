#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class CountDown;
class Label;

// The continue screen: one more life in the same run, for coins or, at the first death, for a video.
class OneMoreChanceGUI : public Component {
 public:
  static inline Handle<OneMoreChanceGUI> instance;

  // A panel and a countdown for each death that can be continued.
  Object *FDPopup = nullptr, *SDPopup = nullptr, *TDPopup = nullptr;
  CountDown *countd = nullptr, *countd2 = nullptr, *countd3 = nullptr;
  Object* noCoinsPopup = nullptr;

  // The first panel's buttons, each together with its picture and captions.
  Object *coinsButton = nullptr, *wvButton = nullptr, *noThankyouButton = nullptr;
  Object* noVideosText = nullptr;
  Object* continueButton = nullptr;  // takes the place of all the others once a video has paid

  Object *pauseBtn = nullptr, *pauseBtn2 = nullptr;  // of the two in-run screens
  Object* timerImage = nullptr;                      // the plate that holds the run clock
  Label* scoreText = nullptr;

  int cLevel = 0;

  void ShowFirstDeathPanel();
  void ShowSecondDeathPanel() { ShowPanel(SDPopup); }
  void ShowThirdDeathPanel() { ShowPanel(TDPopup); }
  void GetPlayerLevel();
  void WatchVideoCompleted();
  void Deactivate();

  void OnOneMoreChanceButtonClick(int cost);
  void OnOneMoreChanceVideoButtonClick();
  void OnFreeCoinsButtonClick();
  void ContinuePlaying();
  void OnGameOverButtonClick();
  void ClosePopupPanel();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPanel(const Object* panel);
  void ShowChoices(bool shown);
  void ShowRunControls(bool shown);
};

}  // namespace zephrane
