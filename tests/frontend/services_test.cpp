#include <gmock/gmock.h>

#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/leaderboard.h"
#include "platform/desktop/stand_in_games.h"
#include "platform/render/display.h"
#include "platform/render/picture.h"
#include "tests/support/game.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

using testing::MatchesRegex;

const SaveState& Saved() { return SaveManager::Instance->state; }

// The cast is unchecked and relies on the current service being the StandInGames.
void RefuseSignIn(bool refuse) { static_cast<StandInGames&>(GamesService::Current()).refusesSignIn = refuse; }

TEST(SignIn, GivesEachStoreOneLastingIdentity) {
  std::string id;
  {
    Game game;
    id = Saved().globalPlayerID;
    EXPECT_NE(Saved().globalPlayerName, "");
    EXPECT_NE(Saved().deviceToken, "");
    game.Restart();
    EXPECT_EQ(Saved().globalPlayerID, id);
  }
  // The first game ended with its scope. This one starts from the same options and must still get
  // an identity of its own.
  Game sameSeed;
  EXPECT_NE(Saved().globalPlayerID, id);
}

TEST(SignIn, FallsBackOnAMadeUpIdentityUntilALeaderboardIsOpened) {
  Rig rig{Rig::Options()};
  RefuseSignIn(true);
  rig.Wait(5);
  const std::string id = Saved().globalPlayerID;
  ASSERT_THAT(id, MatchesRegex("USERID[0-9]{1,5}"));
  // Skips the six letters of USERID, so USERID123 goes with PLAYER123.
  EXPECT_EQ(Saved().globalPlayerName, "PLAYER" + id.substr(6));

  // Another refused attempt, and after it a restart, must keep the made-up identity instead of
  // drawing a new one.
  Leaderboard::instance->signIn();
  rig.Frame();
  EXPECT_EQ(Saved().globalPlayerID, id);

  rig.Restart();
  rig.Wait(5);
  EXPECT_EQ(Saved().globalPlayerID, id);

  // Here the sign-in succeeds, and the service's own id takes the place of the made-up one.
  ASSERT_TRUE(rig.TryTap("leaderboard"));
  rig.Frame();
  EXPECT_TRUE(Saved().googleSignIn);
  EXPECT_EQ(Saved().globalPlayerID, GamesService::Current().UserId());
}

TEST(Leaderboards, ShowTheScoresOfTheSelectedMode) {
  Game game;
  game.StartRun();
  // The crash at 2 adds two points, which makes the 4302 looked for below.
  ScoreHandler::instance->increaseScore(4300);
  game.CrashAt(2);
  game.Restart();
  game.ChooseMode(GameMode::multiplayer);
  Leaderboard::instance->reportScore(987);

  struct Case {
    GameMode mode;
    bool career, multiplayer;
  };
  for (const auto& [mode, career, multiplayer] : {Case{GameMode::career, true, false},
                                                  {GameMode::tournament, true, true},
                                                  {GameMode::multiplayer, false, true},
                                                  {GameMode::survival, false, false}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    game.ChooseMode(mode);
    game.Tap("leaderboard");
    const auto lists = [&](const char* score) {
      return std::ranges::count(game.Texts(), std::string(score), &Rig::Text::text) > 0;
    };
    EXPECT_EQ(lists("4302"), career);
    EXPECT_EQ(lists("987"), multiplayer);
    // The tap closes the list for the next case, and its failure in survival shows that no list
    // was opened.
    EXPECT_EQ(game.TryTap("close"), career || multiplayer);
  }
}

TEST(Sharing, CopiesTheTextAndSavesThePicture) {
  Game game({{"HIGHSCORE", 2150}});
  game.Tap("share");
  const std::string invitation = game.Log().clipboard;
  EXPECT_THAT(invitation, testing::HasSubstr("Zephrane Combat"));
  const std::string file = game.DataFolder() + "/share.png";
  EXPECT_TRUE(Picture::FromFile(file));
  EXPECT_TRUE(game.ShowsText(file));
  game.Tap("close");

  // Makes saving fail, so the player has to be told while the text still reaches the clipboard.
  Display::Current().savePicture = [](const std::string&) { return false; };
  game.StartRun();
  game.CrashAt(1);
  game.Wait(0.5f);
  game.Tap("share");
  // After a run the invitation is preceded by the best score, still the stored 2150 because this
  // run ended at 1.
  EXPECT_EQ(game.Log().clipboard, "My best score is 2150! " + invitation);
  EXPECT_TRUE(game.ShowsText("could not be saved"));
}

TEST(StoreTrouble, IsToldToThePlayer) {
  const ScratchFolder folder;
  // 4096 letters are no database, and they have to be in the folder before the game opens it.
  folder.Write("progress.db", std::string(4096, 'x'));
  Rig::Options options;
  options.dataFolder = folder.path;
  Game game(Game::Saved(), options);

  EXPECT_TRUE(game.ShowsText("started afresh"));
  game.Tap("close");
  EXPECT_TRUE(game.CanTap("play"));
}

}  // namespace
}  // namespace zephrane
