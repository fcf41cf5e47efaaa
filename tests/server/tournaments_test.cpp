/*
 * Plays daily tournaments by posting scores, moving the fixture's clock past midnight and claiming
 * awards. A claim needs the tournament id from a rankings record, so the tests first read the
 * record and then pass it to Claim. Rankings may be the bare word "norecords", which is why tests
 * compare that text directly and parse it only when records are expected.
 */
#include <thread>

#include "server/prizes.h"
#include "tests/server/fixture.h"

namespace zephrane::server {
namespace {

using testing::Each;
using testing::ElementsAre;

class Tournament : public ServerTest {
 protected:
  void Post(const std::string& name, int score) {
    ASSERT_EQ(Ask("savegame_tournament.php", ScoreForm(name, score)), "done");
  }

  std::string Rankings(const std::string& name) { return Ask("leaderboardrequest.php", FormOf(name, {})); }
  Json FirstRecord(const std::string& name) { return Json::parse(Rankings(name)).at(0); }

  // One reply carries the global and the country lists together, and this picks one of them in the
  // order given. With no match the result is null, whose size is 0.
  Json List(const std::string& name, const std::string& type) {
    Json list;
    for (const Json& record : Json::parse(Rankings(name))) {
      if (record.at("tournamenttype") == type) list.push_back(record);
    }
    return list;
  }

  static Fields ClaimForm(const std::string& name, const Json& record) {
    return {{"userid", "id-" + name}, {"tournamentid", record.at("tournamentid")}};
  }
  std::string Claim(const std::string& name, const Json& record) {
    return Ask("collectaward.php", ClaimForm(name, record));
  }
};

TEST_F(Tournament, RanksEachPlayersBestAndTheEarlierOfEqualScores) {
  EXPECT_EQ(Rankings("Ann"), "norecords");
  // The clock stands still, so equal scores can be ordered only by arrival. Bo reaches 50 before
  // Ann, and his second 50 must not move him behind her. Cy's 5 must not replace the 90.
  for (auto [name, score] :
       {std::pair{"Ann", 10}, {"Bo", 50}, {"Ann", 50}, {"Bo", 50}, {"Cy", 90}, {"Cy", 5}, {"Di", 0}}) {
    Post(name, score);
  }
  const Json list = List("Ann", "global");
  EXPECT_THAT(Column(list, "name"), ElementsAre("Cy", "Bo", "Ann", "Di"));
  EXPECT_THAT(Column<int>(list, "rank"), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Column<int>(list, "finalscore"), ElementsAre(90, 50, 50, 0));
  EXPECT_THAT(Column<int>(list, "winnings"),
              ElementsAre(kGlobalPrizes[0], kGlobalPrizes[1], kGlobalPrizes[2], 0));
  EXPECT_THAT(Column(list, "player"), ElementsAre("no", "no", "yes", "no"));
  EXPECT_THAT(Column(list, "userid"), ElementsAre("", "", "id-Ann", ""));
  EXPECT_THAT(Column<int>(list, "planeid"), Each(3));
  EXPECT_THAT(Column(list, "award"), Each("no"));
}

TEST_F(Tournament, ACountryHasItsOwnListAndPrizes) {
  options.country = {"Norway", "NOR"};
  Post("Ann", 90);
  Stop();
  options.country = {"Chile", "CHL"};
  Post("Bo", 10);
  EXPECT_THAT(Column(List("Bo", "global"), "country"), ElementsAre("Norway", "Chile"));
  EXPECT_THAT(Column(List("Bo", "country"), "name"), ElementsAre("Bo"));

  // Both tournaments end. Ann is first overall and in Norway; Bo is second overall but first in
  // Chile, so both have two awards. A claimed award leaves the rankings, which brings the
  // country's to the front and finally leaves "norecords".
  clock += kDay;
  for (auto [name, globalRank] : {std::pair{"Ann", 1}, {"Bo", 2}}) {
    const Json global = FirstRecord(name);
    EXPECT_EQ(global.at("rank"), globalRank);
    EXPECT_EQ(global.at("winnings"), kGlobalPrizes[globalRank - 1]);
    EXPECT_EQ(Claim(name, global), "done");
    const Json country = FirstRecord(name);
    EXPECT_EQ(country.at("tournamenttype"), "country");
    EXPECT_EQ(country.at("winnings"), kCountryPrizes[0]);
    EXPECT_EQ(Claim(name, country), "done");
    EXPECT_EQ(Rankings(name), "norecords");
  }
}

TEST_F(Tournament, ALongListIsCutButShowsThePlayersRow) {
  constexpr int kPlayers = Tournaments::kListLength + 10;
  // Player n scores 1000 - n and so takes rank n. Player 1 is within the cut and sees just the
  // list, while the last player's row is added after it.
  for (int player = 1; player <= kPlayers; ++player) Post(std::to_string(player), 1000 - player);
  for (const char* type : {"global", "country"}) {
    EXPECT_EQ(List("1", type).size(), Tournaments::kListLength);
    const Json list = List(std::to_string(kPlayers), type);
    EXPECT_EQ(list.size(), Tournaments::kListLength + 1);
    EXPECT_EQ(list.back().at("rank"), kPlayers);
    EXPECT_EQ(list.back().at("player"), "yes");
  }
}

TEST_F(Tournament, EndsAtMidnightAndTheAwardWaitsAheadOfLaterLists) {
  Post("Ann", 10);
  // From noon to 16:28, which leaves 7 hours and 32 minutes.
  clock += 4 * kHour + 28 * 60;
  EXPECT_EQ(FirstRecord("Ann").at("resets"), "07:32");
  // One second before midnight. The time left is rounded up to a minute, and the award cannot be
  // claimed yet.
  clock += 7 * kHour + 32 * 60 - 1;
  const Json leading = FirstRecord("Ann");
  EXPECT_EQ(leading.at("resets"), "00:01");
  EXPECT_EQ(leading.at("award"), "no");
  EXPECT_EQ(Claim("Ann", leading), "updateerror");

  // Exactly midnight already belongs to the next day.
  clock += 1;
  EXPECT_EQ(Rankings("Bo"), "norecords");
  clock += 30 * kDay;
  Post("Bo", 99);
  const Json award = FirstRecord("Ann");
  EXPECT_EQ(award.at("award"), "yes");
  EXPECT_EQ(award.at("tournamentid"), leading.at("tournamentid"));
}

TEST_F(Tournament, PaysOnlyTheWinnerAndOnlyOnce) {
  for (auto [name, score] : {std::pair{"Ann", 40}, {"Bo", 30}, {"Cy", 20}, {"Di", 10}}) Post(name, score);
  clock += kDay;
  const Json award = FirstRecord("Ann");
  EXPECT_EQ(Rankings("Di"), "norecords");
  // Di is fourth and has no prize, so knowing the tournament's id must not be enough.
  EXPECT_EQ(Claim("Di", award), "updateerror");
  EXPECT_EQ(Claim("Ann", award), "done");
  // The payment has to outlive a restart, so it cannot be kept in memory alone.
  Stop();
  EXPECT_EQ(Claim("Ann", award), "updateerror");

  // With the clock set back, the same tournament is open again and Ann wins it anew. Its id is
  // unchanged, so the earlier payment still has to count.
  clock -= kDay;
  Post("Ann", 50);
  clock += kDay;
  EXPECT_EQ(Claim("Ann", award), "updateerror") << "after the same day was won again";
}

TEST_F(Tournament, PaysOnceAmongConcurrentClaimsOnTwoServers) {
  Post("Ann", 10);
  const Fields claim = ClaimForm("Ann", FirstRecord("Ann"));
  clock += kDay;
  // The two share only the database file, so a lock inside one of them could not keep the other
  // from paying.
  Endpoints servers[] = {Endpoints(options), Endpoints(options)};
  std::vector<std::string> replies(8);
  {
    // Leaving this block joins the threads, so the replies are complete before they are counted.
    // Each thread writes only its own element.
    std::vector<std::jthread> claimants;
    for (std::size_t i = 0; i < replies.size(); ++i) {
      claimants.emplace_back([&, i] { replies[i] = servers[i % 2].Answer("collectaward.php", claim); });
    }
  }
  EXPECT_EQ(std::ranges::count(replies, "done"), 1);
  EXPECT_EQ(std::ranges::count(replies, "updateerror"), 7);
}

}  // namespace
}  // namespace zephrane::server
