/*
 * Drives a running Game through the moves that online tests need: choosing a mode, searching,
 * scoring, crashing. Moves that talk to the server wait until Web is idle, so that the caller
 * looks at the screen after the answers. The ASSERTs stand in void helpers and leave only the
 * helper, so after a failed wait the calling test still runs on.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "flight/kill_points.h"
#include "flight/plane.h"
#include "platform/scene/object.h"
#include "tests/support/game.h"
#include "tests/support/scripted_server.h"

// The steps that the online tests share.
namespace zephrane {

using Texts = LocalizationManager;

inline SaveState& Saved() { return SaveManager::Instance->state; }

inline void AwaitReplies(Game& game) {
  ASSERT_TRUE(game.WaitUntil([] { return !Web::Current().Busy(); }));
  // Gives the game one frame in which to act on the last reply before the caller looks.
  game.Frame();
}

inline void AwaitScreen(Game& game, std::string_view screen, float mostSeconds = 10) {
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(screen); }, mostSeconds)) << screen;
}

// From the main menu to the lobby or the tournament screen.
inline void OpenMode(Game& game, GameMode mode) {
  game.ChooseMode(mode);
  game.Tap("play");
  AwaitReplies(game);
}

inline void Search(Game& game) {
  game.Tap("play");
  AwaitReplies(game);
}

inline void StartMatch(Game& game) {
  Search(game);
  AwaitScreen(game, "inGameGUI");
}

inline void Score(int points) { ScoreHandler::instance->increaseScore(points); }

inline void EndMatch(Game& game) {
  Plane::instance->Explode();
  // The screen comes first: just after the explosion Web may still be idle, and AwaitReplies alone
  // could return too early.
  AwaitScreen(game, "multiGameOver");
  AwaitReplies(game);
}

inline void FlyTournament(Game& game, int points) {
  game.Tap("play");
  AwardKillPoints(points);
  game.CrashAt(1);
  AwaitReplies(game);
}

inline void ExpectTextsFit(const Game& game) {
  for (const Rig::Text& text : game.Texts()) EXPECT_TRUE(text.fits) << text.text;
}

}  // namespace zephrane
