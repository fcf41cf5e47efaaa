#pragma once

#include <vector>

#include "platform/desktop/later.h"
#include "platform/services/games_service.h"

namespace zephrane {

// A games service on this machine alone: a profile made up at the first sign-in, and the best scores that
// were reported here. Both are kept in the store.
class StandInGames : public GamesService {
 public:
  static constexpr std::size_t kScoresKept = 5;  // on each leaderboard

  StandInGames(Later& later, std::vector<std::string> leaderboards)
      : later(later), leaderboards(std::move(leaderboards)) {}

  std::function<void(const std::vector<std::string>& leaderboards)> onShow;
  bool refusesSignIn = false;

  void Activate() override { active = true; }
  void SignIn(Done onDone) override;

  std::string UserId() const override { return userId; }
  std::string UserName() const override { return userName; }
  std::string UserImageUrl() const override { return {}; }

  void ReportScore(std::int64_t score, const std::string& leaderboard, Done onDone) override;
  void ShowLeaderboard(const std::string& leaderboard) override { onShow({leaderboard}); }
  void ShowAllLeaderboards() override { onShow(leaderboards); }

  static std::vector<std::int64_t> Scores(const std::string& leaderboard);  // best first

 private:
  void LoadProfile();

  Later& later;
  std::vector<std::string> leaderboards;
  bool active = false;
  std::string userId, userName;
};

}  // namespace zephrane
