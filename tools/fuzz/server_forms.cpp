#include <sstream>

#include "online/server_replies.h"
#include "server/endpoints.h"
#include "server/replies.h"
#include "tools/fuzz/target.h"

namespace zephrane {
namespace {

constexpr int kWaitSeconds = 13 * 60 * 60;

// "name=value" sets a field, "+name=value" gives it once more, and "-name" takes it away.
void Edit(server::Fields& form, std::string_view line) {
  const bool adds = line.starts_with('+'), removes = line.starts_with('-');
  if (adds || removes) line.remove_prefix(1);
  const std::string name(line.substr(0, line.find('=')));
  if (!adds) form.erase(name);
  if (!removes) form.emplace(name, line.substr(std::min(name.size() + 1, line.size())));
}

// Whatever was posted before, the server never fails inside, and the game can read what it answers.
bool IsSound(std::string_view endpoint, const std::string& reply) {
  if (reply == server::kMalformed) return true;
  if (endpoint == "gamerequest.php") return ReadMatchReply(reply).outcome != MatchReply::Outcome::error;
  if (endpoint == "leaderboardrequest.php") {
    return ReadRankingsReply(reply).outcome != RankingsReply::Outcome::unreadable;
  }
  return reply == server::kDone || (endpoint == "collectaward.php" && reply == server::kNotUpdated);
}

}  // namespace

// The input is a conversation with a new server. A line posts the form to the endpoint that it names, or says
// "wait", or edits the form.
void TryInput(std::string_view input) {
  std::int64_t now = 1'728'000'000;
  server::Endpoints endpoints({.now = [&] { return now; }});
  server::Fields form;
  for (int second = 1; second <= kMatchSeconds; ++second) form.emplace(std::to_string(second) + "sec", "0");

  std::istringstream lines{std::string(input)};
  for (std::string line; std::getline(lines, line);) {
    if (server::Endpoints::Has(line)) {
      Require(IsSound(line, endpoints.Answer(line, form)), "the reply is one that the game can use");
    } else if (line == "wait") {
      now += kWaitSeconds;
    } else {
      Edit(form, line);
    }
  }
}

}  // namespace zephrane
