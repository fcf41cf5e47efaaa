/*
 * Joins screens that other builders made, by copying pointers from the GUIManager into its roads
 * and the AdsManager; it creates nothing, so it must run once those screens exist and the
 * manager's fields are set.
 */
#include "core/gui_manager.h"
#include "core/mode_roads.h"
#include "frontend/ads_manager.h"
#include "frontend/main_menu_gui.h"
#include "missions/game_over_gui.h"
#include "missions/one_more_chance_gui.h"
#include "missions/pre_game_gui.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "scenes/builders.h"

namespace zephrane {
namespace {

void WireRoads(const GUIManager& gui) {
  // One screen fills the last three of the six destinations, so it is repeated to keep every
  // position filled.
  Object* otherModes = &gui.preGameGUIO->Owner();
  gui.roads->destinations = {&gui.preGameGUI->Owner(),
                             gui.tournamentPregame,
                             &gui.multiPregame->Owner(),
                             otherModes,
                             otherModes,
                             otherModes};
  gui.roads->origins = {&gui.mainMenuGUI->Owner(), &gui.gameOverGUI->Owner(), &gui.multiGameOver->Owner()};
}

void WireVideoRewards(AdsManager& ads, const GUIManager& gui) {
  ads.oneMoreChance = gui.oneMoreChanceGUI;
  ads.countd = gui.oneMoreChanceGUI->countd;
  ads.gameovergui = gui.gameOverGUI;
}

}  // namespace

void WireMainScene(Stage& stage) {
  const auto& gui = stage.Get<GUIManager>();
  WireRoads(gui);
  WireVideoRewards(stage.Get<AdsManager>(), gui);
}

}  // namespace zephrane
