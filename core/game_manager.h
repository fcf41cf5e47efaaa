#pragma once

#include "platform/scene/component.h"

namespace zephrane {

// The spine of a run: holds its state, starts it, and decides at each death whether it is over for good.
class GameManager : public Component {
 public:
  enum class GameState { menu, pregame, game, postgame, gameover, shop };

  static inline Handle<GameManager> instance;

  GameState gameState = GameState::menu;
  bool oneMoreChanceUsed = false;  // the player declined a continue
  int planeDeaths = 0;             // how often the continue screen has opened in this run

  void StartPreMissions();
  void StartGame(bool resetScore, bool resetOneMoreChance);
  // Also forgets an ending that is still waiting.
  void ResetGame(bool resetScore, bool resetOneMoreChance);

  // Each ends the run after a delay in game time. A run ends once however many of them are called: a second
  // death changes nothing, and a win takes the place of a death that is still waiting.
  void GameOver(float delay);
  void GameOverWin(float delay);
  void ShowGamePostGUI(float delay);
  bool IsEnding() const { return death.IsRunning() || win.IsRunning(); }

  void OnCreate() override;

 private:
  Routine GameOverRoutine(float delay);
  Routine WinRoutine(float delay);
  Routine PostGameRoutine(float delay);

  bool IsRunOpen() const { return gameState == GameState::game || awaitsContinue; }
  bool IsFinalDeath() const;
  void OfferContinue();
  void ShowResult();

  Task death, win;
  bool awaitsContinue = false;
};

using GameState = GameManager::GameState;

}  // namespace zephrane
