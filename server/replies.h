/*
 * Declares the fixed status words and the two functions that write lists of records.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/recording.h"
#include "server/tournaments.h"

// What the server answers: a status word, or a JSON array of records.
namespace zephrane::server {

// Clients receive these texts as they stand, so changing one changes the protocol.
inline constexpr char kDone[] = "done";
inline constexpr char kMalformed[] = "nullerror";
inline constexpr char kNoMatches[] = "nomatches";
inline constexpr char kNoRecords[] = "norecords";
inline constexpr char kNotUpdated[] = "updateerror";
inline constexpr char kNotRead[] = "";

// The country is that of the player who asked, and its code is repeated in every record.
std::string OpponentsReply(const std::vector<Recording>& opponents, const Country& playerCountry);

std::string RankingsReply(const std::optional<Standing>& award, const std::vector<Standing>& lists,
                          const std::string& userId, std::chrono::seconds untilReset);

}  // namespace zephrane::server
