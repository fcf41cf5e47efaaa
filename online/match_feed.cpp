/*
 * Points the score and kill callbacks at the scoreboard once at start, and on each enable shows or
 * hides the match parts by the current game mode.
 */
#include "online/match_feed.h"

#include "core/mode_selector.h"
#include "core/score_handler.h"
#include "flight/kill_points.h"
#include "online/multi_game_manager.h"
#include "platform/scene/object.h"

namespace zephrane {

void MatchFeed::OnStart() {
  ScoreHandler::instance->onScoreChanged = [board = Handle(scoreboard)](int added) {
    // Tested on each call, so points scored while the scoreboard is inactive are not passed on.
    if (board && board->IsActive()) board->AddPlayerScore(added);
  };
  KillFeed::instance->onKill = [board = Handle(scoreboard)](int) {
    if (board && board->IsActive()) ++board->playerEnemiesHit;
  };
}

void MatchFeed::OnEnable() { SetMatchShown(ModeSelector::instance->gameMode == GameMode::multiplayer); }

void MatchFeed::SetMatchShown(bool shown) {
  scoreboard->Owner().SetShown(shown);
  exitGroup->SetShown(shown);
}

}  // namespace zephrane
