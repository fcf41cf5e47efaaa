/*
 * Checks the exact forms the client posts, what its readers make of replies, and the two blocking
 * page readers. The form test sends six requests to a scripted server and compares their fields in
 * order. The reply tests need no game: they build a sound reply with ReplyOf or by hand, damage it
 * with Replaced where needed, and look at the outcome or the records read.
 */
#include "frontend/shop_handler.h"
#include "online/check_net_conn.h"
#include "online/game_server_client.h"
#include "online/get_ip_address.h"
#include "online/server_replies.h"
#include "platform/base/format.h"
#include "platform/services/service_settings.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // Changes the first match only. If from is not there, replace throws std::out_of_range, so a
  // case cannot pass with an undamaged reply.
  return text.replace(text.find(from), from.size(), to);
}

TEST(Protocol, FormsGoOnTheWireInOrder) {
  ScriptedServer server;
  Game game({}, server.Options());
  // Lets the game's own registration finish before the identity is changed, so the last
  // getdeviceid.php form is the one sent below.
  AwaitReplies(game);
  Saved().globalPlayerID = "id 7";
  Saved().globalPlayerName = "Ана&Bo=";
  Saved().deviceToken = "token";
  const Form::value_type id{"userid", "id 7"}, name{"playername", "Ана&Bo="}, android{"platform", "android"},
      version{"appversion", "v1.0.2"}, plane{"planeid", std::to_string(ShopHandler::PlaneIdInUse())};

  GameServerClient::RegisterDevice();
  GameServerClient::RequestMatch(300);
  GameServerClient::SaveMatch({"Ace", "a,b,c,d", "won,won,won,lost", 120, 300, 4, 2, Opponent("", 2).sec});
  GameServerClient::RequestRankings();
  GameServerClient::CollectAward("day7");
  GameServerClient::SubmitTournamentScore(55);
  AwaitReplies(game);

  const auto posted = [&](const char* page) { return server.Posts(page).back(); };
  EXPECT_EQ(posted("getdeviceid.php"), (Form{id, name, android, version, {"devicetoken", "token"}}));
  EXPECT_EQ(posted("gamerequest.php"),
            (Form{name, {"platform", "ios"}, plane, {"betamount", "300"}, id, {"noofopponents", "4"}}));
  EXPECT_EQ(posted("leaderboardrequest.php"), (Form{id, android}));
  EXPECT_EQ(posted("collectaward.php"), (Form{id, {"tournamentid", "day7"}}));
  EXPECT_EQ(posted("savegame_tournament.php"),
            (Form{id, name, android, plane, {"finalscore", "55"}, version}));

  const Form match = posted("savegame.php");
  // 12 fields about the match and 60 seconds. The even seconds come first, 2sec to 60sec at 12 to
  // 41, then the odd ones, 1sec to 59sec at 42 to 71; with 2 points a second, 59sec holds 118.
  ASSERT_EQ(match.size(), 72u);
  EXPECT_EQ(Form(match.begin(), match.begin() + 14), (Form{name,
                                                           {"opponentplayername", "Ace"},
                                                           android,
                                                           {"profilepic", ""},
                                                           plane,
                                                           {"finalscore", "120"},
                                                           {"gameid", "a,b,c,d"},
                                                           {"result", "won,won,won,lost"},
                                                           {"betamount", "300"},
                                                           {"missileshit", "4"},
                                                           {"totaldeaths", "2"},
                                                           id,
                                                           {"2sec", "4"},
                                                           {"4sec", "8"}}));
  EXPECT_EQ((Form{match[41], match[42], match[71]}),
            (Form{{"60sec", "120"}, {"1sec", "2"}, {"59sec", "118"}}));
}

TEST(Protocol, AMatchNeedsFourSoundRecords) {
  std::vector opponents{Opponent("A", 1), Opponent("B", 2), Opponent("C", 3)};
  const std::string three = ReplyOf(opponents);
  opponents.insert(opponents.end(), {Opponent("D", 4), Opponent("E", 5)});
  const std::string five = ReplyOf(opponents);

  EXPECT_THAT(ReadMatchReply(five).opponents, testing::ElementsAreArray(opponents.data(), 4));
  EXPECT_EQ(ReadMatchReply("nomatches").outcome, MatchReply::Outcome::noMatches);
  // Near misses count as errors too: wrong case or a trailing newline in "nomatches", three
  // records, a lost closing bracket, a number in quotes or one too large for an int. The long run
  // of brackets checks that deep nesting is refused as well.
  for (const std::string& body : std::vector<std::string>{
           "", "nullerror", "NoMatches", "nomatches\n", "{}", "[]", "[{},{},{},{}]", "[1,2,3,4]", three,
           five.substr(0, five.size() - 1), Replaced(five, "\"sec60\":60", "\"sec60\":\"60\""),
           Replaced(five, "\"sec60\":60", "\"sec60\":99999999999"), std::string(100'000, '[')}) {
    EXPECT_EQ(ReadMatchReply(body).outcome, MatchReply::Outcome::error) << body.substr(0, 40);
  }
}

TEST(Protocol, RankingsNeedOneSoundRecord) {
  const std::string one = ReplyOf<TMatchRequestDetails>({Ranking("global", 1, "A")});
  // A key the reader does not know is passed over, and the record does without "country".
  EXPECT_THAT(ReadRankingsReply(Replaced(one, "\"country\"", "\"unknown\"")).records,
              testing::ElementsAre(Ranking("global", 1, "A")));
  for (const std::string& body : std::vector<std::string>{
           "", "[]", "[{}]", "null", Replaced(one, "\"winnings\":0", "\"winnings\":-5")}) {
    EXPECT_EQ(ReadRankingsReply(body).outcome, RankingsReply::Outcome::unreadable) << body;
  }
}

TEST(Protocol, RepliesMayLeaveOutWhatIsNotNeeded) {
  // Left without its closing brace, so the loop can append the seconds in falling order; in the
  // format string below, }} supplies the brace. The null picture and the extra "level" list must
  // not spoil the record.
  std::string opponent =
      R"({ "opponentname": "\u00c5sa", "gameid": "9", "opponentprofilepic": null, "level": [3])";
  for (int second = kMatchSeconds; second > 0; --second) opponent += Format(R"(, "sec{0}": {0})", second);
  EXPECT_THAT(
      ReadMatchReply(Format("\n[{0}}}, {0}}}, {0}}}, {0}}}]\n", opponent)).opponents,
      testing::Each(MatchRequestDetails{.gameid = "9", .opponentname = "Åsa", .sec = Opponent("", 1).sec}));

  EXPECT_THAT(
      ReadRankingsReply(R"([{"tournamenttype": "global", "rank": 2, "name": "Bo", "award": null}])").records,
      testing::ElementsAre(TMatchRequestDetails{.rank = 2, .name = "Bo", .tournamenttype = "global"}));
}

TEST(Protocol, BlockingReadersGiveThePageOrNothing) {
  ScriptedServer server;
  Game game({}, server.Options());
  const std::string page = ServiceSettings::Current().ipEchoPage = server.Options().server + "/ip";

  server.Answer("ip", "  Address: 192.0.2.1<br>\n", 298);
  EXPECT_EQ(GetIpAddress::GetIpAdd(), "192.0.2.1");
  // The page has 25 characters, yet 80 come back: a page that was read is returned as a block of
  // fixed length.
  EXPECT_EQ(CheckNetConn::GetHtmlFromUri(page).size(), 80u);
  // 298 still counts as success and 299 does not.
  server.Answer("ip", "Address:", 299);
  EXPECT_EQ(GetIpAddress::GetIpAdd(), "");
  EXPECT_EQ(CheckNetConn::GetHtmlFromUri(page), "");

  const std::string marker = ServiceSettings::Current().probeMarker;
  server.Answer("", marker);
  EXPECT_TRUE(CheckNetConn::CheckNet());
  // Eighty spaces push the marker past the part that is read.
  server.Answer("", std::string(80, ' ') + marker);
  EXPECT_FALSE(CheckNetConn::CheckNet());
}

}  // namespace
}  // namespace zephrane
