/*
 * Shows and hides the main scene's screens on behalf of the other components. Some methods do more
 * than switch a screen: going to the main menu or a pregame screen also resets the run through
 * GameManager, and ModeRoads picks the pregame screen. The career has a run screen of its own, and
 * the other modes share one, so leaving a run hides both.
 */
#include "core/gui_manager.h"

#include "core/game_manager.h"
#include "core/mode_roads.h"
#include "core/mode_selector.h"
#include "core/settings.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_gui.h"
#include "frontend/shop_handler.h"
#include "frontend/tutorial_gui.h"
#include "missions/game_over_gui.h"
#include "missions/in_game_gui.h"
#include "missions/one_more_chance_gui.h"
#include "missions/pause_gui.h"
#include "missions/pre_game_gui.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {

void GUIManager::OnStart() {
  // Everything else is hidden before the main menu opens, so the scene starts with that screen
  // alone.
  for (Component* screen : std::initializer_list<Component*>{
           tutorialGUI, pauseGUI, shopGUI, gameOverGUI, oneMoreChanceGUI, inGameGUIC, inGameGUI, preGameGUI,
           preGameGUIO, multiPregame, multiGameOver}) {
    screen->Owner().Hide();
  }
  tournamentPregame->Hide();
  ShowMainMenuGUI();
  // Both screens point at the same tips, so the text that LocalizationManager writes through the
  // career screen reaches the other one as well.
  preGameGUIO->tips = preGameGUI->tips;
}

void GUIManager::ShowMainMenuGUI() {
  // The player may come from a paused run, which leaves the clock at 0.
  Clock::SetScale(1);
  HideRunScreens();
  GameManager::instance->gameState = GameState::menu;
  // Also stops an ending that is still waiting, which could otherwise open a result over the menu.
  GameManager::instance->ResetGame(true, true);
  mainMenuGUI->Owner().Show();
}

void GUIManager::ShowPreGameGUI() {
  GameManager::instance->ResetGame(true, true);
  roads->Follow(ModeSelector::instance->gameMode);
}

void GUIManager::ShowInGameGUI() {
  InGameGUI* screen = ModeSelector::instance->gameMode == GameMode::career ? inGameGUIC : inGameGUI;
  screen->Owner().Show();
  screen->SetEnabled(true);
}

void GUIManager::ShowGameOverGUI() {
  HideRunScreens();
  gameOverGUI->Owner().Show();
}

void GUIManager::HideGameOverGUI() { gameOverGUI->Owner().Hide(); }

void GUIManager::ShowMultiGameOverGUI() {
  // Multiplayer is flown on the shared screen, so the career's need not be hidden.
  inGameGUI->Owner().Hide();
  multiGameOver->Owner().Show();
}

void GUIManager::ShowOneMoreChanceGUI() { oneMoreChanceGUI->Owner().Show(); }

void GUIManager::HideOneMoreChanceGUI() { oneMoreChanceGUI->Owner().Hide(); }

void GUIManager::ShowShopGUI() { ShopHandler::instance->Activate(); }

void GUIManager::ShowTutorialGUI() {
  tutorialGUI->Activate();
  Settings::instance->settingsGUI->Hide();
}

void GUIManager::HideTutorialGUI() { tutorialGUI->Deactivate(); }

void GUIManager::ShowPauseGUI() {
  // The level is refreshed before the screen is activated, and the game's status is checked after.
  pauseGUI->GetPlayerLevel();
  pauseGUI->Activate();
  pauseGUI->CheckGameStatus();
}

void GUIManager::HidePauseGUI() { pauseGUI->Deactivate(); }

void GUIManager::HideRunScreens() {
  inGameGUIC->Owner().Hide();
  inGameGUI->Owner().Hide();
}

}  // namespace zephrane
