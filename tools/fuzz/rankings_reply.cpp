/*
 * Reads the input as a rankings reply and checks that records come exactly with their outcome,
 * have no negative winnings and survive a trip through JSON.
 */
#include "online/json_helper.h"
#include "online/server_replies.h"
#include "tools/fuzz/target.h"

namespace zephrane {

void TryInput(std::string_view input) {
  const auto [outcome, records] = ReadRankingsReply(input);
  Require(records.empty() == (outcome != RankingsReply::Outcome::records), "records come with their outcome");
  for (const auto& record : records) Require(record.winnings >= 0, "no award takes coins away");
  Require(JsonHelper::FromJson<TMatchRequestDetails>(JsonHelper::ToJson(records)) == records,
          "records come back as they were");
}

}  // namespace zephrane
