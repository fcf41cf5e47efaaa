/*
 * Builds the core managers, most of them on the stage's shared managers object, and loads the
 * sounds and the localised titles into them. Only the references among these managers are set
 * here. ModeRoads has to be added before the GUIManager, and the GameManager before the
 * BackHomeManager, because the later one takes the address of the earlier.
 */
#include "core/back_home_manager.h"
#include "core/current_level.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/mode_roads.h"
#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "core/settings.h"
#include "core/sounds_manager.h"
#include "core/timer.h"
#include "scenes/builders.h"
#include "scenes/core/title.h"

namespace zephrane {
namespace {

void AddLocalization(Object& managers) {
  // Counts along with the list, so that entry 0 gets the title of language 0, entry 1 that of
  // language 1. The list must have no more entries than the enum has languages, and keep their
  // order.
  int language = 0;
  for (Picture& title : managers.Add<LocalizationManager>().TitleImageLocalisedList) {
    title = TitlePicture(static_cast<LocalizationManager::Language>(language++));
  }
}

void AddSounds(Object& managers) {
  auto& sounds = managers.Add<SoundsManager>();
  sounds.FootStepsAudioSource = Sound("footsteps");
  sounds.RopeDropAudioSource = Sound("ropeDrop");
  sounds.LandAudioSource = Sound("land");
  sounds.PerfectLandAudioSource = Sound("powerUp");
  sounds.DiamondAudioSource = Sound("coin");
  sounds.DeathAudioSource = Sound("death");
  sounds.GameOverAudioSource = Sound("gameOver");
  sounds.MenuButtonAudioSource = Sound("button");
  sounds.GameOverWinAudioSource = Sound("win");
  sounds.HealthAudioSound = Sound("life");
}

}  // namespace

// The builders of the screens give these managers their references.
void BuildCore(Stage& stage) {
  Object& managers = stage.managers;
  AddLocalization(managers);
  // Unlike its neighbours, this one gets an object of its own.
  Scene::AddObject("SaveManager").Add<SaveManager>();
  AddSounds(managers);
  managers.Add<ModeSelector>();
  managers.Add<ScoreHandler>();
  managers.Add<CurrentLevel>();
  auto& game = managers.Add<GameManager>();
  managers.Add<Timer>();
  auto& roads = managers.Add<ModeRoads>();
  managers.Add<GUIManager>().roads = &roads;
  managers.Add<Settings>();
  managers.Add<BackHomeManager>().gm = &game;
}

}  // namespace zephrane
