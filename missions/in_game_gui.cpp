/*
 * Drives the screen of a run from frame to frame. OnEnable clears the clocks and shows the pieces
 * that the mode needs; after that OnFrame, only while the run moves, advances the clock, records
 * the time survived, checks the objectives and redraws. Two screens with different pieces share
 * this code, so pointers that one of them lacks are tested before use.
 */
#include "missions/in_game_gui.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "core/timer.h"
#include "flight/player_manager.h"
#include "flight/run_status.h"
#include "frontend/tutorial_gui.h"
#include "missions/mission_manager.h"
#include "missions/pause_gui.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {

bool IsRunMoving() { return Clock::Scale() != 0 && RunStatus::IsInGame(); }

void InGameGUI::OnEnable() {
  tscore = 0;
  timer = 0;
  // Must be set before ShowGroupsOfMode, which already draws the match clock from it.
  if (RunStatus::Mode() == GameMode::multiplayer) multiTimer = multiplayerTimerLength;
  gameWin = false;
  GetPlayerLevel();
  ShowGroupsOfMode();
  ShowBalanceAndLevel();
  if (objectivesPanel) BeginObjectives();
}

void InGameGUI::OnDisable() {
  // The screen can close while the game is paused, and a scale left at 0 would hold up whatever
  // comes next.
  Clock::SetScale(1);
  // No game-over screen follows a match to clear its counters, and they must not count for the career.
  if (RunStatus::Mode() == GameMode::multiplayer) MissionManager::instance->ResetAllMissionGoalsCount();
}

void InGameGUI::OnFrame() {
  if (!IsRunMoving()) return;
  AdvanceClock();
  ShowBalanceAndLevel();
  // Stored ahead of CheckWin, so a check that reads it sees this frame's time. The cast drops the
  // fraction: 59.9 seconds count as 59.
  MissionManager::instance->timeSurvived = static_cast<int>(Timer::instance->timer);
  CheckWin();
  if (IsObjectiveRun()) {
    ShowObjectiveRows();
    OfferLevelUpWhenDone();
  }
}

void InGameGUI::ShowGroupsOfMode() {
  const bool isTournament = RunStatus::Mode() == GameMode::tournament;
  pauseButton->Owner().Show();
  coinImage->Owner().SetShown(!isTournament);
  Obj1Text->Owner().SetShown(RunStatus::Mode() == GameMode::career);
  // Draws the time at zero at once, since OnFrame does not touch it until the run moves.
  if (scoreText) ShowClock();
  if (tournamentGo) tournamentGo->SetShown(isTournament);
  // A screen that has multiGo must also have quitWarningText and multiTimerText, which are used
  // here without a test.
  if (multiGo) {
    multiGo->Hide();
    quitWarningText->Owner().Hide();
    ShowMatchClock();
  }
  if (isTournament) {
    GUIManager::instance->tournamentPregame->Hide();
    tscoreText->text = std::to_string(ScoreHandler::instance->score);
  }
}

// Career and tournament count up from zero, while a match counts down from its set length.
void InGameGUI::AdvanceClock() {
  if (RunStatus::Mode() == GameMode::career) {
    timer += Clock::Delta();
    ShowClock();
  } else if (RunStatus::Mode() == GameMode::tournament) {
    timer += Clock::Delta();
    // Passed on before tscore is drawn, so a change it brings to the score shows in the same
    // frame.
    ScoreHandler::instance->TimeChange(timer);
    tscoreText->text = std::to_string(tscore);
  } else if (RunStatus::Mode() == GameMode::multiplayer) {
    AdvanceMatchClock();
  }
}

void InGameGUI::ShowClock() { scoreText->text = Timer::FloatToTime(timer, "#00:00"); }

void InGameGUI::ShowBalanceAndLevel() {
  specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
  if (levelbg) levelbg->Owner().SetShown(MissionManager::IsCareerList());
}

void InGameGUI::GetPlayerLevel() {
  cLevel = MissionManager::instance->GetPlayerLevel();
  if (currentLevel) currentLevel->text = MissionManager::LevelCaption();
}

void InGameGUI::resetObj1Text() {
  Obj1Text->text = " ";
  Obj1Text->Owner().Hide();
}

void InGameGUI::OnPauseButtonClick() {
  // A result is on its way. Held up behind the pause screen, it would be lost with the home button.
  if (!RunStatus::IsInGame() || RunStatus::IsLevelWon()) return;
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowPauseGUI();
  PauseGUI::instance->SoundImage();
}

void InGameGUI::OnTutorialButtonClick(int num) {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowTutorialGUI();
  // Decides what the close button does: kFromRun starts the clock again, kFromPause leaves it
  // stopped. For a num outside the three values of TutorialGUI, that button plays its sound and
  // nothing closes.
  TutorialGUI::instance->menuType = num;
}

void InGameGUI::EnablePlaneFlaresScript() { PlayerManager::instance->DeployFlares(); }

}  // namespace zephrane
