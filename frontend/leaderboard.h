#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace zephrane {

// Signs the player in to the games service, which gives them their online identity, and reports their scores.
// It needs an object of its own, which outlives its scene.
class Leaderboard : public Component {
 public:
  static inline Handle<Leaderboard> instance;

  std::string googlePlayLeaderboardID;       // career
  std::string googlePlayLeaderboardIDMulti;  // multiplayer
  std::string leaderboardIdToUse;

  void initialize();
  void signIn();
  // Both go by the selected mode.
  void reportScore(std::int64_t score);
  void showLeaderboard();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace zephrane
