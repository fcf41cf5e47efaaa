/*
 * Keeps career progress and purchase flags in the store, with copies in members for quick reading,
 * and clears the counters of a run. GetPlayerLevel reads the store again on each call and
 * refreshes playerLevel, while freePlay changes only in UpdateFreePlay. Code that raises the level
 * must therefore call UpdateFreePlay before it relies on IsCareerList or LevelCaption.
 */
#include "missions/mission_manager.h"

#include <algorithm>

#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/mode_selector.h"
#include "core/store_keys.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "missions/in_game_gui.h"
#include "platform/input/keys.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"

namespace zephrane {
namespace {

constexpr std::string_view kLevelKey = "PlayerLevel";
constexpr std::string_view kFreePlayKey = "freePlay";
constexpr std::string_view kFlaresKey = "FlaresBought";
constexpr std::string_view kShieldKey = "ShieldBought";
constexpr std::string_view kBoosterKey = "BoosterBought";
constexpr std::string_view kAmmoKey = "AmmoBought";

constexpr int kDeveloperLevel = 50;

// Hands the value back so that a setter can update store and member in one statement. The result
// refers to the caller's argument and must be copied while that still exists, as the setters do.
const std::string& StoreFlag(std::string_view key, const std::string& value) {
  Store::SetString(key, value);
  return value;
}

// Writes "false" for a missing key before reading, so the key exists from the first load on.
std::string LoadFlag(std::string_view key) {
  if (!Store::Has(key)) Store::SetString(key, "false");
  return Store::GetString(key);
}

}  // namespace

bool MissionManager::IsCareerList() {
  return ModeSelector::instance->gameMode == GameMode::career && instance->freePlay == "false";
}

std::string MissionManager::LevelCaption() {
  if (instance->freePlay != "false") return "";
  return LocalizationManager::MainMenuLevelTextString + std::to_string(instance->GetPlayerLevel());
}

void MissionManager::OnStart() {
  // The wipe must come before the loads, or the members would keep values that the store no longer
  // has.
  if (deleteAllKeys) Store::DeleteAll();
  LoadPlayerLevel();
  UpdateFreePlay();
  LoadFlaresBought();
  LoadShieldBought();
  LoadBoosterBought();
}

void MissionManager::OnFrame() {
  if (Keys::WentDown(Key::d)) Store::DeleteAll();
  if (Keys::WentDown(Key::i)) Store::SetInt(kLevelKey, kDeveloperLevel);
}

// A level before the first has no objectives and is not free play either: the career would be stuck there.
int MissionManager::GetPlayerLevel() { return playerLevel = std::max(1, Store::GetInt(kLevelKey)); }

void MissionManager::LoadPlayerLevel() {
  // Read first, so that playerLevel holds a level of at least 1 when it is stored for a missing
  // key.
  GetPlayerLevel();
  if (!Store::Has(kLevelKey)) SetPlayerLevelPrefs();
}

void MissionManager::UpdateFreePlay() {
  // Levels count from 1, so with 30 levels level 30 is still career and 31 turns free play on.
  // With empty tables the count is 0 and even level 1 is free play, so the targets must be loaded
  // before this runs.
  freePlay = GetPlayerLevel() > LevelCount() ? "true" : "false";
  Store::SetString(kFreePlayKey, freePlay);
}

void MissionManager::IncrementPlayerLevelCount() {
  // Counts up from the member, not from the store, so playerLevel must be current when this is
  // called.
  ++playerLevel;
  SetPlayerLevelPrefs();
}

void MissionManager::SetPlayerLevelPrefs() { Store::SetInt(kLevelKey, playerLevel); }

void MissionManager::SetFlaresBought(const std::string& value) {
  flaresBought = StoreFlag(kFlaresKey, value);
}
void MissionManager::SetShieldBought(const std::string& value) {
  shieldBought = StoreFlag(kShieldKey, value);
}
void MissionManager::SetBoosterBought(const std::string& value) {
  boosterBought = StoreFlag(kBoosterKey, value);
}
void MissionManager::SetAmmoBought(const std::string& value) { ammoBought = StoreFlag(kAmmoKey, value); }

std::string MissionManager::GetFlaresBought() const { return Store::GetString(kFlaresKey); }
std::string MissionManager::GetShieldBought() const { return Store::GetString(kShieldKey); }
std::string MissionManager::GetBoosterBought() const { return Store::GetString(kBoosterKey); }
std::string MissionManager::GetAmmoBought() const { return Store::GetString(kAmmoKey); }

void MissionManager::LoadFlaresBought() { flaresBought = LoadFlag(kFlaresKey); }
void MissionManager::LoadShieldBought() { shieldBought = LoadFlag(kShieldKey); }
void MissionManager::LoadBoosterBought() { boosterBought = LoadFlag(kBoosterKey); }

void MissionManager::ResetAllMissionGoalsCount() {
  enemyPlanesDestroyed = enemyPlanesDestroyByFlares = enemyPlanesDestroyByAmmo = 0;
  enemyplanesDestroyedByCollidingIntoEachOther = 0;
  timeSurvived = powersCollected = coinPointsCollected = bulletsFire = 0;

  // The plane may already be gone when a run is cleared, for example after a crash.
  if (Plane::instance) Plane::instance->RestoreHealth();

  PlayerManager& player = *PlayerManager::instance;
  // Reading the stored count drops any change that the run made to flaresCount in memory.
  player.flaresCount = Store::GetInt(StoreKey::kFlareCount);
  player.FlareButton->SetInteractable(true);
  player.FlareButtonNC->SetInteractable(true);

  // Zeroing the counters is not enough: CheckWin remembers met objectives in the in-run screen,
  // and they would still count as met in the next run.
  GUIManager::instance->inGameGUIC->ResetMissionBools();
}

}  // namespace zephrane
