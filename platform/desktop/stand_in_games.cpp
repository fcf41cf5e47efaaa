/*
 * Keeps a made-up profile and short lists of best scores as text in the store, and posts each
 * outcome to Later. Scores reads back what ReportScore writes, so the two must agree on the
 * format.
 */
#include "platform/desktop/stand_in_games.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>

#include "platform/base/format.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

constexpr std::string_view kIdKey = "standIn.userId";

std::string ScoresKey(const std::string& leaderboard) { return "standIn.scores." + leaderboard; }

}  // namespace

void StandInGames::SignIn(Done onDone) {
  later.Post([this, onDone = std::move(onDone)] {
    // Judged on delivery, so an Activate that comes after the call but before the next frame still
    // counts.
    const bool success = active && !refusesSignIn;
    if (success) LoadProfile();
    onDone(success);
  });
}

void StandInGames::LoadProfile() {
  if (Store::GetString(kIdKey).empty()) {
    // Not from the game's seed: two players with the same seed may meet on one server.
    std::random_device entropy;
    Store::SetString(kIdKey, Format("Pilot{:05}-{:08x}", entropy() % 100000, entropy()));
  }
  userId = Store::GetString(kIdKey);
  // Pilot00042-0000beef gives the name Pilot00042.
  userName = userId.substr(0, userId.find('-'));
}

void StandInGames::ReportScore(std::int64_t score, const std::string& leaderboard, Done onDone) {
  auto scores = Scores(leaderboard);
  // A score already on the list is not added twice, and a sixth best falls off the end.
  if (std::ranges::find(scores, score) == scores.end()) scores.push_back(score);
  std::ranges::sort(scores, std::greater());
  scores.resize(std::min(scores.size(), kScoresKept));

  std::string text;
  for (const auto kept : scores) text += Format("{} ", kept);
  Store::SetString(ScoresKey(leaderboard), text);
  later.Post([onDone = std::move(onDone)] { onDone(true); });
}

std::vector<std::int64_t> StandInGames::Scores(const std::string& leaderboard) {
  std::istringstream text(Store::GetString(ScoresKey(leaderboard)));
  return {std::istream_iterator<std::int64_t>(text), {}};
}

}  // namespace zephrane
