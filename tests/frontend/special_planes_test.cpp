/*
 * Checks the five special planes in two ways: chosen in the shop, and lent by the trial offer.
 * Both use the table kSpecials, which pairs each name with a check that tries the ability in a
 * running game. The trial tests move the clock with SkipTime and then let frames run, so that the
 * game can notice the new time before anything is expected of it.
 */
#include <gtest/gtest.h>

#include "core/save_manager.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "flight/tags.h"
#include "frontend/trial_plane.h"
#include "platform/scene/scene.h"
#include "tests/frontend/shop_roads.h"

namespace zephrane {
namespace {

constexpr int kDay = 86400;

// Touches no control, so the bullet has to come from a gun that fires by itself. A negative answer
// takes the full 1.5 seconds.
bool BulletsFly(Game& game) {
  return game.WaitUntil([] { return Scene::FindTagged(Tag::kPlayerBullets) != nullptr; }, 1.5f);
}

// In the order of the shop's pages.
struct Special {
  const char* name;
  // A plain function pointer, so a lambda given here cannot capture. The checks must also be able
  // to answer false when the control is gone, hence TryTap.
  bool (*abilityWorks)(Game&);
};
// One flare out of 10 leaves 9, and the stock must be full again after a restart for that check to
// pass twice. Red Bird raises isInvulnerable2, a different flag from Wipeout's.
const Special kSpecials[] = {
    {"Wipeout", [](Game& game) { return game.TryTap("ability") && Plane::instance->isInvulnerable; }},
    {"Falcon", [](Game& game) { return game.TryTap("flare") && PlayerManager::instance->flaresCount == 9; }},
    {"USA Jet", BulletsFly},
    {"Quin Jet", [](Game& game) { return game.TryTap("ability") && Plane::instance->isSpeedBoosted; }},
    {"Red Bird", [](Game& game) { return game.TryTap("ability") && Plane::instance->isInvulnerable2; }}};

SaveState& Record() { return SaveManager::Instance->state; }

void OpenOffer(Game& game) {
  game.Wait(1);
  game.Tap("trial");
}

TEST(SpecialPlanes, EachAbilityWorksAlsoAfterARestartAndLeavesWithItsPlane) {
  for (int page = 0; page < 5; ++page) {
    const Special& special = kSpecials[page];
    SCOPED_TRACE(special.name);
    Game game({{"PlayerLevel", kQuietLevel}});
    OpenShop(game);
    TurnToSpecialPage(game, page);
    TakeOff(game);
    EXPECT_TRUE(special.abilityWorks(game));

    game.Restart();
    game.StartRun();
    EXPECT_TRUE(special.abilityWorks(game));

    LeaveRun(game);
    game.Wait(5);
    OpenShop(game);
    TakeOff(game);
    EXPECT_EQ(PlaneInUse(), "Glider");
    EXPECT_FALSE(special.abilityWorks(game));
  }
}

TEST(Trial, LendsThePlaneWithItsAbilityUntilTheRunInWhichItRunsOut) {
  for (const Special& special : kSpecials) {
    SCOPED_TRACE(special.name);
    Game game({{"PlayerLevel", kQuietLevel}});
    MakePlaneOfTheDay(game, special.name);
    OpenOffer(game);
    WatchVideo(game);
    TakeOff(game);
    // Ten minutes use up the trial, yet the plane must last until the crash that ends this flight.
    game.SkipTime(600);
    game.Frame();
    EXPECT_EQ(PlaneInUse(), special.name);
    EXPECT_TRUE(special.abilityWorks(game));

    // By way of a continue, which leaves the automatic gun running.
    game.CrashAt(20);
    game.Wait(1);
    EXPECT_EQ(PlaneInUse(), "Glider");
    game.Tap("coins");
    game.Wait(0.5f);
    game.TryTap("continue");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shows("inGameGUIC"));
    EXPECT_TRUE(game.CanTap("fire"));
    EXPECT_FALSE(game.CanTap("flare"));
    EXPECT_FALSE(special.abilityWorks(game));
  }
}

TEST(Trial, IsGrantedOnceADayAndOnlyByItsOwnVideo) {
  Game game;
  OpenOffer(game);
  EXPECT_FALSE(game.CanTap("play"));
  WatchVideo(game, false);
  game.Tap("close");
  // The video given up on must not leave a claim behind that the shop's own video could then
  // fulfil.
  OpenShop(game);
  WatchVideo(game);
  game.Tap("back");
  EXPECT_FALSE(Record().isTrial);

  OpenOffer(game);
  WatchVideo(game);
  // Ten minutes less the few seconds since the grant; the last digit is left open because it
  // depends on the waits.
  EXPECT_TRUE(game.ShowsText("09MIN 5"));
  game.Restart();
  OpenOffer(game);
  EXPECT_TRUE(game.CanTap("play"));

  game.SkipTime(600);
  game.Wait(0.1f);
  EXPECT_FALSE(game.CanTap("play"));
  EXPECT_FALSE(game.CanTap("video"));
  EXPECT_TRUE(game.ShowsText("23HR 49MIN"));

  // Three whole days bring the countdown back to the same point, so it must carry on through the
  // missed days and not start again at 24 hours.
  game.SkipTime(3 * kDay);
  game.Wait(0.1f);
  EXPECT_TRUE(game.CanTap("video"));
  EXPECT_TRUE(game.ShowsText("23HR 49MIN"));
  EXPECT_EQ(Record().todayShopItem, TrialPlane::instance->todayShopItem->Name());
}

TEST(Trial, AClockSetBackCountsAsNoTimePassed) {
  Game game;
  OpenOffer(game);
  game.SkipTime(-kDay);
  game.Wait(0.5f);
  EXPECT_TRUE(game.ShowsText("24HR 00MIN 00SEC"));
  EXPECT_EQ(Record().timeForNewTrialPlane, kDay);

  WatchVideo(game);
  // Taken as negative time, this hour would stretch the trial to 70 minutes.
  game.SkipTime(-3600);
  game.Wait(0.5f);
  EXPECT_TRUE(game.ShowsText("10MIN 00SEC"));
}

TEST(Trial, ItsEndLeavesThePlayersOwnChoiceAlone) {
  {
    // The inner scope ends this game before the second is made, since both would use the same
    // static instances.
    Game game;
    OpenOffer(game);
    WatchVideo(game);
    game.Tap("close");
    OpenShop(game);
    TurnToSpecialPage(game, 4);
    game.SkipTime(600);
    game.Frame();
    ASSERT_FALSE(Record().isTrial);
    game.Tap("play");
    EXPECT_EQ(PlaneInUse(), "Red Bird");
  }
  // A plane taken from the shop during the trial, and flown when it runs out.
  Game game({{"PlayerLevel", kQuietLevel}});
  MakePlaneOfTheDay(game, "USA Jet");
  OpenOffer(game);
  WatchVideo(game);
  game.Tap("close");
  OpenShop(game);
  TurnToSpecialPage(game, 0);
  TakeOff(game);
  game.SkipTime(600);
  game.CrashAt(20);
  game.Wait(1);
  ASSERT_FALSE(Record().isTrial);
  EXPECT_EQ(PlaneInUse(), "Wipeout");
  EXPECT_TRUE(Record().shieldPlaneSelected);
}

}  // namespace
}  // namespace zephrane
