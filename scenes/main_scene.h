#pragma once

namespace zephrane {

// Defines the splash scene and the main scene, and asks for the first.
void OpenScenes();

}  // namespace zephrane
