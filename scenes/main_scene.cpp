#include "scenes/main_scene.h"

#include "platform/ui/interface.h"
#include "scenes/builders.h"

namespace zephrane {
namespace {

void BuildMainScene() {
  Stage stage{Scene::AddObject("Managers"), Interface::AddLayer("Screens")};

  // The texts and the career level are ready before anything else starts, and the plane in use before the
  // sky.
  BuildCore(stage);
  BuildMissionManager(stage);
  BuildServices(stage);
  BuildCatalogue(stage);
  BuildSky(stage);

  // Each screen lies on top of those before it.
  BuildSteering(stage);
  BuildRunScreens(stage);
  BuildMatchScoreboard(stage);
  BuildArrows(stage);
  BuildMainMenu(stage);
  BuildTrialOffer(stage);
  BuildPreRunScreens(stage);
  BuildShop(stage);
  BuildOnlineScreens(stage);
  BuildContinueScreen(stage);
  BuildGameOverScreen(stage);
  BuildPauseScreen(stage);
  BuildOptions(stage);
  BuildTutorial(stage);

  WireMainScene(stage);
}

}  // namespace

void OpenScenes() {
  Scene::Define("splash", BuildSplashScene);
  Scene::Define("main", BuildMainScene);
  Scene::Load("splash");
}

}  // namespace zephrane
