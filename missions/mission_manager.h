#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zephrane {

// Career progress, the targets of every level, and the counters of the run that those targets test.
class MissionManager : public Component {
 public:
  static inline Handle<MissionManager> instance;

  bool deleteAllKeys = false;  // wipes the store at start
  int playerLevel = 1;         // as last read or stored

  // One entry a level: the target in decimal, or "0" where the level does without that objective.
  std::vector<std::string> missionsObjectives1Time, missionsObjectives2Power, missionsObjectives3Flares,
      missionsObjectives4Evades, missionsObjectives5CoinPoints, missionsObjectives6Ammo;

  int enemyPlanesDestroyed = 0;
  int enemyPlanesDestroyByFlares = 0;
  int enemyplanesDestroyedByCollidingIntoEachOther = 0;
  int enemyPlanesDestroyByAmmo = 0;
  int timeSurvived = 0;
  int powersCollected = 0;
  int coinPointsCollected = 0;
  int bulletsFire = 0;

  // Copies of their keys: "true" or "false".
  std::string freePlay = "false";
  std::string flaresBought = "false", shieldBought = "false", boosterBought = "false", ammoBought = "false";

  bool flaresUnlocked = false, shieldUnlocked = false, boosterUnlocked = false, ammoUnlocked = false;
  bool gameCompleted = false;  // the level has been raised for the result on screen

  // The mode is career and the career is not finished, so runs have objectives.
  static bool IsCareerList();
  // "Level 7"; empty in free play.
  static std::string LevelCaption();

  int LevelCount() const { return static_cast<int>(missionsObjectives1Time.size()); }
  bool HasLevel(int level) const { return level >= 1 && level <= LevelCount(); }

  int GetPlayerLevel();
  void LoadPlayerLevel();
  void UpdateFreePlay();
  void IncrementPlayerLevelCount();

  void SetFlaresBought(const std::string& value);
  void SetShieldBought(const std::string& value);
  void SetBoosterBought(const std::string& value);
  void SetAmmoBought(const std::string& value);
  std::string GetFlaresBought() const;
  std::string GetShieldBought() const;
  std::string GetBoosterBought() const;
  std::string GetAmmoBought() const;

  // Forgets the run: its counters, its met objectives, its damage and its flare count.
  void ResetAllMissionGoalsCount();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetPlayerLevelPrefs();
  void LoadFlaresBought();
  void LoadShieldBought();
  void LoadBoosterBought();
};

}  // namespace zephrane
