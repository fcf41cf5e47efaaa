/*
 * Loads the scene named in sceneToLoad once its delay after the start has passed.
 */
#include "core/load_scene.h"

#include "platform/scene/scene.h"

namespace zephrane {

void loadScene::OnStart() {
  After(static_cast<float>(delay), [this] { loadNewScene(); });
}

void loadScene::loadNewScene() {
  Scene::Load(sceneToLoad);
  CancelCalls();
}

}  // namespace zephrane
