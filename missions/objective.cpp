/*
 * Describes each kind of objective by one rule: its key in the level data, its table of targets,
 * the run counter it tests and its wording. LoadLevels fills the target tables, ObjectivesOf picks
 * out the entries of one level, and the methods of Objective look up the rule again on each call.
 * An objective therefore holds a copy of its target but reads its progress live from the mission
 * manager. The text "0" links the two ends: LoadLevels writes it for an unused objective and
 * ObjectivesOf skips it.
 */
#include "missions/objective.h"

#include <algorithm>
#include <array>

#include "core/localization_manager.h"
#include "missions/mission_manager.h"
#include "platform/data/json.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

// How a report words the progress: "(12 secs)", "(2/5)" or "(2/5 done)".
enum class Progress { seconds, share, shareDone };

// The member pointers name a table and a counter without tying the rule to a manager object. The
// texts are references because copies made at static initialisation would miss anything assigned
// to them later.
struct Rule {
  std::string_view dataKey;
  std::vector<std::string> MissionManager::*targets;
  int MissionManager::*counter;
  Progress progress;
  const std::string &name, &banner, &prefix, &suffix;
};

// By ObjectiveKind.
const std::array<Rule, kObjectiveKinds> kRules{{
    {"time", &MissionManager::missionsObjectives1Time, &MissionManager::timeSurvived, Progress::seconds,
     Texts::timeString, Texts::InGameObjective1TextString, Texts::PreGameObjective1TextString1,
     Texts::PreGameObjective1TextString2},
    {"powerUps", &MissionManager::missionsObjectives2Power, &MissionManager::powersCollected,
     Progress::shareDone, Texts::powerupsString, Texts::InGameObjective2Text1String,
     Texts::PreGameObjective2Text1String1, Texts::PreGameObjective2Text1String2},
    {"flareKills", &MissionManager::missionsObjectives3Flares, &MissionManager::enemyPlanesDestroyByFlares,
     Progress::share, Texts::flaresHitString, Texts::InGameObjective3TextString,
     Texts::PreGameObjective3TextString1, Texts::PreGameObjective3TextString2},
    {"kills", &MissionManager::missionsObjectives4Evades, &MissionManager::enemyPlanesDestroyed,
     Progress::share, Texts::enemyPlanesString, Texts::InGameObjective4TextString,
     Texts::PreGameObjective3TextString1, Texts::PreGameObjective4TextString},
    {"coins", &MissionManager::missionsObjectives5CoinPoints, &MissionManager::coinPointsCollected,
     Progress::shareDone, Texts::coinsString, Texts::InGameObjective5TextString,
     Texts::PreGameObjective2Text1String1, Texts::PreGameObjective5TextString},
    {"gunKills", &MissionManager::missionsObjectives6Ammo, &MissionManager::enemyPlanesDestroyByAmmo,
     Progress::share, Texts::ammoHitString, Texts::InGameObjective6TextString,
     Texts::PreGameObjective3TextString1, Texts::PreGameObjective6TextString},
}};

// The enum value is the index, so the table and the enum must keep the same order. A rule out of
// place would give a kind another one's counter and words.
const Rule& RuleOf(ObjectiveKind kind) { return kRules[static_cast<int>(kind)]; }

// Compares text, which works because LoadLevels writes targets with std::to_string, so one is "1"
// and not "01".
bool IsOnePowerUp(const Objective& objective) {
  return objective.kind == ObjectiveKind::powerUps && objective.target == "1";
}

const std::string& SuffixOf(const Objective& objective) {
  if (IsOnePowerUp(objective)) return Texts::PreGameObjective2Text2String3;
  // Japanese puts the verb after the seconds.
  if (objective.kind == ObjectiveKind::time && Texts::IsJapanese()) {
    return Texts::PreGameObjective1TextString2JP;
  }
  return RuleOf(objective.kind).suffix;
}

std::string ProgressOf(const Objective& objective) {
  const Progress form = RuleOf(objective.kind).progress;
  const std::string count = std::to_string(objective.Count());
  if (form == Progress::seconds) return count + Texts::PreGameObjective1TextString2;
  const std::string share = count + "/" + objective.target;
  return form == Progress::shareDone ? share + Texts::PreGameObjective2Text2String4 : share;
}

}  // namespace

// Unary * binds tighter than .*, so this takes the manager object first and then applies the
// rule's member pointer to it.
int Objective::Count() const { return *MissionManager::instance.*RuleOf(kind).counter; }

// Reaching the target is enough: with target "5", counts of 5 and 7 both pass. The target must be
// a decimal number, as std::stoi throws on text that does not start with one.
bool Objective::IsReached() const { return Count() >= std::stoi(target); }

const std::string& Objective::Name() const { return RuleOf(kind).name; }

const std::string& Objective::Banner() const {
  return IsOnePowerUp(*this) ? Texts::InGameObjective2Text2String : RuleOf(kind).banner;
}

std::string Objective::Sentence() const { return RuleOf(kind).prefix + target + SuffixOf(*this); }

std::string Objective::Report(bool isMet) const {
  // Time never ends its line, and power-ups do so only while unmet, when the progress makes the
  // text longer. The later kinds end theirs in both cases.
  const bool endsLine = kind > (isMet ? ObjectiveKind::powerUps : ObjectiveKind::time);
  return Sentence() + (isMet ? "" : " (" + ProgressOf(*this) + ")") + (endsLine ? "\n" : "");
}

std::vector<Objective> ObjectivesOf(int level) {
  const MissionManager& missions = *MissionManager::instance;
  std::vector<Objective> objectives;
  // Keeps level - 1 within the tables below. HasLevel measures only the time table, so all six
  // must have the same length.
  if (!missions.HasLevel(level)) return objectives;
  for (int kind = 0; kind < kObjectiveKinds; ++kind) {
    const std::string& target = (missions.*kRules[kind].targets)[level - 1];
    if (target != "0") objectives.push_back({static_cast<ObjectiveKind>(kind), target});
  }
  return objectives;
}

void LoadLevels(const Json& levels, MissionManager& missions) {
  if (levels.Size() == 0) levels.Reject("expected at least one level");
  for (const Json& level : levels.Items()) {
    // Gives every table an entry for this level before the named targets overwrite theirs, which
    // keeps the lengths equal. {"time": 20, "coins": 3} ends as "20", "0", "0", "0", "3", "0". A
    // target given as 0 thus counts as absent.
    for (const Rule& rule : kRules) (missions.*rule.targets).emplace_back("0");
    for (const auto& [key, target] : level.Members()) {
      const auto rule = std::ranges::find(kRules, key, &Rule::dataKey);
      if (rule == kRules.end()) target.Reject("no such objective");
      (missions.*rule->targets).back() = std::to_string(target.Int());
    }
  }
}

}  // namespace zephrane
