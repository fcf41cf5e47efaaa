/*
 * Runs the main menu. OnStart prepares the flare buttons, sound and captions, subscribes to push
 * messages and, after a delay, books the daily reminder. OnFrame then keeps rewriting the counters
 * and the record line from the managers' current values. The click handlers play the button sound
 * and hand over to the singletons behind the other screens. A push token is saved first and then
 * leads to a device registration with the game server.
 */
#include "frontend/main_menu_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "core/settings.h"
#include "core/sounds_manager.h"
#include "core/store_keys.h"
#include "flight/player_manager.h"
#include "frontend/ads_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/daily_reminder.h"
#include "frontend/leaderboard.h"
#include "frontend/share_manager.h"
#include "frontend/tutorial_gui.h"
#include "missions/mission_manager.h"
#include "missions/sound_icon.h"
#include "online/game_server_client.h"
#include "platform/audio/audio.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/services/device.h"
#include "platform/services/notifications.h"
#include "platform/services/push_messaging.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kReminderDelay = 5;
constexpr float kNoticeLitSeconds = 2;

void Click() { SoundsManager::instance->PlayMenuButtonSound(); }

}  // namespace

void MainMenuGUI::OnCreate() {
  instance = this;
  // The label's own text serves as the prefix. OnFrame overwrites the label with prefix and count,
  // so the prefix is copied before the first frame; appending to the label itself would pile up a
  // number each frame.
  originalGamesPlayedText = gamesPlayedText->text;
}

void MainMenuGUI::OnStart() {
  PrepareFlareButtons();
  RestoreSound();
  leaderboardBtn->image->picture = playservicesIcon;
  gameVersion->text = version;
  popupPanel->Hide();
  LocalizeText();

  // Opening the menu drops a pending reminder at once. The delayed call below books the next one,
  // 24 hours from then.
  Notifications::Current().CancelAll();
  SubscribeToPush();
  After(kReminderDelay, [this] {
    RestDailyBonusNotice();
    SetLocalNotification();
  });
}

void MainMenuGUI::PrepareFlareButtons() {
  PlayerManager& player = *PlayerManager::instance;
  // The state is kept as text. Any value other than "true" or "false" leaves the buttons as they
  // are, and the stored count is loaded only when they are shown.
  const std::string& bought = MissionManager::instance->flaresBought;
  if (bought == "false") {
    player.ShowFlareButtons(false);
  } else if (bought == "true") {
    player.ShowFlareButtons(true);
    player.flaresCount = Store::GetInt(StoreKey::kFlareCount);
    player.ShowFlaresCount();
  }
}

void MainMenuGUI::RestoreSound() {
  // On a first run nothing is stored yet. Writing "true" gives the read below a definite value, so
  // the game starts with sound.
  if (!Store::Has(StoreKey::kSoundStatus)) {
    Store::SetString(StoreKey::kSoundStatus, "true");
    Store::Flush();
  }
  soundStatus = Store::GetString(StoreKey::kSoundStatus);
  Log::Debug("SoundStatus: " + soundStatus);
  // Only the exact text "true" gives volume; any other stored value mutes the game.
  Audio::SetMasterVolume(soundStatus == "true" ? 1 : 0);
  audioBtn->Refresh();
}

void MainMenuGUI::LocalizeText() {
  careerModeText->text = LocalizationManager::MainMenuCareerModeString;
  tournamentText->text = LocalizationManager::tournamentString;
  noAdText->text = LocalizationManager::panelNoAdString;
  dailyBonusCoinsText->text = LocalizationManager::dailyCoinsBonusString;
}

// Reading the values anew each frame keeps the labels current without the code that changes them
// having to tell the menu.
void MainMenuGUI::OnFrame() {
  ShowBestResult();
  gamesPlayedText->text = originalGamesPlayedText + std::to_string(ScoreHandler::instance->numberOfGames);
  specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
  currentLevel->text = MissionManager::LevelCaption();
  // Without a caption its background would stand empty, so it is hidden too.
  if (currentLevel->text.empty()) levelbg->Owner().Hide();
}

// The other modes keep the line that was last shown.
void MainMenuGUI::ShowBestResult() {
  const GameMode mode = ModeSelector::instance->gameMode;
  if (mode == GameMode::career) {
    highscoreText->text =
        Format("{}<color=#14A3FFFF>{}</color>", LocalizationManager::MainMenuHighScoreTextString,
               ScoreHandler::instance->highScore);
  } else if (mode == GameMode::tournament) {
    highscoreText->text =
        Format("{} : <color=#7F7FFF>{}</color>", LocalizationManager::tournamentHighscoreHeaderString,
               SaveManager::Instance->state.tournamentEntries);
  }
}

void MainMenuGUI::OnPlayButtonClick() {
  Click();
  // The career list starts with the pre-mission step; everything else goes to the pre-game screen.
  // The menu hides itself in both cases.
  if (MissionManager::IsCareerList()) {
    GameManager::instance->StartPreMissions();
  } else {
    GUIManager::instance->ShowPreGameGUI();
  }
  Owner().Hide();
}

void MainMenuGUI::OnShopButtonClick() {
  Click();
  Owner().Hide();
  GUIManager::instance->ShowShopGUI();
  BuyPowerUps::instance->SetPowerUpItems();
}

void MainMenuGUI::OnSettingsButtonClick() {
  Settings::instance->settingsGUI->Show();
  Click();
}

void MainMenuGUI::OnLeaderboardButtonClick() {
  Click();
  Leaderboard::instance->showLeaderboard();
}

void MainMenuGUI::OnShareButtonClick(const std::string& menu) {
  Click();
  ShareManager::instance->share(menu, 0);
}

void MainMenuGUI::OnRateButtonClick() {
  Click();
  Device::Current().OpenUrl(androidAppStoreUrl);
}

// Plays a reward video if one is ready. Otherwise it requests one, so that a later click can
// succeed, and shows the popup in the meantime.
void MainMenuGUI::OnFreeCoinsButtonClick() {
  Click();
  if (AdsManager::instance->isVideoReady()) {
    AdsManager::instance->ShowRewardVideo();
  } else {
    AdsManager::instance->RequestRewardedVideo();
    popupPanel->Show();
  }
}

void MainMenuGUI::OnTutorialButtonClick(int num) {
  Click();
  GUIManager::instance->ShowTutorialGUI();
  TutorialGUI::instance->ResetTutorial();
  // The number goes to the tutorial screen unchanged, after the reset.
  TutorialGUI::instance->menuType = num;
}

void MainMenuGUI::ClosePopupPanel() { popupPanel->Hide(); }

void MainMenuGUI::ShowDailyBonusCoins() { Run(DailyBonusNotice()); }

// Holds the lit colour for two seconds and then fades to the resting one in about a second. With
// frames of 0.25 seconds, faded runs 0.25, 0.5, 0.75, 1. Since it advances before the colour is
// written, the last pass reaches the resting colour instead of stopping a step short.
Routine MainMenuGUI::DailyBonusNotice() {
  const Color resting = dailyBonusCoinsTextColors[0], lit = dailyBonusCoinsTextColors[1];
  dailyBonusCoinsText->color = lit;
  co_await Seconds(kNoticeLitSeconds);
  for (float faded = 0; faded < 1;) {
    faded += Clock::Delta();
    dailyBonusCoinsText->color = Lerp(lit, resting, faded);
    co_await NextFrame();
  }
}

// Serves as the end state of the notice: it runs after the start-up delay and again whenever the
// menu is disabled.
void MainMenuGUI::RestDailyBonusNotice() { dailyBonusCoinsText->color = dailyBonusCoinsTextColors[0]; }

// The service outlives the scene, so its callbacks go to whichever menu is alive.
void MainMenuGUI::SubscribeToPush() {
  PushMessaging::Current().Subscribe(
      [](const std::string& token) {
        if (instance) instance->OnTokenReceived(token);
      },
      [](const std::string& sender) {
        if (instance) instance->OnMessageReceived(sender);
      });
}

// RegisterDevice is given no token, so the new one is put into the saved state before the
// registration starts.
void MainMenuGUI::OnTokenReceived(const std::string& token) {
  SaveManager::Instance->state.deviceToken = token;
  SaveManager::Instance->UpdateState();
  PlayerSave();
}

void MainMenuGUI::OnMessageReceived(const std::string& sender) {
  Log::Debug("Received a new message from: " + sender);
}

void MainMenuGUI::PlayerSave() { Run(PlayerSaveCo()); }

// A failure needs no handling: the next token is posted anew.
Routine MainMenuGUI::PlayerSaveCo() {
  // The local lives in the coroutine's frame, so the request lasts for as long as the routine is
  // suspended on it.
  const WebRequest request = GameServerClient::RegisterDevice();
  co_await request;
}

void MainMenuGUI::SetLocalNotification() {
  // std::exchange sets the flag and returns its old value: the first call gets false and
  // schedules, later calls on the same menu get true and do nothing. Without it, each call would
  // push the reminder back to 24 hours from that call.
  if (!std::exchange(notificationSet, true)) ScheduleDailyReminder();
}

}  // namespace zephrane
