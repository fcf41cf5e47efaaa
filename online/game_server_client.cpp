/*
 * Builds the form for each request, posts it and hands the request back for the caller to wait on.
 * The player's details are read from the save state during the call, so a later change of name or
 * plane does not reach a form already built. Requests that are answered with a bare word can be
 * checked with WasAccepted.
 */
#include "online/game_server_client.h"

#include "core/save_manager.h"
#include "frontend/shop_handler.h"
#include "platform/base/format.h"
#include "platform/services/games_service.h"
#include "platform/services/service_settings.h"
#include "platform/web/web.h"

namespace zephrane::GameServerClient {
namespace {

using std::to_string;

constexpr char kPlatform[] = "android";
constexpr char kMatchmakingPlatform[] = "ios";  // what the server expects of that one request

const SaveState& Player() { return SaveManager::Instance->state; }
std::string PlaneId() { return to_string(ShopHandler::PlaneIdInUse()); }
const std::string& Version() { return ServiceSettings::Current().version; }

// All requests go through here, so the host and the path are set in one place and callers give
// only the last part.
WebRequest Post(std::string_view endpoint, const Form& form) {
  return Web::Post(Format("{}/zephrane/zeph_combat/{}", ServiceSettings::Current().serverHost, endpoint),
                   form);
}

}  // namespace

WebRequest RegisterDevice() {
  return Post("getdeviceid.php", {{"userid", Player().globalPlayerID},
                                  {"playername", Player().globalPlayerName},
                                  {"platform", kPlatform},
                                  {"appversion", Version()},
                                  {"devicetoken", Player().deviceToken}});
}

WebRequest RequestMatch(int bet) {
  return Post("gamerequest.php", {{"playername", Player().globalPlayerName},
                                  {"platform", kMatchmakingPlatform},
                                  {"planeid", PlaneId()},
                                  {"betamount", to_string(bet)},
                                  {"userid", Player().globalPlayerID},
                                  {"noofopponents", to_string(kOpponents)}});
}

// One report covers all opponents: the game ids and the results are comma lists, so both have to
// be joined in the same order.
WebRequest SaveMatch(const MatchReport& match) {
  Form form{{"playername", Player().globalPlayerName},
            {"opponentplayername", match.opponentName},
            {"platform", kPlatform},
            {"profilepic", GamesService::Current().UserImageUrl()},
            {"planeid", PlaneId()},
            {"finalscore", to_string(match.finalScore)},
            {"gameid", match.gameIds},
            {"result", match.playerResult},
            {"betamount", to_string(match.bet)},
            {"missileshit", to_string(match.enemiesHit)},
            {"totaldeaths", to_string(match.deaths)},
            {"userid", Player().globalPlayerID}};
  // The even seconds go first.
  for (const int first : {2, 1}) {
    // Second 2 is stored at index 1 and posted as 2sec. The passes give 2, 4, 6 and so on, then 1,
    // 3, 5, and together post each second once.
    for (int second = first; second <= kMatchSeconds; second += 2) {
      form.emplace_back(Format("{}sec", second), to_string(match.seconds[second - 1]));
    }
  }
  return Post("savegame.php", form);
}

WebRequest RequestRankings() {
  return Post("leaderboardrequest.php", {{"userid", Player().globalPlayerID}, {"platform", kPlatform}});
}

// The form names no amount, and an accepting reply is just a word, so AwardCollector has to keep
// the winnings beside the request.
WebRequest CollectAward(const std::string& tournamentId) {
  return Post("collectaward.php", {{"userid", Player().globalPlayerID}, {"tournamentid", tournamentId}});
}

WebRequest SubmitTournamentScore(int score) {
  return Post("savegame_tournament.php", {{"userid", Player().globalPlayerID},
                                          {"playername", Player().globalPlayerName},
                                          {"platform", kPlatform},
                                          {"planeid", PlaneId()},
                                          {"finalscore", to_string(score)},
                                          {"appversion", Version()}});
}

// The whole body must match: the word followed by a line break counts as refused. AwardCollector
// credits points on this answer.
bool WasAccepted(const WebRequest& request) { return !request.Failed() && request.Body() == "done"; }

}  // namespace zephrane::GameServerClient
