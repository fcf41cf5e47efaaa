/*
 * Checks when hazards, coins and the opponent appear, and that they are gone when a run ends. The
 * tier table is read directly, without starting a run. The mode and opponent tests use a plain
 * Game, because EmptySky would stop the spawners they are about. The clearing test uses EmptySky,
 * so that it knows everything that is in the sky.
 */
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "flight/follow_icons.h"
#include "flight/hazard.h"
#include "flight/item_destroyer.h"
#include "flight/opponent_plane.h"
#include "flight/plane.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "tests/flight/empty_sky.h"

namespace zephrane {
namespace {

TEST(HazardTiers, TheLevelAndTheClockDecideTheMixAndThePace) {
  Game game;
  const HazardTiers& tiers = SpawnerManager::instance->enemyplanespawner->tiers;
  struct Row {
    int level;
    float clock;
    // The range includes from and stops before below, so 0 and 0 allow nothing and 1 and 8 leave
    // out the first kind.
    int from, below;
    float period;
  };
  // The rows sit at the edges of the tiers: from level 5 to 6 the period drops from 9 to 8, and
  // from 50 to 51 it drops from 5 to 4.
  for (const Row& row : {Row{3, 0, 0, 0, 9},
                         {3, 20, 0, 5, 9},
                         {3, 25, 0, 6, 9},
                         {5, 31, 0, 7, 9},
                         {6, 31, 0, 8, 8},
                         {3, 95, 1, 8, 9},
                         {45, 0.1f, 0, 8, 5},
                         {50, 16, 1, 8, 5},
                         {51, 16, 0, 7, 4},
                         {0, 1, 0, 6, 4}}) {
    const auto& tier = tiers.ForLevel(row.level);
    const auto allowed = tier.unlocks.Allowed(row.clock, 8);
    EXPECT_EQ(std::tuple(allowed.from, allowed.below, tier.secondsToSpawn),
              std::tuple(row.from, row.below, row.period))
        << "level " << row.level << " at " << row.clock;
  }
  EXPECT_EQ(tiers.TournamentPeriod(0), 5);
  // At exactly 20 there is no period at all, so a caller has to cope with an empty result.
  EXPECT_EQ(tiers.TournamentPeriod(20), std::nullopt);
  EXPECT_EQ(tiers.TournamentPeriod(20.5f), 4.5f);
  EXPECT_EQ(tiers.TournamentPeriod(500), 2);
}

TEST(Spawning, HazardsComeInCareerAndTournamentAndTheOpponentInTheDuels) {
  for (const GameMode mode :
       {GameMode::career, GameMode::tournament, GameMode::single, GameMode::survival, GameMode::timeattack}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const bool duel = mode != GameMode::career && mode != GameMode::tournament;
    Game game;
    game.StartRun(mode);
    game.Wait(0.1f);
    FollowIcons& icons = *FollowIcons::instance;
    EXPECT_EQ(icons.SpawnedPoint.size(), 1u);
    EXPECT_EQ(icons.SelectedOpponent.size(), duel ? 1u : 0u);
    // Taken away so that the opponent cannot catch the plane during the 60 seconds in which no
    // hazard may appear in a duel.
    icons.DestroyAll(FollowIcons::Kind::opponentPlane);
    EXPECT_EQ(game.WaitUntil([&] { return !icons.SpawnedEnemyPlane.empty(); }, 60), !duel);
  }
}

// This one holds the data to a promise: the opponent starts near enough to catch the first plane.
TEST(Spawning, TheOpponentCatchesUpEvenFromBehindAndComesBackAfterAContinue) {
  Game game({{"SPECIALPOINTS", 5000}});
  game.StartRun(GameMode::survival);
  game.Wait(0.1f);
  const float radius = SpawnerManager::instance->opponentspawnner->opponentRadius;
  // Puts the opponent straight behind the plane at its full starting distance, the hardest place
  // to catch up from.
  OpponentPlane::instance->Owner().SetPosition(Plane::instance->Owner().Position() - kForward * radius);
  game.Frame();
  EXPECT_TRUE(FollowIcons::instance->distCanvas->IsActive());
  EXPECT_TRUE(game.WaitUntil([] { return OpponentPlane::instance->sprite->IsOnScreen(); }, 15));

  game.CrashAt(20);
  // The handle is kept to show that the old opponent is removed. One entry afterwards means that a
  // single new one took its place.
  const Handle<OpponentPlane> first = OpponentPlane::instance;
  BuyContinue(game);
  EXPECT_FALSE(first);
  EXPECT_EQ(FollowIcons::instance->SelectedOpponent.size(), 1u);
}

TEST(Clearing, NothingOfARunReachesTheMenuOrTheNextRun) {
  for (const bool straightOn : {false, true}) {
    EmptySky sky;
    for (const char* thing : {"Missile25", "EnemyBullet", "PlayerBullet", "Flare"}) {
      // The factor grows with each object in the sky, so the things lie further and further out
      // and do not touch each other.
      sky.Put(thing, kAside * static_cast<float>(sky.Sky().size()));
    }
    const Handle<Object> fading = sky.Put("Enemy1", -kAside);
    // An enemy that is already fading when the player leaves must go at once too.
    fading->Find<Hazard>()->Suicide();
    const SpawnerManager& spawners = *SpawnerManager::instance;
    // These spawns are still pending when the run is left. The wait of 1.2 seconds below outlasts
    // their delay of one second, so one that was not cancelled would show up in the final count.
    for (auto* spawner : {spawners.enemyplanespawner, spawners.lifespawner, spawners.coinspawner})
      spawner->CallSpawnItem(1);

    sky.Tap("pause");
    sky.Tap("home");
    sky.Frame();
    EXPECT_FALSE(fading);
    EXPECT_EQ(sky.Sky().size(), 1u);
    if (straightOn) GameManager::instance->StartGame(true, true);
    sky.Wait(1.2f);
    EXPECT_EQ(sky.Sky().size(), straightOn ? 2u : 1u) << "the plane, and a new run's one coin";
  }
}

}  // namespace
}  // namespace zephrane
