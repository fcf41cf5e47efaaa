// The online game from end to end: with the server that the game starts itself, and with the server program.
#include <cmath>

#include "online/multi_game_manager.h"
#include "tests/online/roads.h"
#include "tests/online/server_program.h"

namespace zephrane {
namespace {

constexpr double kDay = 24 * 60 * 60;

// Keeps the joystick pushed toward the nearest coin until the run is over.
void ChaseCoins(Game& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("joystick"); }));
  const Vec2 stick = game.FindControl("joystick")->rect.Center();
  game.Down(0, stick);
  // Ends when the plane is gone; the frame limit only stops a run that never finishes.
  for (int frame = 0; Plane::instance && frame < 70 * 60; ++frame) {
    // Stands for "no coin yet": coins 1000 or more away are ignored, and without a nearer one the
    // plane heads straight along z.
    Vec3 nearest{0, 0, 1000};
    for (const Object* thing : game.Sky()) {
      const Vec3 way = thing->Position() - Plane::instance->Owner().Position();
      if (thing->tag == "Coin" && Length(way) < Length(nearest)) nearest = way;
    }
    const float heading = Radians(HeadingOf(nearest));
    const float reach = frame % 2 ? 40 : 44;  // a still finger turns nothing
    // Heading 0 gives the offset (0, -40) and 90 degrees gives (40, 0), with 44 in place of 40 on
    // even frames.
    game.Move(0, stick + Vec2(std::sin(heading), -std::cos(heading)) * reach);
    game.Frame();
  }
  game.Up(0);
}

auto MeetsRecording(const std::string& name, const SecondScores& seconds) {
  // Both must hold for the same record, not the name in one and the seconds in another.
  return testing::Contains(testing::AllOf(testing::Field(&MatchRequestDetails::opponentname, name),
                                          testing::Field(&MatchRequestDetails::sec, seconds)));
}

TEST(OwnServer, AMatchIsBetOnFlownToTheClockPaidAndPosted) {
  Game game;
  const MultiGameManager& board = *MultiGameManager::instance;
  OpenMode(game, GameMode::multiplayer);
  StartMatch(game);
  ChaseCoins(game);
  // Read after the flight, when the stake of 100 is already gone. The pay is then that stake plus
  // 25 for each opponent beaten, so 3 beaten bring 175.
  const int coins = game.Coins();
  AwaitScreen(game, "multiGameOver", 2);
  AwaitReplies(game);

  int beaten = 0;
  for (int slot = 0; slot < kOpponents; ++slot) {
    EXPECT_EQ(board.playerScores[slot + 1], board.matchRequestDetailsArray[slot].sec.back());
    beaten += board.playerPositions[0] < board.playerPositions[slot + 1];
  }
  // The sum below holds only with someone beaten, as last place gets no stake back.
  ASSERT_GT(beaten, 0) << "with " << board.playerScore << " points";
  EXPECT_EQ(board.playerScore, ScoreHandler::instance->score);
  EXPECT_EQ(game.Coins(), coins + 100 + 25 * beaten);

  // With another player id, the recording posted a moment ago must come back among the opponents,
  // under the unchanged name.
  Saved().globalPlayerID = "someone else";
  game.Tap("play");
  Search(game);
  EXPECT_THAT(board.matchRequestDetailsArray,
              MeetsRecording(Saved().globalPlayerName, board.playerSecsScore));
}

TEST(OwnServer, AScoreIsRankedAndItsAwardsAreClaimedTheNextDay) {
  Game game;
  OpenMode(game, GameMode::tournament);
  EXPECT_TRUE(game.ShowsText(Texts::noScoresInfo));
  FlyTournament(game, 900);
  EXPECT_TRUE(game.ShowsText(Texts::scoreSubmittedTrackYourRankingOnMainMenu));
  game.Tap("retry");
  AwaitReplies(game);
  EXPECT_TRUE(game.ShowsText(Saved().globalPlayerName + " (YOU)"));

  game.SkipTime(kDay);
  game.Restart();
  OpenMode(game, GameMode::tournament);
  // The two awards appear one after the other, and the wait of 3.1 seconds at the end of a pass
  // lets the next take the place of the reward message.
  for (const auto& [list, prize] : {std::pair{"global", 1000}, {"country", 300}}) {
    EXPECT_TRUE(game.ShowsText(std::string("You Won an Award For ") + list + " Ranking"));
    const int coins = game.Coins();
    game.Tap("claim");
    AwaitReplies(game);
    EXPECT_TRUE(game.ShowsText(std::to_string(prize) + " COINS REWARDED"));
    EXPECT_EQ(game.Coins(), coins + prize);
    game.Wait(3.1f);
  }
  EXPECT_FALSE(game.CanTap("claim"));
  game.Restart();
  EXPECT_EQ(Saved().tournamentEntries, 2);
}

TEST(OwnServer, ADatabaseThatCannotBeOpenedDoesNotStopTheGame) {
  const ScratchFolder folder;
  // A folder stands where the database file should be, so opening it fails.
  std::filesystem::create_directory(folder.path / "server.db");
  Game game({}, {.dataFolder = folder.path});
  OpenMode(game, GameMode::multiplayer);
  Search(game);
  EXPECT_TRUE(game.ShowsText(Texts::matchFoundString));
}

TEST(ServerProgram, TwoGamesMeetEachOthersRecordingsAndRankings) {
  ServerProgram server;
  std::string rival;
  SecondScores recording;
  {
    // The first game is closed at the end of this block, before the second starts; what the second
    // must find is kept outside it.
    Game game({}, server.Options());
    rival = Saved().globalPlayerName;
    OpenMode(game, GameMode::multiplayer);
    StartMatch(game);
    game.Wait(2);
    Score(70);
    EndMatch(game);
    recording = MultiGameManager::instance->playerSecsScore;
    game.Tap("home");
    OpenMode(game, GameMode::tournament);
    FlyTournament(game, 4321);
  }

  Game game({}, server.Options());
  OpenMode(game, GameMode::tournament);
  EXPECT_TRUE(game.ShowsText(rival));
  EXPECT_FALSE(game.ShowsText("(YOU)"));
  game.Tap("home");
  OpenMode(game, GameMode::multiplayer);
  Search(game);
  EXPECT_THAT(MultiGameManager::instance->matchRequestDetailsArray, MeetsRecording(rival, recording));
  EXPECT_TRUE(server.Stop());
}

TEST(ServerProgram, UntrustedOrDownBothScreensSaySoAndNoCoinMoves) {
  ServerProgram server;
  Rig::Options untrusted = server.Options();
  untrusted.serverCertificate = MakeLoopbackCertificate().certificatePem;

  // In the first pass the server runs but the certificate expected is another one; the Stop at the
  // end of that pass leaves the second with the right certificate and no server.
  for (const Rig::Options& options : {untrusted, server.Options()}) {
    Game game({}, options);
    const int coins = game.Coins();
    OpenMode(game, GameMode::multiplayer);
    game.Tap("play");
    EXPECT_TRUE(game.ShowsText(Texts::noNetPopupInfoString));
    game.Tap("close");
    game.Tap("home");
    OpenMode(game, GameMode::tournament);
    EXPECT_TRUE(game.ShowsText(Texts::tournamentNoInternetMsg));
    EXPECT_EQ(game.Coins(), coins);
    server.Stop();
  }
}

}  // namespace
}  // namespace zephrane
