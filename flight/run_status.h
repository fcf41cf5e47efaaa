#pragma once

#include "core/game_mode.h"

namespace zephrane {

// What the things in the sky ask about the run.
namespace RunStatus {

GameMode Mode();
bool IsInGame();    // the run state is game, which lasts a moment beyond a crash
bool IsLive();      // in game, with the plane in one piece: only then is anything awarded
bool IsLevelWon();  // the level-up of a career level was taken

// The run counters of the objectives rise only in a live career run.
bool CountsForCareer();

}  // namespace RunStatus

}  // namespace zephrane
