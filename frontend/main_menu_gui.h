/*
 * Declares the component behind the main menu. Its widget pointers start out null and have to be
 * set before the scene calls in: OnCreate already reads gamesPlayedText, and OnStart and OnFrame
 * use most of the others. The two static members outlive a single menu, while captions, pointers
 * and the reminder flag belong to one instance.
 */
#pragma once

#include <array>
#include <string>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

// The members are only pointers to these types, so files that include the menu need not pull in
// their headers.
class Button;
class Image;
class Label;
class SoundIcon;

// The main menu: its header and controls, the daily-bonus notice, push registration and the daily reminder.
class MainMenuGUI : public Component {
 public:
  // Set in OnCreate. The push callbacks test it before use, as they can arrive when no menu is
  // alive.
  static inline Handle<MainMenuGUI> instance;
  static inline std::string soundStatus = "true";  // as stored when the game started

  Label* highscoreText = nullptr;
  Label* gamesPlayedText = nullptr;
  std::string originalGamesPlayedText;  // the caption before the count
  Label* specialPointsText = nullptr;
  Label* currentLevel = nullptr;
  Image* levelbg = nullptr;
  Label* gameVersion = nullptr;
  std::string version = "v1.0.2";
  std::string androidAppStoreUrl;

  SoundIcon* audioBtn = nullptr;
  Button* leaderboardBtn = nullptr;
  // OnStart puts this on the leaderboard button.
  Picture playservicesIcon;

  Label* dailyBonusCoinsText = nullptr;
  std::array<Color, 2> dailyBonusCoinsTextColors;  // resting, lit

  // Hidden at start, and shown when a reward video is asked for but not ready.
  Object* popupPanel = nullptr;
  Label* noAdText = nullptr;
  Label* careerModeText = nullptr;
  Label* tournamentText = nullptr;

  void OnPlayButtonClick();
  void OnShopButtonClick();
  void OnSettingsButtonClick();
  void OnLeaderboardButtonClick();
  void OnShareButtonClick(const std::string& menu);
  void OnRateButtonClick();
  void OnFreeCoinsButtonClick();
  void OnTutorialButtonClick(int num);
  void ClosePopupPanel();
  void ShowDailyBonusCoins();

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& sender);
  void PlayerSave();
  void SetLocalNotification();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { RestDailyBonusNotice(); }  // hiding ends the fade midway

 private:
  void PrepareFlareButtons();
  void RestoreSound();
  void SubscribeToPush();
  void ShowBestResult();
  void LocalizeText();
  void RestDailyBonusNotice();
  Routine DailyBonusNotice();
  Routine PlayerSaveCo();

  // Belongs to the instance, so each new menu books the reminder once more, replacing the pending
  // one.
  bool notificationSet = false;
};

}  // namespace zephrane
