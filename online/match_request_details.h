#pragma once

#include <array>
#include <string>

namespace zephrane {

inline constexpr int kMatchSeconds = 60;
inline constexpr int kOpponents = 4;
inline constexpr int kMatchPlayers = kOpponents + 1;

// A score for the end of each second of a match.
using SecondScores = std::array<int, kMatchSeconds>;

template <class T>
using PerOpponent = std::array<T, kOpponents>;
// The player first, then the opponents in the order of the server's reply.
template <class T>
using PerPlayer = std::array<T, kMatchPlayers>;

// One opponent's recorded game. The fields are named as the server names them.
struct MatchRequestDetails {
  std::string gameid;
  std::string opponentname;
  std::string opponentcountry;
  std::string opponentcountrycode;
  std::string opponentprofilepic;  // an address; empty for none
  int opponentplaneid = 0;
  int missileshit = 0;
  int totaldeaths = 0;
  std::string playercountrycode;  // of the player who asked
  int finalscore = 0;
  SecondScores sec{};  // "sec1" to "sec60"

  bool operator==(const MatchRequestDetails&) const = default;
};

struct OppSecScoreArray {
  SecondScores oppSecsScore{};
};

}  // namespace zephrane
