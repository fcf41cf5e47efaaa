/*
 * Answers questions about the run from the current state of the singletons, and caches nothing.
 * The stricter questions build on the looser ones: CountsForCareer needs IsLive, which needs
 * IsInGame.
 */
#include "flight/run_status.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/mode_selector.h"
#include "flight/plane.h"
#include "missions/in_game_gui.h"

namespace zephrane {

GameMode RunStatus::Mode() { return ModeSelector::instance->gameMode; }

bool RunStatus::IsInGame() { return GameManager::instance->gameState == GameState::game; }

// The handle is tested first, so with no plane the answer is false.
bool RunStatus::IsLive() { return IsInGame() && Plane::instance && !Plane::instance->HasExploded(); }

bool RunStatus::IsLevelWon() {
  return Mode() == GameMode::career && GUIManager::instance->inGameGUIC->gameWin;
}

bool RunStatus::CountsForCareer() { return Mode() == GameMode::career && IsLive(); }

}  // namespace zephrane
