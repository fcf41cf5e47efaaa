#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class GameOverGUI;
class InGameGUI;
class MainMenuGUI;
class ModeRoads;
class MultiGameOver;
class MultiPregame;
class OneMoreChanceGUI;
class PauseGUI;
class PreGameGUI;
class ShopGUI;
class TutorialGUI;

// Knows every screen of the main scene, and shows and hides them.
class GUIManager : public Component {
 public:
  static inline Handle<GUIManager> instance;

  TutorialGUI* tutorialGUI = nullptr;
  PauseGUI* pauseGUI = nullptr;
  ShopGUI* shopGUI = nullptr;
  GameOverGUI* gameOverGUI = nullptr;
  MainMenuGUI* mainMenuGUI = nullptr;
  OneMoreChanceGUI* oneMoreChanceGUI = nullptr;
  InGameGUI* inGameGUIC = nullptr;    // career
  InGameGUI* inGameGUI = nullptr;     // every other mode
  PreGameGUI* preGameGUI = nullptr;   // career
  PreGameGUI* preGameGUIO = nullptr;  // single, survival and time attack
  MultiPregame* multiPregame = nullptr;
  MultiGameOver* multiGameOver = nullptr;
  Object* tournamentPregame = nullptr;
  ModeRoads* roads = nullptr;

  void ShowMainMenuGUI();
  // Resets the run and opens the screen that comes before one in the selected mode, whichever that is.
  void ShowPreGameGUI();
  void ShowInGameGUI();
  void ShowGameOverGUI();
  void HideGameOverGUI();
  void ShowMultiGameOverGUI();
  void ShowOneMoreChanceGUI();
  void HideOneMoreChanceGUI();
  void ShowShopGUI();
  void ShowTutorialGUI();
  void HideTutorialGUI();
  void ShowPauseGUI();
  void HidePauseGUI();
  void ShowPostGameGUI() {}

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void HideRunScreens();
};

}  // namespace zephrane
