#pragma once

#include <optional>
#include <vector>

namespace zephrane {

// The seconds on the run's clock after which more of the hazard list may be placed.
struct HazardUnlocks {
  int firstMissileActivationTime = 0;       // all but the last three entries
  int secondMissileActivationTime = 30;     // all but the last two
  int thirdMissileActivationTime = 45;      // all but the last
  int fourthMissileActivationTime = 60;     // all
  int stopBasicMissileActivationTime = 90;  // all but the first

  struct Entries {
    int from = 0, below = 0;
  };
  Entries Allowed(float clock, int listLength) const;
};

// The mix and the pace of hazards, by career level and by the tournament's clock.
struct HazardTiers {
  struct Tier {
    int firstLevel = 0, lastLevel = 0;
    HazardUnlocks unlocks;
    float secondsToSpawn = 5;
  };
  struct Pace {
    float after, secondsToSpawn;
  };

  std::vector<Tier> career;
  Tier freePlay;
  HazardUnlocks tournament;
  std::vector<Pace> tournamentPace;  // in rising order of the clock

  const Tier& ForLevel(int level) const;
  // Empty exactly on the border between two paces.
  std::optional<float> TournamentPeriod(float clock) const;
};

}  // namespace zephrane
