#pragma once

#include <string_view>
#include <vector>

#include "online/match_request_details.h"
#include "online/t_match_request_details.h"

// What the bodies of the game server's replies mean. Any text at all is safe to pass.
namespace zephrane {

struct MatchReply {
  enum class Outcome { error, noMatches, match };

  Outcome outcome = Outcome::error;
  PerOpponent<MatchRequestDetails> opponents{};
};
MatchReply ReadMatchReply(std::string_view body);

struct RankingsReply {
  enum class Outcome { unreadable, noUserId, noRecords, records };

  Outcome outcome = Outcome::unreadable;
  std::vector<TMatchRequestDetails> records{};  // at least one when they are the outcome
};
RankingsReply ReadRankingsReply(std::string_view body);

}  // namespace zephrane
