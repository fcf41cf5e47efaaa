/*
 * Maps the run's clock or the career level to the hazards that may appear and the seconds between
 * them.
 */
#include "flight/hazard_tiers.h"

namespace zephrane {

HazardUnlocks::Entries HazardUnlocks::Allowed(float clock, int listLength) const {
  // The latest stage is tested first. With the default times and 6 entries, a clock of 50 gives
  // entries 0 to 4. Short lists can yield an empty range.
  if (clock > stopBasicMissileActivationTime) return {1, listLength};
  if (clock > fourthMissileActivationTime) return {0, listLength};
  if (clock > thirdMissileActivationTime) return {0, listLength - 1};
  if (clock > secondMissileActivationTime) return {0, listLength - 2};
  if (clock > firstMissileActivationTime) return {0, listLength - 3};
  return {};
}

const HazardTiers::Tier& HazardTiers::ForLevel(int level) const {
  for (const Tier& tier : career) {
    if (level >= tier.firstLevel && level <= tier.lastLevel) return tier;
  }
  return freePlay;
}

std::optional<float> HazardTiers::TournamentPeriod(float clock) const {
  std::optional<float> period;
  for (const Pace& pace : tournamentPace) {
    // The first pace holds from the start, whatever its own time says.
    if (!period || clock > pace.after) {
      period = pace.secondsToSpawn;
    } else if (clock == pace.after) {
      return {};
    }
  }
  return period;
}

}  // namespace zephrane
