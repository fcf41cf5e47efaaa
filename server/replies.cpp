/*
 * Writes the JSON replies for a match and for the rankings. A helper turns each game or standing
 * into one record, and the public functions gather the records into an array. With no record to
 * send, they answer with a status word instead. The ordered JSON type keeps the keys as they are
 * written here.
 */
#include "server/replies.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace zephrane::server {
namespace {

using Json = nlohmann::ordered_json;

Json OpponentRecord(const Recording& game, const Country& playerCountry) {
  Json record = {{"gameid", game.gameId},
                 {"opponentname", game.player.name},
                 {"opponentcountry", game.player.country.name},
                 {"opponentcountrycode", game.player.country.code},
                 {"opponentprofilepic", game.picture},
                 {"opponentplaneid", game.player.planeId},
                 {"missileshit", game.missilesHit},
                 {"totaldeaths", game.totalDeaths},
                 {"playercountrycode", playerCountry.code},
                 {"finalscore", game.FinalScore()}};
  for (int second = 1; second <= kMatchSeconds; ++second) {
    // The number comes last here, sec1 to sec60, while a saved game arrives with it first, as
    // 1sec.
    record[fmt::format("sec{}", second)] = game.seconds[second - 1];
  }
  return record;
}

// The flags travel as these words, not as JSON booleans.
const char* YesOrNo(bool yes) { return yes ? "yes" : "no"; }

Json RankingRecord(const Standing& standing, bool isAward, bool isOwn, const std::string& resets) {
  // A list made up of pairs that start with a string becomes a JSON object, not an array.
  return {{"award", YesOrNo(isAward)},
          {"rank", standing.rank},
          {"name", standing.player.name},
          // An id is all it takes to claim an award, so nobody is told another player's.
          {"userid", isOwn ? standing.player.id : ""},
          {"country", standing.player.country.name},
          {"planeid", standing.player.planeId},
          {"finalscore", standing.score},
          {"resets", resets},
          {"winnings", standing.winnings},
          {"tournamenttype", standing.type},
          {"tournamentid", standing.tournamentId},
          {"player", YesOrNo(isOwn)}};
}

// Shown as it stands in every language. Rounded up, so that it never reads 00:00 while there is time left.
std::string HoursAndMinutes(std::chrono::seconds time) {
  // 3601 seconds round up to 61 minutes and read 01:01. A full day reads 24:00.
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(time).count();
  return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace

std::string OpponentsReply(const std::vector<Recording>& opponents, const Country& playerCountry) {
  // Starts as null, which counts as empty, and turns into an array at the first push_back.
  Json records;
  for (const Recording& game : opponents) records.push_back(OpponentRecord(game, playerCountry));
  return records.empty() ? kNoMatches : records.dump();
}

std::string RankingsReply(const std::optional<Standing>& award, const std::vector<Standing>& lists,
                          const std::string& userId, std::chrono::seconds untilReset) {
  const std::string resets = HoursAndMinutes(untilReset);
  Json records;
  // The award goes ahead of the lists. It was looked up by the caller's own id, so it is marked as
  // theirs without a comparison.
  if (award) records.push_back(RankingRecord(*award, true, true, resets));
  for (const Standing& standing : lists) {
    // This comparison decides whether the record carries the player's id or a blank.
    records.push_back(RankingRecord(standing, false, standing.player.id == userId, resets));
  }
  return records.empty() ? kNoRecords : records.dump();
}

}  // namespace zephrane::server
