#pragma once

namespace zephrane {

// The value is also the mode's page on the main menu's carousel.
enum class GameMode { career, tournament, multiplayer, single, survival, timeattack };

}  // namespace zephrane
