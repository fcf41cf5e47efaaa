#pragma once

#include <string>
#include <vector>

namespace zephrane {

class Json;
class MissionManager;

// In the order in which every screen lists them.
enum class ObjectiveKind { time, powerUps, flareKills, kills, coins, gunKills };
constexpr int kObjectiveKinds = 6;

// One goal of a career level, and its wording in the player's language.
struct Objective {
  ObjectiveKind kind;
  std::string target;

  int Count() const;  // so far in this run
  bool IsReached() const;

  const std::string& Name() const;       // "Coins"
  const std::string& Banner() const;     // "Coins Objective Complete"
  std::string Sentence() const;          // "Collect 6 Coins"
  std::string Report(bool isMet) const;  // "Collect 6 Coins (2/6 done)"
};

// The objectives that a level uses, one for each row of a list. None for a level outside the career.
std::vector<Objective> ObjectivesOf(int level);

// Fills the manager's six tables from an array of levels such as {"time": 20, "coins": 3}.
void LoadLevels(const Json& levels, MissionManager& missions);

}  // namespace zephrane
