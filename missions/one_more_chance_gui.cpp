/*
 * Runs the screen that offers to continue a run after a crash. Enabling it hides the run's
 * controls and shows the choices, and one of the panel methods then selects the panel for that
 * death. Paying coins leads straight into ContinuePlaying, while a finished video first puts the
 * continue button in place of the choices. Continuing and giving up both hide the screen, and
 * OnDisable brings the controls back.
 */
#include "missions/one_more_chance_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "core/timer.h"
#include "flight/run_status.h"
#include "frontend/ads_manager.h"
#include "missions/count_down.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {

void OneMoreChanceGUI::OnEnable() {
  timerImage->SetShown(RunStatus::Mode() == GameMode::career);
  scoreText->text = Timer::FloatToTime(Timer::instance->timer, "#00:00");
  ShowRunControls(false);
  ShowChoices(true);
  ClosePopupPanel();
}

void OneMoreChanceGUI::OnDisable() {
  // When the owner is being destroyed, the controls may be going with it, so they are left alone.
  if (!Owner().IsDoomed()) ShowRunControls(true);
}

void OneMoreChanceGUI::ShowRunControls(bool shown) {
  pauseBtn->SetShown(shown);
  pauseBtn2->SetShown(shown);
  // The tournament object is hidden in every mode but comes back only in a tournament.
  GUIManager::instance->inGameGUI->tournamentGo->SetShown(shown && RunStatus::Mode() == GameMode::tournament);
}

void OneMoreChanceGUI::ShowChoices(bool shown) {
  for (Object* choice : {coinsButton, wvButton, noVideosText, noThankyouButton}) choice->SetShown(shown);
  continueButton->SetShown(!shown);
}

void OneMoreChanceGUI::ShowPanel(const Object* panel) {
  for (Object* each : {FDPopup, SDPopup, TDPopup}) each->SetShown(each == panel);
  GetPlayerLevel();
}

void OneMoreChanceGUI::ShowFirstDeathPanel() {
  ShowPanel(FDPopup);
  // ShowChoices(true) turns on both the video button and the text that replaces it. This leaves
  // just one of them, so it must run after the screen is enabled.
  const bool hasVideo = AdsManager::instance->isVideoReady();
  wvButton->SetShown(hasVideo);
  noVideosText->SetShown(!hasVideo);
}

void OneMoreChanceGUI::GetPlayerLevel() { cLevel = MissionManager::instance->GetPlayerLevel(); }

void OneMoreChanceGUI::OnOneMoreChanceButtonClick(int cost) {
  SoundsManager::instance->PlayMenuButtonSound();
  // Having exactly the cost is enough. With less, only the popup opens and nothing is spent.
  if (ScoreHandler::instance->specialPoints < cost) return noCoinsPopup->Show();
  // ContinuePlaying makes the same test, but by then the coins would be gone.
  if (GameManager::instance->oneMoreChanceUsed) return;
  ScoreHandler::instance->removeSpecialPoints(cost);
  ContinuePlaying();
}

void OneMoreChanceGUI::OnOneMoreChanceVideoButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  countd->PressedWatchingVideo();
  AdsManager::instance->ShowRewardVideo();
}

void OneMoreChanceGUI::OnFreeCoinsButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  ClosePopupPanel();
  AdsManager::instance->ShowRewardVideo();
}

// Does not resume the run itself; it only swaps the choices for the continue button.
void OneMoreChanceGUI::WatchVideoCompleted() { ShowChoices(false); }

void OneMoreChanceGUI::ContinuePlaying() {
  GameManager& game = *GameManager::instance;
  if (game.oneMoreChanceUsed) return;
  game.gameState = GameState::game;
  game.StartGame(false, false);
  Deactivate();
}

void OneMoreChanceGUI::OnGameOverButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  Deactivate();
  GameManager& game = *GameManager::instance;
  game.planeDeaths = 0;
  // Set before GameOver so that it sees the final state. While the flag holds, ContinuePlaying
  // returns at once and no coins can be spent.
  game.oneMoreChanceUsed = true;
  game.GameOver(0);
}

void OneMoreChanceGUI::ClosePopupPanel() { noCoinsPopup->Hide(); }

void OneMoreChanceGUI::Deactivate() { Owner().Hide(); }

}  // namespace zephrane
