/*
 * Creates items at a random bearing around the plane. The loop and direct requests both pass
 * through CallSpawnItem, which waits for a run and then for the delay before a template is chosen
 * and placed; SpawnOpponent skips both waits. Choosing a hazard also rewrites secondsToSpawn,
 * which the loop reads again at each pass.
 */
#include "flight/spawn_in_plane_radius.h"

#include "core/gui_manager.h"
#include "flight/follow_icons.h"
#include "flight/plane_controller.h"
#include "flight/run_status.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "platform/base/chance.h"
#include "platform/scene/object.h"

namespace zephrane {

void SpawnInPlaneRadius::OnStart() {
  if (!spawnWhenTaken) Run(spawnItemRoutine());
  if (spawnAtStart) CallSpawnItem(0);
}

Routine SpawnInPlaneRadius::spawnItemRoutine() {
  while (true) {
    co_await Seconds(secondsToSpawn);
    if (RunStatus::IsInGame()) CallSpawnItem(spawnSecondsOffset);
  }
}

void SpawnInPlaneRadius::CallSpawnItem(float offset) { Run(SpawnItem(offset)); }

Routine SpawnInPlaneRadius::SpawnItem(float offsetTime) {
  while (!RunStatus::IsInGame()) co_await EndOfFrame();
  // Noted only once the run is on, so a clearing during the wait for it cancels nothing. If the
  // count is 3 here and DropDelayedItems makes it 4 during the delay, the item is dropped.
  const int askedIn = clearings;
  co_await Seconds(offsetTime);

  // What was asked for in one run must not turn up behind a menu, or in the next run.
  if (!RunStatus::IsInGame() || clearings != askedIn || !PlaneController::instance) co_return;
  if (const Template* item = Choose()) Place(*item, spawnRadius);
}

void SpawnInPlaneRadius::SpawnOpponent() {
  if (PlaneController::instance && objectTypeSpawn == ObjectTypeSpawn::opponentPlane) {
    Place(opponentPlanes, opponentRadius);
  }
}

const Template* SpawnInPlaneRadius::Choose() {
  switch (objectTypeSpawn) {
    case ObjectTypeSpawn::points: return &Chance::Rules().Pick(points);
    case ObjectTypeSpawn::bonus: return &Chance::Rules().Pick(bonus);
    case ObjectTypeSpawn::life: return &Chance::Rules().Pick(lifes);
    case ObjectTypeSpawn::enemyPlane: return ChooseHazard();
    // Missiles and opponent planes have no list here, so the loop places nothing for them.
    default: return nullptr;
  }
}

// The tier also sets the pace of the loop from here on.
const Template* SpawnInPlaneRadius::ChooseHazard() {
  const GameMode mode = RunStatus::Mode();
  const int listLength = static_cast<int>(enemyPlanes.size());
  HazardUnlocks::Entries allowed;
  if (mode == GameMode::career) {
    const auto& tier = tiers.ForLevel(MissionManager::instance->GetPlayerLevel());
    secondsToSpawn = tier.secondsToSpawn;
    allowed = tier.unlocks.Allowed(GUIManager::instance->inGameGUIC->timer, listLength);
  } else if (mode == GameMode::tournament || mode == GameMode::survival) {
    const float clock = GUIManager::instance->inGameGUI->timer;
    // Without a period for this time on the clock, the present one stays.
    secondsToSpawn = tiers.TournamentPeriod(clock).value_or(secondsToSpawn);
    allowed = tiers.tournament.Allowed(clock, listLength);
  }
  // The upper bound is excluded: from 2 and below 5 allow entries 2, 3 and 4, while 2 and 2 allow
  // none.
  if (allowed.from >= allowed.below) return nullptr;
  return &enemyPlanes[Chance::Rules().Int(allowed.from, allowed.below)];
}

void SpawnInPlaneRadius::Place(const Template& item, float radius) {
  const Vec3 bearing = FromHeading(Chance::Rules().Float(-180, 180)) * kForward;
  newItem = Spawn(item, PlaneController::instance->Owner().Position() + bearing * radius, Quat());
  FollowIcons::instance->Assign(objectTypeSpawn, *newItem);
}

}  // namespace zephrane
