/*
 * Turns reply bodies into an outcome with its records: fixed words are compared first, and
 * anything else is wrapped and parsed as JSON.
 */
#include "online/server_replies.h"

#include <algorithm>

#include "online/json_helper.h"

namespace zephrane {

MatchReply ReadMatchReply(std::string_view body) {
  if (body == "nomatches") return {MatchReply::Outcome::noMatches};
  const auto records = JsonHelper::FromJson<MatchRequestDetails>(JsonHelper::Wrap(body));
  // Extra records are ignored, but too few are an error, as copy_n would read past the end.
  if (!records || records->size() < kOpponents) return {MatchReply::Outcome::error};

  MatchReply reply{MatchReply::Outcome::match};
  std::copy_n(records->begin(), kOpponents, reply.opponents.begin());
  return reply;
}

RankingsReply ReadRankingsReply(std::string_view body) {
  if (body == "nullerror") return {RankingsReply::Outcome::noUserId};
  if (body == "norecords") return {RankingsReply::Outcome::noRecords};
  auto records = JsonHelper::FromJson<TMatchRequestDetails>(JsonHelper::Wrap(body));
  const auto takesCoins = [](const TMatchRequestDetails& record) { return record.winnings < 0; };
  // A failed parse is caught first, before the records are looked at; a single negative prize then
  // voids the whole reply.
  if (!records || records->empty() || std::ranges::any_of(*records, takesCoins)) {
    return {RankingsReply::Outcome::unreadable};
  }
  return {RankingsReply::Outcome::records, std::move(*records)};
}

}  // namespace zephrane
