/*
 * Tests the tournament screen, its posts and its awards against a ScriptedServer with canned
 * bodies and statuses. A test scripts an answer, opens the mode, waits for the reply, then checks
 * the texts, the saved state or the posts that the server recorded. The fixture's Game lasts for a
 * whole test, so each case of a loop starts from what the last one left. The language tests build
 * their own Game, because the locale is an option of its construction.
 */
#include "online/player_data.h"
#include "online/tournament_pregame.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

class Tournament : public testing::Test {
 protected:
  // Scripts the answer before opening, since the ranking is requested on the way in. If the screen
  // is already up, it goes back first, so that each call is a new visit with a new request.
  void Open(const std::string& rankings, int status = 200) {
    server.Answer("leaderboardrequest.php", rankings, status);
    if (game.Shows("tournamentPregame")) game.Back();
    OpenMode(game, GameMode::tournament);
  }

  void OpenOnAward() {
    TMatchRequestDetails award = Ranking("global", 3, "Me");
    award.award = "yes";
    award.winnings = 250;
    Open(ReplyOf<TMatchRequestDetails>({award}));
  }

  // Declared before game, which takes its options from it and is destroyed before it.
  ScriptedServer server;
  Game game{{}, server.Options()};
};

TEST_F(Tournament, EveryFailedLoadEndsInItsMessage) {
  // The status counts before the body: "norecords" means an empty list with 200 but a server error
  // with 503. An empty body and a cut one share a message.
  for (const auto& [body, status, message] : {std::tuple{"norecords", 503, Texts::errorContactingServer},
                                              {"nullerror", 200, Texts::tNullErrorMsg},
                                              {"norecords", 200, Texts::noScoresInfo},
                                              {"", 200, Texts::tEmptyErrorMsg},
                                              {"[{\"rank\":", 200, Texts::tEmptyErrorMsg}}) {
    Open(body, status);
    // The message has to hold for the other tab too, not just for the one that opens first.
    game.Tap("country");
    EXPECT_TRUE(game.ShowsText(message)) << body;
    EXPECT_FALSE(TournamentPregame::instance->loading->IsActive()) << body;
  }
}

TEST_F(Tournament, ListsEachRankingUnderItsTabAndPinsThePlayer) {
  // The 300 wide letters put ExpectTextsFit to the test, and "galaxy" is a type that must not turn
  // up in the global list.
  std::vector records{Ranking("global", 1, std::string(300, 'W')), Ranking("global", 7, "Me"),
                      Ranking("galaxy", 1, "Alien")};
  records[0].planeid = -3;
  records[0].winnings = 777;
  records[0].country = "Peru";
  records[1].player = "yes";
  records[1].country = "Chile";
  Open(ReplyOf(records));
  for (const char* text : {"Me (YOU)", "7.", "777", "Chile"}) EXPECT_TRUE(game.ShowsText(text)) << text;
  // Peru is the country of a listed record that is not the player's; only the pinned record shows
  // its country, here Chile.
  for (const char* text : {"Alien", "Peru"}) EXPECT_FALSE(game.ShowsText(text)) << text;
  EXPECT_EQ(TournamentPregame::instance->globalContent->FindBelow<PlayerData>()->vehicleImg->picture.Name(),
            "unknown");
  ExpectTextsFit(game);

  game.Tap("country");
  EXPECT_TRUE(game.ShowsText(Texts::noScoresInfo));
  EXPECT_FALSE(game.ShowsText("Chile"));

  // A second visit must replace the rows of the first, so Chile may not linger in either list.
  Open(ReplyOf<TMatchRequestDetails>({Ranking("global", 1, "Far"), Ranking("country", 1, "Near")}));
  EXPECT_TRUE(game.ShowsText("Far"));
  EXPECT_FALSE(game.ShowsText("Near") || game.ShowsText("Chile"));
  game.Tap("country");
  EXPECT_TRUE(game.ShowsText("Near"));
  EXPECT_FALSE(game.ShowsText("Far"));
}

TEST_F(Tournament, APlayerWithoutAnIdGetsOneOfTheDay) {
  Saved().globalPlayerID.clear();
  Open("norecords");
  EXPECT_THAT(Saved().globalPlayerID, testing::MatchesRegex("ID0131[0-9]{5}"));
  // The new id must be both saved and sent as the first field of this very request, or the save
  // and the server would know the player by different ids.
  EXPECT_EQ(server.Posts("leaderboardrequest.php").back()[0].second, Saved().globalPlayerID);
}

TEST_F(Tournament, EachRunPostsItsOwnScoreAndOnlyDoneMeansAccepted) {
  Open("norecords");
  for (const auto& [points, body, status, message] :
       {std::tuple{300, "done", 200, Texts::scoreSubmittedTrackYourRankingOnMainMenu},
        {200, "Done", 200, Texts::errorSubmittingScore},
        {100, "done", 500, Texts::errorSubmittingScore}}) {
    server.Answer("savegame_tournament.php", body, status);
    FlyTournament(game, points);
    EXPECT_TRUE(game.ShowsText(message)) << points;
    EXPECT_THAT(server.Posts("savegame_tournament.php").back(),
                testing::Contains(testing::Pair("finalscore", std::to_string(points))));
    game.Tap("retry");
  }
}

TEST_F(Tournament, AnUnpaidClaimSaysWhyForThatVisitOnly) {
  const int coins = game.Coins();
  // Three ways to go unpaid: a refusal in the body, a "done" spoilt by a newline, and a right body
  // with a wrong status. Each round opens the award anew, and close stays out of reach while the
  // claim is open.
  for (const auto& [body, status, message] : {std::tuple{"updateerror", 200, Texts::errorAwardingCoins},
                                              {"done\n", 200, Texts::errorContactingServer},
                                              {"done", 500, Texts::errorContactingServer}}) {
    server.Answer("collectaward.php", body, status);
    OpenOnAward();
    EXPECT_FALSE(game.CanTap("close"));
    game.Tap("claim");
    AwaitReplies(game);
    EXPECT_TRUE(game.ShowsText(message)) << body;
  }
  // A failed claim changes neither the coins nor the count of entries, which a paid one raises to
  // 1.
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(Saved().tournamentEntries, 0);
}

TEST(TournamentInRussian, AnAwardNamesItsListInThatLanguage) {
  ScriptedServer server;
  server.Answer("leaderboardrequest.php", R"([{"award": "yes", "rank": 1, "tournamenttype": "global"}])");
  Rig::Options options = server.Options();
  options.locale = "ru";
  Game game({}, options);
  OpenMode(game, GameMode::tournament);
  EXPECT_TRUE(game.ShowsText(Texts::globalString + " " + Texts::ranking));
}

TEST(TournamentAwards, SayTheCoinsInTheOrderOfTheLanguage) {
  // The number leads in English but stands inside the phrase in Japanese, so the text cannot be
  // glued together from a number and a word.
  for (const auto& [locale, text] : {std::pair{"en", "250 COINS REWARDED"}, {"ja", "報酬250コイン"}}) {
    SCOPED_TRACE(locale);
    ScriptedServer server;
    server.Answer("leaderboardrequest.php",
                  R"([{"award": "yes", "rank": 1, "tournamenttype": "global", "winnings": 250}])");
    server.Answer("collectaward.php", "done");
    Rig::Options options = server.Options();
    options.locale = locale;
    Game game({}, options);
    OpenMode(game, GameMode::tournament);
    game.Tap("claim");
    AwaitReplies(game);
    EXPECT_TRUE(game.ShowsText(text));
  }
}

TEST_F(Tournament, AnAwardPaidAfterThePlayerLeftJoinsTheBalanceOfTheMoment) {
  server.Answer("collectaward.php", "done");
  // Holding the reply lets the player leave and the balance change while the claim is under way.
  // The 250 coins must join the 30 set meanwhile, giving 280, and not the balance from the time of
  // the claim.
  server.Hold("collectaward.php");
  OpenOnAward();
  game.Tap("claim");
  game.Tap("home");
  Store::SetInt("SPECIALPOINTS", 30);
  server.Release();
  AwaitReplies(game);
  EXPECT_EQ(game.Coins(), 280);
  EXPECT_EQ(Saved().tournamentEntries, 1);

  // The late success belongs to the visit that was left, so a new visit must not announce it.
  Open("norecords");
  EXPECT_FALSE(game.ShowsText(Texts::coinsRewardedString));
}

TEST_F(Tournament, AnAwardPaidWhileTheGameClosesIsThereAtTheNextStart) {
  server.Answer("collectaward.php", "done");
  server.Hold("collectaward.php");
  OpenOnAward();
  const int coins = game.Coins();
  game.Tap("claim");
  // The reply is let go right before the restart, so no frame of the old game can handle it;
  // closing must still bring the coins into the save.
  server.Release();
  game.Restart();  // with no frame between
  EXPECT_EQ(game.Coins(), coins + 250);
  EXPECT_EQ(Saved().tournamentEntries, 1);
}

}  // namespace
}  // namespace zephrane
