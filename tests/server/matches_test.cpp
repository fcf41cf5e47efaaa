/*
 * Saves recorded games through the endpoints and checks which four opponents a search returns and
 * what their records contain. Players' games come from Fly, while house pilots come from a JSON
 * file named in the options, so they must be hired before the first request starts the endpoints.
 * Most tests tell recordings apart by name or by their score at second 60.
 */
#include "tests/server/fixture.h"

namespace zephrane::server {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Matchmaking : public ServerTest {
 protected:
  // "House 1" ends on 100 points, "House 2" on 200, and so on.
  void HireHousePilots(int count) {
    Json pilots = Json::array();
    for (int pilot = 1; pilot <= count; ++pilot) {
      // The score is the same at all 60 seconds, so "sec60" alone identifies the pilot: 300 means
      // "House 3".
      pilots.push_back({{"name", "House " + std::to_string(pilot)},
                        {"planeid", pilot},
                        {"missileshit", 0},
                        {"totaldeaths", 1},
                        {"seconds", std::vector(60, pilot * 100)}});
    }
    options.housePilots = folder.path / "house_pilots.json";
    std::ofstream(options.housePilots) << pilots;
  }

  void Fly(const std::string& name, int pace) {
    ASSERT_EQ(Ask("savegame.php", MatchForm(name, pace)), "done");
  }
  // The parser throws on a bare word such as "nomatches", so this suits only searches that find a
  // match.
  Json Opponents(const std::string& name) { return Json::parse(Ask("gamerequest.php", SearchForm(name))); }
};

TEST_F(Matchmaking, ARecordingComesBackWholeAfterARestart) {
  const std::string name = "エース'); DROP TABLE recordings; --\"";
  options.country = {"Norway", "NOR"};
  // A search needs four games, and with no house pilots all of them have to come from this player.
  for (int game = 0; game < 4; ++game) {
    Ask("savegame.php", With(MatchForm(name, 5), "profilepic", "https://pictures.test/ace.png"));
  }
  Stop();
  // The searching server is now in another country than the saving one. The record must keep
  // Norway for the opponent, while playercountrycode follows the running server.
  options.country = {"Chile", "CHL"};

  Json record = Opponents("Bo").at(0);
  EXPECT_TRUE(record.at("gameid").is_string());
  // The id is not predictable, so only its type is checked; the rest is compared as a whole, and
  // an extra field would fail too.
  record.erase("gameid");
  Json expected = {{"opponentname", name},
                   {"opponentcountry", "Norway"},
                   {"opponentcountrycode", "NOR"},
                   {"opponentprofilepic", "https://pictures.test/ace.png"},
                   {"opponentplaneid", 3},
                   {"missileshit", 7},
                   {"totaldeaths", 2},
                   {"playercountrycode", "CHL"},
                   {"finalscore", 300}};
  for (int second = 1; second <= 60; ++second) expected["sec" + std::to_string(second)] = 5 * second;
  EXPECT_EQ(record, expected);
}

TEST_F(Matchmaking, PassesOnOnlyHttpsPictures) {
  for (const char* picture : {"file:///home/ann/me.png", "http://pictures.test/a.png", "/etc/passwd", ""}) {
    Ask("savegame.php", With(MatchForm("Ann", 1), "profilepic", picture));
  }
  EXPECT_THAT(Column(Opponents("Bo"), "opponentprofilepic"), ElementsAre("", "", "", ""));
}

TEST_F(Matchmaking, NeedsFourGamesThatAreNotThePlayersOwn) {
  HireHousePilots(2);
  Fly("Ann", 1);
  Fly("Bo", 2);
  // Ann can use only three games here, Bo's one and two house pilots, since her own does not
  // count. Bo's second game makes four, and he may then sit twice.
  EXPECT_EQ(Ask("gamerequest.php", SearchForm("Ann")), "nomatches");
  Fly("Bo", 3);
  EXPECT_THAT(Column(Opponents("Ann"), "opponentname"),
              UnorderedElementsAre("Bo", "Bo", "House 1", "House 2"));
}

TEST_F(Matchmaking, SeatsEachOtherPlayerOnceBeforeHousePilots) {
  HireHousePilots(8);
  for (const char* name : {"Ann", "Bo", "Bo", "Bo", "Bo", "Cy"}) Fly(name, 1);
  EXPECT_THAT(Column(Opponents("Ann"), "opponentname"),
              UnorderedElementsAre("Bo", "Cy", StartsWith("House"), StartsWith("House")));
  Fly("Di", 1);
  EXPECT_THAT(Column(Opponents("Ed"), "opponentname"), UnorderedElementsAre("Ann", "Bo", "Cy", "Di"));
}

TEST_F(Matchmaking, MixesSkillsAndVariesWithTheSeedAlone) {
  HireHousePilots(8);
  const auto drawTen = [&](std::uint32_t seed) {
    // The seed is read when the endpoints start, so repeating a seed must also repeat the ten
    // draws in order.
    Stop();
    options.seed = seed;
    std::vector<std::vector<int>> draws;
    while (draws.size() < 10) draws.push_back(Column<int>(Opponents("Ann"), "sec60"));
    return draws;
  };
  const auto draws = drawTen(1);
  // Ranked by score, the eight pilots form four pairs, and a draw takes one from each pair. The
  // checks below show that both pilots of the top pair get their turn.
  EXPECT_THAT(draws,
              Each(UnorderedElementsAre(AnyOf(100, 200), AnyOf(300, 400), AnyOf(500, 600), AnyOf(700, 800))));
  EXPECT_THAT(draws, Contains(Contains(700)));
  EXPECT_THAT(draws, Contains(Contains(800)));
  EXPECT_EQ(drawTen(1), draws);
  EXPECT_NE(drawTen(2), draws);
}

TEST_F(Matchmaking, KeepsOnlyTheLatestGames) {
  for (int game = 0; game < 20; ++game) Fly("Ann", 1);
  for (int game = 0; game < Matches::kGamesKeptPerPlayer; ++game) Fly("Ann", 2);
  EXPECT_EQ(RowsIn("recordings"), Matches::kGamesKeptPerPlayer);
  // 120 is 60 seconds at pace 2, so none of the 20 older games at pace 1 is left.
  EXPECT_THAT(Column<int>(Opponents("Bo"), "sec60"), Each(120));

  // One game each from this many new players fills the whole table, which must push out Ann's
  // older games although she is within her own quota.
  for (int player = 0; player < Matches::kGamesKept; ++player) Fly(std::to_string(player), 1);
  EXPECT_EQ(RowsIn("recordings"), Matches::kGamesKept);
  EXPECT_EQ(RowsIn("recordings WHERE name = 'Ann'"), 0);
}

}  // namespace
}  // namespace zephrane::server
