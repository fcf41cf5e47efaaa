/*
 * Assembles everything that flies or appears in the sky. BuildSky loads the flight settings,
 * registers the gun templates, gives PlayerManager and ExplosionSpawner their templates and effect
 * functions, and then builds the scenery and the spawners. Each spawner is a child of one Spawners
 * object, and SpawnerManager holds a pointer to it. The settings decide whether a spawner works by
 * period or on request, and the hazard tables supply its tiers and templates.
 */
#include "flight/explosion_spawner.h"
#include "flight/item_destroyer.h"
#include "flight/kill_points.h"
#include "flight/opponent_plane.h"
#include "flight/player_manager.h"
#include "flight/sketch_lines.h"
#include "flight/spawner_manager.h"
#include "platform/data/data_files.h"
#include "scenes/builders.h"
#include "scenes/flight/scenery.h"
#include "scenes/flight/templates.h"

namespace zephrane {
namespace {

using Kind = SpawnInPlaneRadius::ObjectTypeSpawn;

// Values are passed by position: four unlock times, then stopBasic from the tier itself, so a tier
// needs both entries.
HazardUnlocks ReadUnlocks(const Json& tier) {
  const Json times = tier["unlocks"];
  return {times[0].Int(), times[1].Int(), times[2].Int(), times[3].Int(), tier["stopBasic"].Int()};
}

// A career tier covers a range of levels and has its own period. The tournament has one set of
// unlocks, with its periods in a separate pace list, kept in the order of the data.
HazardTiers ReadTiers(const Json& hazards) {
  HazardTiers tiers;
  for (const Json& tier : hazards["careerTiers"].Items()) {
    tiers.career.push_back(
        {tier["levels"][0].Int(), tier["levels"][1].Int(), ReadUnlocks(tier), tier["period"].Float()});
  }
  tiers.freePlay.unlocks = ReadUnlocks(hazards["freePlayTier"]);
  tiers.freePlay.secondsToSpawn = hazards["freePlayTier"]["period"].Float();
  tiers.tournament = ReadUnlocks(hazards["tournamentTier"]);
  for (const Json& pace : hazards["tournamentPace"].Items()) {
    tiers.tournamentPace.push_back({pace["after"].Float(), pace["period"].Float()});
  }
  return tiers;
}

// One without a period places items only on request.
SpawnInPlaneRadius& AddSpawner(Object& parent, const Json& spawners, const std::string& name, Kind kind) {
  const Json settings = spawners[name];
  auto& spawner = parent.AddChild(name).Add<SpawnInPlaneRadius>();
  spawner.objectTypeSpawn = kind;
  // Turned off for every spawner made here, so none of them places an item merely by starting.
  spawner.spawnAtStart = false;
  spawner.spawnWhenTaken = !settings.Has("period");
  spawner.spawnRadius = spawner.opponentRadius = settings["radius"].Float();
  spawner.spawnSecondsOffset = settings["delay"].Float();
  // Depends on spawnWhenTaken being set above. A delay of 3 and a period of 8 give 8 seconds here;
  // without a period the item is spawned when taken and the delay of 3 is used.
  spawner.secondsToSpawn = settings[spawner.spawnWhenTaken ? "delay" : "period"].Float();
  return spawner;
}

void BuildSpawners(const Json& flight) {
  const Json spawners = flight["spawners"], pickups = flight["pickups"],
             hazards = DataFiles::Load("hazards.json");
  Object& object = Scene::AddObject("Spawners");
  object.Add<SpawnedItemsContainer>();
  auto& manager = object.Add<SpawnerManager>();

  manager.coinspawner = &AddSpawner(object, spawners, "coins", Kind::points);
  manager.coinspawner->points = {PickupTemplate(pickups, "coin")};

  manager.lifespawner = &AddSpawner(object, spawners, "lives", Kind::life);
  manager.lifespawner->lifes = {PickupTemplate(pickups, "life")};

  manager.bonusspawner = &AddSpawner(object, spawners, "powerUps", Kind::bonus);
  // An empty list is refused here, before a spawner could be left with nothing to choose from.
  if (pickups["powerUps"].Size() == 0) pickups["powerUps"].Reject("is empty");
  for (const Json& name : pickups["powerUps"].Items())
    manager.bonusspawner->bonus.push_back(PickupTemplate(pickups, name));

  manager.enemyplanespawner = &AddSpawner(object, spawners, "hazards", Kind::enemyPlane);
  manager.enemyplanespawner->tiers = ReadTiers(hazards);
  // The size is checked before any hazard template is made, so a short list fails with this
  // message first.
  if (hazards["list"].Size() < 4) hazards["list"].Reject("needs at least four hazards");
  for (const Json& name : hazards["list"].Items())
    manager.enemyplanespawner->enemyPlanes.push_back(HazardTemplate(hazards, name));

  manager.opponentspawnner = &AddSpawner(object, spawners, "opponent", Kind::opponentPlane);
  manager.opponentspawnner->opponentPlanes = OpponentTemplate(hazards);
  object.Add<OpponentEntrance>();
}

}  // namespace

void BuildSky(Stage& stage) {
  const Json flight = DataFiles::Load("flight.json");
  RegisterGunTemplates(DataFiles::Load("guns.json"));

  auto& player = stage.managers.Add<PlayerManager>();
  // Both templates read the same player settings: one for the plane, one for the flares it drops.
  player.planeToSpawn = PlayerPlaneTemplate(flight["player"]);
  player.FlaresCollider = FlareTemplate(flight["player"]);
  player.FlaresDeploymentTimer = flight["player"]["flareSeconds"].Float();

  auto& effects = stage.managers.Add<ExplosionSpawner>();
  // These are the builder functions themselves, passed on uncalled, so nothing is built for an
  // effect at this point.
  effects.explosionEffect = BuildExplosion;
  effects.smokeEffect = BuildSmokePuff;
  effects.bulletHitEffect = BuildBulletHit;

  stage.managers.Add<KillFeed>();
  stage.managers.Add<ItemDestroyer>();
  Scene::AddObject("SketchLines").Add<SketchLinesContainer>();
  BuildScenery(flight);
  BuildSpawners(flight);
}

}  // namespace zephrane
