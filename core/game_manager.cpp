/*
 * Carries a run from the pregame screen through flight to its result. StartGame() resets what the
 * last run left and enters the game state; GameOver() and GameOverWin() start delayed routines
 * that end it. A death leads either to a continue, which leaves the run open, or to ShowResult(),
 * which closes it. The state, awaitsContinue and the two tasks together decide which later calls
 * still count.
 */
#include "core/game_manager.h"

#include "core/gui_manager.h"
#include "core/mode_selector.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "core/timer.h"
#include "flight/item_destroyer.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "flight/spawner_manager.h"
#include "frontend/leaderboard.h"
#include "missions/game_over_gui.h"
#include "missions/in_game_gui.h"
#include "missions/one_more_chance_gui.h"
#include "missions/pre_game_gui.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr int kFramesPerSecond = 60;
// The continue screen opens at counts 0, 1 and 2; at 3 the next death is final.
constexpr int kMostContinues = 3;
constexpr int kSecondsToEarnAContinue = 16;

bool ModeIs(GameMode mode) { return ModeSelector::instance->gameMode == mode; }
// The fraction is cut off: a death after 15.9 seconds counts as 15 and is final, while one after
// 16.0 can earn a continue.
int WholeSecondsFlown() { return static_cast<int>(Timer::instance->timer); }

}  // namespace

void GameManager::OnCreate() {
  instance = this;
  Clock::SetFrameRate(kFramesPerSecond);
}

void GameManager::StartPreMissions() {
  gameState = GameState::pregame;  // first, because the lobby enters a state of its own when it opens
  auto& gui = *GUIManager::instance;
  gui.ShowPreGameGUI();
  (ModeIs(GameMode::career) ? gui.preGameGUI : gui.preGameGUIO)->GetPlayerLevel();
}

void GameManager::StartGame(bool resetScore, bool resetOneMoreChance) {
  // Mends a plane that survived; ResetGame() then replaces one that is missing or about to be
  // destroyed.
  if (Plane::instance) {
    Plane::instance->RestoreHealth();
    Plane::instance->DisableSmoke();
    Plane::instance->HideHealthBar();
  }
  Clock::SetScale(1);
  ResetGame(resetScore, resetOneMoreChance);
  SpawnerManager::instance->coinspawner->CallSpawnItem(0);
  ScoreHandler::instance->incrementNumberOfGames();
  GUIManager::instance->ShowInGameGUI();
  InGameGUI::instance->resetObj1Text();
  InGameGUI::instance->GetPlayerLevel();
  gameState = GameState::game;
}

void GameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
  // The endings stop first, or one still waiting from the last run would end the new one.
  death.Stop();
  win.Stop();
  awaitsContinue = false;

  // A doomed plane still has an instance for now, but it will be gone soon, so it counts as
  // missing.
  if (!Plane::instance || Plane::instance->Owner().IsDoomed()) PlayerManager::instance->SpawnNewPlane();
  ItemDestroyer::instance->ClearAllItems();
  if (resetOneMoreChance) oneMoreChanceUsed = false;
  if (resetScore) {
    ScoreHandler::instance->reset();
    Timer::instance->ResetTimer();
  }
}

// The sky goes on behind the screens that follow a run, so the opponent can still explode there. Outside a
// run, the only call that counts is the one that declines a continue.
void GameManager::GameOver(float delay) {
  // The caller must set oneMoreChanceUsed before calling, or a call made while the continue screen
  // waits is ignored.
  const bool declinesContinue = awaitsContinue && oneMoreChanceUsed;
  if (IsEnding() || (gameState != GameState::game && !declinesContinue)) return;
  death = Run(GameOverRoutine(delay));
}

void GameManager::GameOverWin(float delay) {
  // An open run includes one that waits at the continue screen, so a win can still come there.
  if (win.IsRunning() || !IsRunOpen()) return;
  death.Stop();
  win = Run(WinRoutine(delay));
}

void GameManager::ShowGamePostGUI(float delay) { Run(PostGameRoutine(delay)); }

Routine GameManager::GameOverRoutine(float delay) {
  co_await Seconds(delay);
  if (!IsRunOpen()) co_return;  // a match was left, or lost its connection, in the meantime

  SoundsManager::instance->PlayGameOverSound();
  // From here the state alone says the run is over; only awaitsContinue, set in OfferContinue(),
  // can keep it open.
  gameState = GameState::gameover;
  PlayerManager::instance->StopContinuousFire();
  if (Plane::instance) Plane::instance->EndShield();

  if (ModeIs(GameMode::multiplayer)) {
    GUIManager::instance->ShowMultiGameOverGUI();
  } else if (IsFinalDeath()) {
    ShowResult();
  } else {
    OfferContinue();
  }
}

Routine GameManager::WinRoutine(float delay) {
  co_await Seconds(delay);
  gameState = GameState::gameover;
  // The win may have come while the continue screen was up, and it must not stay over the result.
  GUIManager::instance->HideOneMoreChanceGUI();
  ShowResult();
}

Routine GameManager::PostGameRoutine(float delay) {
  co_await Seconds(delay);
  gameState = GameState::postgame;
  InGameGUI::instance->Owner().Hide();
  GUIManager::instance->ShowPostGameGUI();
}

bool GameManager::IsFinalDeath() const {
  return planeDeaths >= kMostContinues || oneMoreChanceUsed ||
         WholeSecondsFlown() < kSecondsToEarnAContinue ||
         (ModeIs(GameMode::timeattack) && InGameGUI::instance->timer <= 0) ||
         GUIManager::instance->inGameGUIC->continueGame;
}

void GameManager::OfferContinue() {
  // Keeps IsRunOpen() true although the state is already gameover, so that declining or winning
  // still leads to a result.
  awaitsContinue = true;
  InGameGUI::instance->GetPlayerLevel();
  GUIManager::instance->ShowOneMoreChanceGUI();

  auto& screen = *GUIManager::instance->oneMoreChanceGUI;
  switch (planeDeaths) {
    case 0: screen.ShowFirstDeathPanel(); break;
    case 1: screen.ShowSecondDeathPanel(); break;
    default: screen.ShowThirdDeathPanel(); break;
  }
  // Counted after the switch, so the first death picks its panel with 0 and leaves 1 for the next.
  ++planeDeaths;
}

void GameManager::ShowResult() {
  // Closes the run: with the state at gameover, further deaths and wins are now ignored.
  awaitsContinue = false;
  planeDeaths = 0;
  // The flight time goes in before the score is reported and the result screen checks for a win;
  // 95.7 seconds are passed on as 95.
  ScoreHandler::instance->increaseScore(WholeSecondsFlown());
  if (ModeIs(GameMode::career)) Leaderboard::instance->reportScore(ScoreHandler::instance->score);

  auto& gui = *GUIManager::instance;
  gui.ShowGameOverGUI();
  gui.gameOverGUI->GetPlayerLevel();
  gui.gameOverGUI->CheckWin();
}

}  // namespace zephrane
