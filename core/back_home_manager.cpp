/*
 * Turns one press of the back key into one action on the screen that is on top. GoBack() tests the
 * game's state and the active screens from the topmost down, and the first match takes the key, so
 * the order of the tests is the rule for what covers what. The helpers do the same within the
 * shop, a run, the screens after it and the main menu. Loss of focus is handled here too, since it
 * stops the clock and opens the same pause screen.
 */
#include "core/back_home_manager.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/settings.h"
#include "frontend/buy_power_ups.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_gui.h"
#include "frontend/trial_plane.h"
#include "frontend/tutorial_gui.h"
#include "missions/game_over_gui.h"
#include "missions/in_game_gui.h"
#include "missions/one_more_chance_gui.h"
#include "missions/pause_gui.h"
#include "missions/pre_game_gui.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "online/multi_profile.h"
#include "online/tournament_pregame.h"
#include "platform/input/keys.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/services/application.h"

namespace zephrane {
namespace {

GUIManager& Screens() { return *GUIManager::instance; }

void BackInLobby(MultiPregame& lobby) {
  // An open popup takes the key alone; the lobby is left only by a further press.
  if (lobby.connPopup->IsActive() || lobby.coinsPopup->IsActive()) return lobby.OnPopupClose();
  MultiProfile::instance->OnClickLostPopupOk();  // or the popup of a match just left would cover the menu
  lobby.OnHomeButtonClick();
}

}  // namespace

void BackHomeManager::OnFrame() {
  if (Keys::WentDown(Key::back)) GoBack();
}

void BackHomeManager::GoBack() {
  GUIManager& gui = Screens();
  const GameState state = gm->gameState;
  const bool menu = state == GameState::menu;
  const bool pregame = state == GameState::pregame;
  const bool gameover = state == GameState::gameover;

  if (menu && gui.tutorialGUI->IsActive()) return gui.tutorialGUI->OnCloseButtonClick();
  // When the career pregame screen is active too, the shop does not get the key, and in the
  // pregame state that screen's home button does.
  if ((menu || pregame || gameover) && gui.shopGUI->IsActive() && !gui.preGameGUI->IsActive()) {
    return BackInShop();
  }
  if (pregame && gui.preGameGUI->IsActive()) return gui.preGameGUI->OnHomeButtonClick();
  if (pregame && gui.preGameGUIO->IsActive()) return gui.preGameGUIO->OnHomeButtonClick();
  if (menu && gui.multiPregame->IsActive()) return BackInLobby(*gui.multiPregame);
  // Tested without regard to the state, so an active tournament screen takes the key before a run
  // or the main menu can.
  if (gui.tournamentPregame->IsActive()) return TournamentPregame::instance->OnClickHome();
  if (IsFlying()) return BackInRun();
  if (gameover) return BackAfterRun();
  if (menu) return BackOnMainMenu();
}

void BackHomeManager::BackInShop() {
  if (notEnoughCoinsShopPopup->IsActive()) return BuyPowerUps::instance->ClosePopupPanel();
  Screens().shopGUI->OnBackButtonClick();
}

void BackHomeManager::BackInRun() {
  GUIManager& gui = Screens();
  // Flying on from the prompt leads straight to the pause screen, so the player is not thrown back in.
  if (levelUpPanel->IsActive()) gui.inGameGUIC->OnClickContinue();

  // Before a match's exit, whose warning the tutorial would cover.
  if (gui.tutorialGUI->IsActive()) return gui.tutorialGUI->OnCloseButtonClick();
  if (gui.inGameGUI->multiGo->IsActive()) return gui.inGameGUI->OnClickExitButton();
  // A stopped clock is taken to mean that the pause screen is open, so a press closes it; with the
  // clock running, a press opens it.
  if (Clock::Scale() == 0) return gui.pauseGUI->OnCloseButtonClick();
  InGameGUI::instance->OnPauseButtonClick();
}

void BackHomeManager::BackAfterRun() {
  GUIManager& gui = Screens();
  // Asked first, and its own popup before its button, because that button gives up the continue.
  if (gui.oneMoreChanceGUI->IsActive()) {
    if (notEnoughCoinsOMCPopup->IsActive()) return gui.oneMoreChanceGUI->ClosePopupPanel();
    return gui.oneMoreChanceGUI->OnGameOverButtonClick();
  }
  if (gui.gameOverGUI->IsActive()) return gui.gameOverGUI->OnMainMenuButtonClick();
  if (gui.multiGameOver->IsActive()) return gui.multiGameOver->OnClickPlay();
}

void BackHomeManager::BackOnMainMenu() {
  MainMenuGUI& menu = *Screens().mainMenuGUI;
  if (menu.IsActive() && Settings::instance->settingsGUI->IsActive()) return Settings::instance->Home();
  if (menu.IsActive() && menu.popupPanel->IsActive()) return menu.ClosePopupPanel();
  if (trailOfferPanel->IsActive()) return TrialPlane::instance->OnClickCancle();
  // Reached only when neither the settings, a popup nor the trial offer took the key, so quitting
  // takes a press on the bare main menu.
  if (menu.IsActive()) Application::Quit();
}

void BackHomeManager::OnFocusChanged(bool focused) {
  if (focused) {
    // A run waits for the player to resume it.
    if (gm->gameState != GameState::game) Clock::SetScale(1);
    return;
  }
  Clock::SetScale(0);
  // The tutorial and the level-up prompt already cover the run, so no pause screen opens over
  // them.
  if (IsFlying() && !Screens().tutorialGUI->IsActive() && !levelUpPanel->IsActive()) {
    InGameGUI::instance->OnPauseButtonClick();
  }
}

bool BackHomeManager::IsFlying() const {
  // The state stays at game while a death waits out its delay, so the plane still counts as flying
  // then.
  return gm->gameState == GameState::game &&
         (Screens().inGameGUI->IsActive() || Screens().inGameGUIC->IsActive());
}

}  // namespace zephrane
