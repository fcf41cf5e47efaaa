#pragma once

#include "scenes/stage.h"

// The pieces of the main scene. main_scene.cpp gives their order, which is also the order of creation and
// start.
namespace zephrane {

void BuildSplashScene();

void BuildCore(Stage& stage);
void BuildMissionManager(Stage& stage);
void BuildServices(Stage& stage);
void BuildCatalogue(Stage& stage);
void BuildSky(Stage& stage);

void BuildSteering(Stage& stage);
void BuildRunScreens(Stage& stage);
void BuildMatchScoreboard(Stage& stage);
void BuildArrows(Stage& stage);
void BuildMainMenu(Stage& stage);
void BuildTrialOffer(Stage& stage);
void BuildPreRunScreens(Stage& stage);
void BuildShop(Stage& stage);
void BuildOnlineScreens(Stage& stage);
void BuildContinueScreen(Stage& stage);
void BuildGameOverScreen(Stage& stage);
void BuildPauseScreen(Stage& stage);
void BuildOptions(Stage& stage);
void BuildTutorial(Stage& stage);

// References that point from an earlier piece to a later one.
void WireMainScene(Stage& stage);

}  // namespace zephrane
