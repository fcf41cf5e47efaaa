/*
 * Plays online matches against scripted opponents and checks places, pay, the replayed scores and
 * the form posted at the end. Meet or a test's own reply sets what the opponents will score,
 * StartMatch and Score play the match, and EndMatch brings the result, after which Posted reads a
 * field of the latest savegame.php form. On the board, index 0 is the player and opponent slot n
 * is at n + 1. PlayAgain leads to a further match in the same game, where values left from the one
 * before would show.
 */
#include "online/check_net_conn.h"
#include "online/multi_game_manager.h"
#include "online/plus_score_text.h"
#include "platform/ui/label.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

class Match : public testing::Test {
 protected:
  Match() {
    Meet({0, 0, 0, 0});
    OpenMode(game, GameMode::multiplayer);
  }

  // Opponents who reach these scores in the first second, and keep them.
  void Meet(PerOpponent<int> scores) {
    std::vector opponents{Opponent("A", 0), Opponent("B", 0), Opponent("C", 0), Opponent("D", 0)};
    for (int slot = 0; slot < kOpponents; ++slot) opponents[slot].sec.fill(scores[slot]);
    server.Answer("gamerequest.php", ReplyOf(opponents));
  }

  void PlayAgain() {
    game.Tap("play");
    AwaitReplies(game);
  }

  std::string Posted(const std::string& field) const {
    // Needs at least one posted match; at throws on a field that the form lacks.
    const Form form = server.Posts("savegame.php").back();
    return std::map(form.begin(), form.end()).at(field);
  }

  ScriptedServer server;
  Game game{{}, server.Options()};
  MultiGameManager& board = *MultiGameManager::instance;
};

TEST_F(Match, PaysByPlace) {
  Meet({2000, 4000, 1000, 3000});
  struct Case {
    int score, gain, winPoints;
    const char *result, *explanation;
  };
  // One tap raises the bet to 200, and each opponent beaten adds a quarter of it: 3500 points beat
  // 2000, 1000 and 3000 but not 4000, so 3 x 50 = 150 and three win points. Beating nobody loses
  // the whole 200. The results follow slot order, not rank.
  for (const Case& expected : {Case{4500, 200, 4, "won,won,won,won", "coming first"},
                               {3500, 150, 3, "won,lost,won,won", "coming second"},
                               {2500, 100, 2, "won,lost,won,lost", "coming third"},
                               {1500, 50, 1, "lost,lost,won,lost", "coming fourth"},
                               {500, -200, 0, "lost,lost,lost,lost", "coming last"}}) {
    SCOPED_TRACE(expected.explanation);
    const int coins = game.Coins(), winPoints = Saved().multiWins;
    game.Tap("plus");
    StartMatch(game);
    Score(expected.score);
    game.Wait(0.3f);
    EndMatch(game);

    EXPECT_EQ(game.Coins() - coins, expected.gain);
    EXPECT_EQ(Saved().multiWins - winPoints, expected.winPoints);
    EXPECT_TRUE(game.ShowsText(expected.explanation));
    EXPECT_EQ(Posted("result"), expected.result);
    EXPECT_EQ(Posted("betamount"), "200");
    EXPECT_EQ(Posted("gameid"), "gameA,gameB,gameC,gameD");
    EXPECT_EQ(Posted("opponentplayername"), "B");
    PlayAgain();
  }
}

TEST_F(Match, ReplaysTheOpponentsSecondBySecond) {
  std::vector opponents{Opponent("A", 0), Opponent("B", 0), Opponent("C", 0), Opponent("D", 0)};
  // In the second second both reach 1000 and the tie goes to the lower slot; in the third one
  // drops to 700 and they swap. The checks end at 3.7 seconds, before the unlisted seconds, which
  // are zero, begin.
  opponents[1].sec = {0, 1000, 700};
  opponents[2].sec = {0, 1000, 1000};
  server.Answer("gamerequest.php", ReplyOf(opponents));
  StartMatch(game);
  Plane::instance->isInvulnerable = true;

  game.Wait(1.1f);
  EXPECT_EQ(board.playerPositions, (PerPlayer<int>{1, 2, 3, 4, 5}));
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("+1000"));
  EXPECT_EQ(std::pair(board.playerPositions[2], board.playerPositions[3]), std::pair(1, 2));
  game.Wait(1.6f);  // the first pop-up has run out; the second has not
  EXPECT_TRUE(game.ShowsText("-300"));
  EXPECT_FALSE(game.ShowsText("+1000"));
  EXPECT_EQ(std::pair(board.playerPositions[2], board.playerPositions[3]), std::pair(2, 1));
}

TEST_F(Match, PostsOnlyItsOwnFiguresAndRepeatsTheLastScore) {
  StartMatch(game);
  Plane::instance->isInvulnerable = true;
  AwardKillPoints(9000);
  game.Wait(10);
  EndMatch(game);
  EXPECT_NE(Posted("missileshit"), "0");

  PlayAgain();
  StartMatch(game);
  Score(30);
  // Passes the first tick with 30 points. The match then ends at 20, and that score fills the
  // seconds that were not played.
  game.Wait(1.1f);
  Score(-10);
  EndMatch(game);
  EXPECT_EQ(Posted("1sec"), "30");
  for (const char* field : {"2sec", "8sec", "60sec", "finalscore"}) EXPECT_EQ(Posted(field), "20") << field;
  EXPECT_EQ(Posted("missileshit"), "0");
}

TEST_F(Match, WithoutAPointItIsLostAndNotPosted) {
  StartMatch(game);
  // Leaves a score and one posted form behind, to show that the match without points neither
  // displays the one nor adds to the other.
  Score(4321);
  EndMatch(game);
  PlayAgain();

  const int coins = game.Coins();
  StartMatch(game);
  EndMatch(game);
  EXPECT_TRUE(game.ShowsText(Texts::lostString));
  EXPECT_FALSE(game.ShowsText("4321"));
  EXPECT_EQ(game.Coins(), coins - 100);
  EXPECT_EQ(server.Posts("savegame.php").size(), 1u);
}

TEST_F(Match, EveryWayOutCostsTheStakeAndTurnsTheScoreboardOff) {
  using Taps = std::vector<const char*>;
  for (const auto& [taps, screen] : {std::pair{Taps{"exit", "exit"}, "multiPregame"},
                                     {Taps{}, "multiPregame"},  // the connection drops
                                     {Taps{"pause", "home"}, "mainMenuGUI"},
                                     {Taps{"pause", "tutorial", "home", "close"}, "mainMenuGUI"}}) {
    SCOPED_TRACE(testing::PrintToString(taps));
    const int coins = game.Coins();
    StartMatch(game);
    Score(50);
    if (taps.empty()) CheckNetConn::instance->isConnected = false;
    for (const char* control : taps) game.Tap(control);
    // Longer than a whole match, so one that went on unseen would have ended, posted its 50 points
    // or changed the screen.
    game.Wait(62);
    EXPECT_THAT(game.Screens(), testing::ElementsAre(screen));
    EXPECT_EQ(game.ShowsText(Texts::lostPopupInfoString), game.Shows("multiPregame"));
    EXPECT_EQ(game.Coins(), coins - 100);
    game.Tap(game.Shows("multiPregame") ? "close" : "play");
    AwaitReplies(game);
  }
  EXPECT_TRUE(server.Posts("savegame.php").empty());

  game.Tap("home");
  game.StartRun(GameMode::survival);
  EXPECT_FALSE(board.IsActive());
  EXPECT_FALSE(game.CanTap("exit"));
}

TEST_F(Match, APauseOrALostFocusHoldsTheCountdownTheClockAndTheReplayAlike) {
  server.Answer("gamerequest.php", ReplyOf(std::vector(4, Opponent("A", 1))));
  Search(game);
  game.SetFocus(false);
  game.Wait(10);
  EXPECT_TRUE(game.ShowsText("Match starts in 5"));
  game.SetFocus(true);
  AwaitScreen(game, "inGameGUI");
  Plane::instance->isInvulnerable = true;

  for (const bool byFocus : {true, false}) {
    // Two stretches of 10.1 seconds give 20 ticks of one point and leave 40 on the clock; the two
    // waits of 30 count for nothing.
    game.Wait(10.1f);
    byFocus ? game.SetFocus(false) : game.Tap("pause");
    game.Wait(30);
    game.SetFocus(true);
    game.Tap("resume");
  }
  EXPECT_EQ(board.playerScores[1], 20);
  EXPECT_TRUE(game.ShowsText("40"));

  ASSERT_TRUE(game.WaitUntil([] { return !Plane::instance; }, 40));
  game.Frame();
  EXPECT_EQ(board.playerScores[1], 60);
  Score(5);  // after the last tick
  AwaitScreen(game, "multiGameOver");
  AwaitReplies(game);
  EXPECT_EQ(Posted("60sec"), Posted("finalscore"));
}

}  // namespace
}  // namespace zephrane
