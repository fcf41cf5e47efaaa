/*
 * Handles the buttons of the result screen. All but the game ad first go through CloseResult,
 * which clears what the run left in the mission manager. The buttons that move on to the next run,
 * the shop or the main menu do so through Leave, which also hides this screen and readies the
 * plane before the new screen is shown.
 */
#include "core/gui_manager.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "flight/plane.h"
#include "frontend/ads_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/game_ad.h"
#include "frontend/leaderboard.h"
#include "frontend/share_manager.h"
#include "missions/game_over_gui.h"
#include "missions/mission_manager.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

// Whichever button is pressed, the result has been dealt with and the next run starts clean.
void CloseResult() {
  SoundsManager::instance->PlayMenuButtonSound();
  MissionManager& missions = *MissionManager::instance;
  missions.ResetAllMissionGoalsCount();
  // ShowWin raises the level only while this is false, so the next win can count again.
  missions.gameCompleted = false;
  missions.UpdateFreePlay();  // the level just won may have been the last
}

}  // namespace

void GameOverGUI::Deactivate() { Owner().Hide(); }

void GameOverGUI::Leave() {
  CloseResult();
  hideBGImages();
  resetUnlockTextImages();
  Deactivate();
  // The plane may be gone by now, and then there is nothing to reset.
  if (Plane::instance) Plane::instance->ResetForRun();
}

void GameOverGUI::OnPlayButtonClick() {
  Leave();
  GUIManager::instance->ShowPreGameGUI();
}

// A win shows the play button and a loss this one, but both lead to the same pre-game screen.
void GameOverGUI::OnRetryButtonClick() { OnPlayButtonClick(); }

void GameOverGUI::OnBallShopClick() {
  Leave();
  GUIManager::instance->ShowShopGUI();
  BuyPowerUps::instance->SetPowerUpItems();
}

void GameOverGUI::OnMainMenuButtonClick() {
  Leave();
  GUIManager::instance->ShowMainMenuGUI();
}

void GameOverGUI::OnGetCoinButtonClick() {
  CloseResult();
  // Set before the video is asked for, as it marks what that video is to pay.
  pressed2xVideo = true;
  AdsManager::instance->GameOver2xVideo(increaseScore);
}

void GameOverGUI::OnLeaderboardButtonClick() {
  CloseResult();
  hideBGImages();
  resetUnlockTextImages();
  Leaderboard::instance->showLeaderboard();
}

void GameOverGUI::OnShareButtonClick(const std::string& menu) {
  CloseResult();
  ShareManager::instance->share(menu, ScoreHandler::instance->highScore);
}

void GameOverGUI::GameAdClick() { GameAd::instance->OnClickGameAd(); }

}  // namespace zephrane
