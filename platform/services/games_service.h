#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/single.h"

namespace zephrane {

// The player's account and the leaderboards. Callbacks arrive at the start of a later frame.
class GamesService : public Single<GamesService> {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~GamesService() = default;

  virtual void Activate() = 0;
  virtual void SignIn(Done onDone) = 0;

  // All empty until the player is signed in; the picture's address also when there is no picture.
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  virtual std::string UserImageUrl() const = 0;

  virtual void ReportScore(std::int64_t score, const std::string& leaderboard, Done onDone) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAllLeaderboards() = 0;
};

}  // namespace zephrane
