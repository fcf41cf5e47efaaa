/*
 * Turns the player's touch on an item into its effect. OnContact lets through only the player
 * during a live run, then PickUp removes the item with its icon, calls the subclass's Grant and
 * plays a sound, and career runs count the item last. The effects themselves run elsewhere, in
 * Plane, PlayerManager and ScoreHandler, reached through their shared instances.
 */
#include "flight/pickups.h"

#include "core/gui_manager.h"
#include "core/saturate.h"
#include "core/score_handler.h"
#include "core/sounds_manager.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "flight/run_status.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "platform/scene/object.h"

namespace zephrane {

using Kind = FollowIcons::Kind;

void Collectible::OnContact(Object& other) {
  if (other.tag != Tag::kPlayer || !RunStatus::IsLive()) return;
  PickUp();
  if (RunStatus::CountsForCareer()) CountForCareer();
}

void Collectible::PickUp() {
  DeleteItem();
  Grant();
  Chime();
}

void Collectible::DeleteItem() {
  // Removing the icon needs Owner() as an argument, so it comes before Destroy.
  FollowIcons::instance->RemoveElement(kind, Owner());
  Owner().Destroy();
}

void Collectible::Chime() const {
  const SoundsManager& sounds = *SoundsManager::instance;
  switch (kind) {
    case Kind::points: return sounds.PlayDiamondSound();
    case Kind::life: return sounds.PlayLifeCollectingSound();
    default: return sounds.PlayPerfectLandingSound();
  }
}

void Collectible::CountForCareer() const {
  // A coin adds one here whatever its score, and a life adds to neither count.
  if (kind == Kind::points) ++MissionManager::instance->coinPointsCollected;
  if (kind == Kind::bonus) ++MissionManager::instance->powersCollected;
}

void AutoFlares::Grant() {
  // The flare is added before DeployFlares takes one, so even a count of 0 has one to drop: 0, 1,
  // then 0 again.
  ++PlayerManager::instance->flaresCount;
  PlayerManager::instance->DeployFlares();
}

void ExpandPlayerTrigger::Grant() { Plane::instance->DestroyMissilesInRadiusOfPlane(); }

void ImmortalityBonus::Grant() { Plane::instance->TriggerInvulnerability(); }

void SpeedBooster::Grant() { Plane::instance->SpeedBooster(); }

void Life::Grant() { Plane::instance->IncreasePlaneHealth(); }

void Point::Grant() {
  constexpr int kCoinPoints = 10;
  ScoreHandler::instance->increaseSpecialPoints(1);
  ScoreHandler::instance->increaseScore(kCoinPoints);
  if (RunStatus::Mode() == GameMode::tournament) {
    int& tournamentScore = GUIManager::instance->inGameGUI->tscore;
    tournamentScore = SaturatedSum(tournamentScore, kCoinPoints);
  }
  SpawnInPlaneRadius& spawner = *SpawnerManager::instance->coinspawner;
  spawner.CallSpawnItem(spawner.spawnSecondsOffset);
}

}  // namespace zephrane
