#pragma once

#include <string>

#include "online/match_request_details.h"
#include "platform/web/web_request.h"

// The requests of the game server. Each is sent at once, with the player's identity and plane of that moment.
namespace zephrane::GameServerClient {

// A finished match, as it is posted.
struct MatchReport {
  std::string opponentName;
  std::string gameIds;       // the opponents', joined by commas
  std::string playerResult;  // "won" or "lost" against each of them, likewise
  int finalScore = 0;
  int bet = 0;
  int enemiesHit = 0;
  int deaths = 0;
  SecondScores seconds{};
};

WebRequest RegisterDevice();  // with the stored push token
WebRequest RequestMatch(int bet);
WebRequest SaveMatch(const MatchReport& match);
WebRequest RequestRankings();
WebRequest CollectAward(const std::string& tournamentId);
WebRequest SubmitTournamentScore(int score);

// Whether a finished request was answered with exactly "done".
bool WasAccepted(const WebRequest& request);

}  // namespace zephrane::GameServerClient
