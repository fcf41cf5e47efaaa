#pragma once

#include <string>

namespace zephrane {

// One row of the tournament rankings. The fields are named as the server names them.
struct TMatchRequestDetails {
  std::string award;  // "yes" on the first record while the player has an award to claim
  int rank = 0;
  std::string name;
  std::string userid;
  std::string country;
  int planeid = 0;
  int finalscore = 0;
  std::string resets;
  int winnings = 0;            // coins; 0 for no prize
  std::string tournamenttype;  // "global" or "country"
  std::string tournamentid;
  std::string player;  // "yes" on the player's own row

  bool operator==(const TMatchRequestDetails&) const = default;
};

}  // namespace zephrane
