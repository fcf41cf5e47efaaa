/*
 * Turns an endpoint's name and its fields into the text of a reply. Answer finds the name in a
 * table of member functions, takes the lock and runs the function inside a database transaction.
 * That function reads its fields through Form, which throws on a bad one, and then works with
 * Matches, Tournaments or the database itself. The lock covers the connection and the random
 * generator in Matches, so the functions take none of their own. A std::exception thrown on the
 * way ends in Answer as a reply word.
 */
#include "server/endpoints.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/log.h"
#include "server/replies.h"

namespace zephrane::server {
namespace {

using std::chrono::days;

// Lengths in bytes.
constexpr Form::Range kId{1, 256};
// A least of 0 lets the text be empty, but the field itself must still be there.
constexpr Form::Range kName{0, 256};
constexpr Form::Range kLabel{0, 64};
constexpr Form::Range kList{1, 256};
constexpr Form::Range kAddress{0, 2048};
constexpr Form::Range kToken{1, 4096};

// These bound the value itself, both ends included: a bet of 0 is refused and a bet of 1 is taken.
constexpr Form::Range kPlaneId{0, 999};
constexpr Form::Range kBet{1, 100'000};
constexpr Form::Range kCount{0, 100'000};
constexpr Form::Range kMatchScore{-10'000'000, 10'000'000};
constexpr Form::Range kTournamentScore{0, 100'000'000};

}  // namespace

struct Endpoints::Endpoint {
  std::string_view name;
  std::string (Endpoints::*answer)(const Form&);
  // Sent when the function throws anything but MalformedField, which is answered with kMalformed.
  const char* replyOnFailure;
};

// Members are built in the order the header declares them, so country and database must stay ahead
// of matches, which needs both. House pilots that cannot be read make the constructor throw.
Endpoints::Endpoints(const GameServer::Options& options)
    : now(options.now),
      country(options.country),
      database(options.database),
      matches(database, LoadHousePilots(options.housePilots, country), options.seed),
      tournaments(database) {}

bool Endpoints::Has(std::string_view name) { return Find(name) != nullptr; }

std::string Endpoints::Answer(std::string_view name, const Fields& fields) {
  const Endpoint* endpoint = Find(name);
  if (!endpoint) return kMalformed;

  // The database serves one thread at a time, so requests queue here, before their transaction
  // begins.
  const std::scoped_lock lock(mutex);
  try {
    std::string reply;
    // The reply is returned only after Transact is through. If that fails, the kDone already
    // written here is dropped and replyOnFailure goes out instead.
    database.Transact([&] { reply = (this->*endpoint->answer)(Form(fields)); });
    return reply;
  } catch (const MalformedField& field) {
    // Caught ahead of std::exception, its base, or a bad field would be logged as an error and get
    // the wrong reply.
    LogDebug(fmt::format("{}: refused for its field {}", name, field.what()));
    return kMalformed;
  } catch (const std::exception& error) {
    LogError(fmt::format("{}: {}", name, error.what()));
    return endpoint->replyOnFailure;
  }
}

const Endpoints::Endpoint* Endpoints::Find(std::string_view name) {
  // Static, so the pointer that Find returns stays valid.
  static constexpr Endpoint kAll[] = {
      {"getdeviceid.php", &Endpoints::RegisterDevice, kNotUpdated},
      {"gamerequest.php", &Endpoints::RequestMatch, kNotRead},
      {"savegame.php", &Endpoints::SaveMatch, kNotUpdated},
      {"savegame_tournament.php", &Endpoints::SaveTournamentScore, kNotUpdated},
      {"leaderboardrequest.php", &Endpoints::RequestRankings, kNotRead},
      {"collectaward.php", &Endpoints::CollectAward, kNotUpdated},
  };
  const Endpoint* found = std::ranges::find(kAll, name, &Endpoint::name);
  return found == std::end(kAll) ? nullptr : found;
}

std::string Endpoints::RegisterDevice(const Form& form) {
  // Where the new row clashes with an old one on a unique key, REPLACE deletes the old one rather
  // than fail. The bound values are views into the request's fields, which outlive the call.
  database.Run("REPLACE INTO devices (userid, name, platform, appversion, token) VALUES (?, ?, ?, ?, ?)",
               {form.Text("userid", kId), form.Text("playername", kName), form.Text("platform", kLabel),
                form.Text("appversion", kLabel), form.Text("devicetoken", kToken)});
  return kDone;
}

// Here and below, a field that the server has no use for is still read, to check it.
std::string Endpoints::RequestMatch(const Form& form) {
  form.Number("betamount", kBet);
  // Both bounds are 4, the number of seats DrawOpponents fills, so no other value passes.
  form.Number("noofopponents", {Matches::kOpponents, Matches::kOpponents});
  return OpponentsReply(matches.DrawOpponents(ReadPlayer(form).id), country);
}

std::string Endpoints::SaveMatch(const Form& form) {
  form.Text("opponentplayername", kName);
  form.Text("gameid", kList);
  form.Text("result", kList);
  form.Number("betamount", kBet);
  // Checked but not stored: a recording's final score is its last second.
  form.Number("finalscore", kMatchScore);

  Recording game;
  game.player = ReadPlayer(form);
  game.missilesHit = form.Number("missileshit", kCount);
  game.totalDeaths = form.Number("totaldeaths", kCount);
  // The fields 1sec to 60sec go to indexes 0 to 59. A single one missing refuses the whole game.
  for (int second = 1; second <= kMatchSeconds; ++second) {
    game.seconds[second - 1] = form.Number(fmt::format("{}sec", second), kMatchScore);
  }
  // Other players' games will fetch it.
  const std::string& picture = form.Text("profilepic", kAddress);
  // Any other address leaves the picture empty, and the game is still saved.
  if (picture.starts_with("https://")) game.picture = picture;

  matches.Save(game);
  return kDone;
}

std::string Endpoints::SaveTournamentScore(const Form& form) {
  form.Text("appversion", kLabel);
  // The day is cut at midnight UTC, whatever the server's time zone.
  tournaments.Post(floor<days>(Now()), ReadPlayer(form), form.Number("finalscore", kTournamentScore));
  return kDone;
}

std::string Endpoints::RequestRankings(const Form& form) {
  form.Text("platform", kLabel);
  const std::string& userId = form.Text("userid", kId);
  // Read once, so that the day and the time left in it agree even when midnight passes during the
  // request.
  const auto time = Now();
  const auto today = floor<days>(time);
  tournaments.CloseBefore(today);
  // The last argument is the time to the next midnight UTC: at 22:30:00 it is 5400 seconds.
  return RankingsReply(tournaments.OldestUnpaidAward(userId), tournaments.Lists(today, userId, country),
                       userId, today + days(1) - time);
}

std::string Endpoints::CollectAward(const Form& form) {
  tournaments.CloseBefore(floor<days>(Now()));
  // A refused award is a return value and not an exception, so the transaction still keeps what
  // CloseBefore changed.
  return tournaments.PayAward(form.Text("userid", kId), form.Text("tournamentid", kId)) ? kDone : kNotUpdated;
}

// The country comes from the server's options, not from the form.
Player Endpoints::ReadPlayer(const Form& form) const {
  form.Text("platform", kLabel);
  Player player{.country = country};
  player.id = form.Text("userid", kId);
  player.name = form.Text("playername", kName);
  player.planeId = form.Number("planeid", kPlaneId);
  return player;
}

std::chrono::sys_seconds Endpoints::Now() const {
  return std::chrono::sys_seconds(std::chrono::seconds(now()));
}

}  // namespace zephrane::server
