/*
 * Reads the input as a match reply and, if it holds a match, checks that the opponents survive
 * being written to JSON and read back.
 */
#include "online/json_helper.h"
#include "online/server_replies.h"
#include "tools/fuzz/target.h"

namespace zephrane {

void TryInput(std::string_view input) {
  const MatchReply reply = ReadMatchReply(input);
  if (reply.outcome != MatchReply::Outcome::match) return;

  const std::vector opponents(reply.opponents.begin(), reply.opponents.end());
  Require(JsonHelper::FromJson<MatchRequestDetails>(JsonHelper::ToJson(opponents)) == opponents,
          "opponents come back as they were");
}

}  // namespace zephrane
