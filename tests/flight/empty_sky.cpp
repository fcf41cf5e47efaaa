/*
 * Starts a real run, then stops the spawners, fixes the stats of the plane in use and clears the
 * sky, so that tests begin from a known state. Put and PutArmed turn a name into a template and
 * spawn it relative to the plane, so they need a living plane. The remaining methods steer the
 * game through its shop and touch controls or read its singletons.
 */
#include "tests/flight/empty_sky.h"

#include <algorithm>

#include "core/score_handler.h"
#include "flight/gunship.h"
#include "flight/item_destroyer.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/plane_in_use.h"
#include "flight/player_manager.h"
#include "flight/run_status.h"
#include "flight/spawner_manager.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item.h"
#include "platform/data/data_files.h"
#include "platform/scene/scene.h"
#include "scenes/flight/templates.h"

namespace zephrane {
namespace {

// A level with a fire button and no lesson before it.
Game::Saved WithGun(Game::Saved saved) {
  // Adds the level only when the test has not saved one, so a test can still ask for level 2.
  saved.try_emplace("PlayerLevel", 30);
  return saved;
}

Template TemplateOf(const std::string& name) {
  if (name == "Flare") return PlayerManager::instance->FlaresCollider;
  if (name == "PlayerBullet") return TemplateLibrary::Load(BulletPath("0_Yellow"));
  if (name == "EnemyBullet") return EnemyBulletTemplate(DataFiles::Load("guns.json"));
  if (name == "Opponent") return SpawnerManager::instance->opponentspawnner->opponentPlanes;
  // A lower-case first letter means a pick-up, as in "coin", and other names such as "Enemy3" are
  // looked up among the hazards. The fixed names must be tested first, because they start with
  // capitals too.
  if (std::islower(name[0])) return PickupTemplate(DataFiles::Load("flight.json")["pickups"], name);
  return HazardTemplate(DataFiles::Load("hazards.json"), name);
}

}  // namespace

EmptySky::EmptySky(GameMode mode, Saved saved, Options options) : Game(WithGun(saved), options) {
  StartRun(mode);
  // The run gets a moment to begin before its spawners are stopped. What they have already
  // released is cleared further down.
  Wait(0.1f);
  for (auto* spawner : Scene::FindAll<SpawnInPlaneRadius>()) {
    spawner->StopRoutines();
    spawner->spawnRadius = 100;
    // Stopped spawners still answer direct calls, so their distance and delay are fixed as well.
    spawner->spawnSecondsOffset = spawner->secondsToSpawn = 1;
  }
  ShopItemProperties& stats = PlaneInUse()->Properties();
  PlaneController& plane = *PlaneController::instance;
  // Written to the flying controller and to the plane's stats, so both agree when the plane is
  // exchanged and later used again.
  plane.SpeedMultiplier = stats.SpeedMultiplier = 5.4f;
  plane.steeringPower = stats.steeringPower = 160;
  plane.fireRate = stats.fireRate = 2;
  ItemDestroyer::instance->ClearAllItems();
  Frame();
}

Object& EmptySky::PutArmed(const std::string& name, Vec3 offset, float heading) {
  // The offset is added along the world's axes and does not turn with the plane.
  Object& object = Spawn(TemplateOf(name), Player().Owner().Position() + offset, FromHeading(heading));
  if (auto* hazard = object.Find<Hazard>()) {
    hazard->steeringPower = 1.5f;
    hazard->suicideTime = 30;
  }
  if (auto* gunship = object.Find<Gunship>()) gunship->bulletFireRate = 0.3f;
  return object;
}

Object& EmptySky::Put(const std::string& name, Vec3 offset, float heading) {
  Object& object = PutArmed(name, offset, heading);
  // Without firing points a gunship has nowhere to shoot from.
  if (auto* gunship = object.Find<Gunship>()) gunship->firingPoint.clear();
  return object;
}

void EmptySky::Fly(const std::string& planeName) {
  for (ShopItem* item : Scene::FindAll<ShopItem>()) {
    if (item->Owner().name == planeName) ShopHandler::instance->SetShopItemToUse(*item);
  }
  Step();
  // An unknown name leaves the old plane selected and fails here. The assertion leaves just this
  // helper, so the calling test goes on.
  ASSERT_EQ(ShopHandler::instance->shopItemToUse->Owner().name, planeName);
}

void EmptySky::Hold(int finger, std::string_view control) {
  // The finger stays down until the test calls Up. A control that is not there makes value()
  // throw.
  Down(finger, FindControl(control).value().rect.Center());
}

Plane& EmptySky::Player() const { return *Plane::instance; }

float EmptySky::Heading() const { return HeadingOf(Player().Owner().Rotation()); }

int EmptySky::Score() const { return ScoreHandler::instance->score; }

// Only root objects are counted, so a tagged child of another object does not show up.
int EmptySky::Count(std::string_view tag) const {
  return static_cast<int>(std::ranges::count(Scene::Roots(), tag, &Object::tag));
}

void BuyContinue(Game& game) {
  game.Tap("coins");
  ASSERT_TRUE(game.WaitUntil(RunStatus::IsInGame));
  game.Wait(0.1f);
}

}  // namespace zephrane
