/*
 * Checks what the player sees and can press during a run: weapon and ability buttons, their
 * charges, the texts of the game modes and the floating points. A test sets up a Career at some
 * level, may choose a plane through Record, starts the run and then reads the screen by control
 * name or text. The flare plane's own flares are counted in PlayerManager and the bought ones in
 * the store, and a run must draw on the right count.
 */
#include "core/timer.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "missions/in_game_special_buttons.h"
#include "missions/plus10_text.h"
#include "platform/scene/object.h"
#include "tests/missions/career.h"

namespace zephrane {
namespace {

bool IsOnTheLeft(const Game& game, const char* control) {
  return game.FindControl(control).value().rect.Center().x < 225;
}

TEST(RunScreen, TheGunComesAtLevelFourAndTheButtonsFollowTheChosenSide) {
  {
    Career game(3);
    game.StartRun();
    EXPECT_FALSE(game.CanTap("fire"));
    EXPECT_FALSE(game.CanTap("flare"));
    EXPECT_FALSE(game.CanTap("ability"));
  }
  for (const bool switched : {false, true}) {
    Career game(4);
    if (switched) {
      for (const char* control : {"settings", "side", "close"}) game.Tap(control);
    }
    Record().shieldPlaneSelected = Record().flarePlaneSelected = true;
    game.StartRun();
    EXPECT_EQ(IsOnTheLeft(game, "fire"), !switched);
    EXPECT_EQ(IsOnTheLeft(game, "flare"), !switched);
    EXPECT_EQ(IsOnTheLeft(game, "ability"), switched);
  }
}

TEST(RunScreen, AnAbilityHasTenChargesAndNoneIsSpentWithoutAPlane) {
  for (auto [selected, isOn] : {std::pair{&SaveState::shieldPlaneSelected, &Plane::isInvulnerable},
                                {&SaveState::boosterPlaneSelected, &Plane::isSpeedBoosted},
                                {&SaveState::shockwavePlaneSelected, &Plane::isInvulnerable2}}) {
    Career game(6);
    Record().*selected = true;
    game.StartRun();
    game.Tap("ability");
    EXPECT_TRUE(*Plane::instance.*isOn);

    Timer::instance->timer = 20;
    Plane::instance->Explode();
    game.Frame();
    game.Tap("ability");
    game.Wait(1.2f);
    game.Tap("coins");

    // The tap made while the plane is gone must cost nothing: ten charges less the first use leave
    // nine, and eight would mean that it was paid for. The bound of 20 ends the loop if charges
    // never run out.
    int charges = 0;
    while (charges < 20 && game.TryTap("ability")) ++charges;
    EXPECT_EQ(charges, 9);
  }
}

TEST(RunScreen, TheFlarePlanesFlaresStayWithIt) {
  Career game(9);
  Missions().SetFlaresBought("true");
  Store::SetInt("fcount", 2);
  Record().flarePlaneSelected = true;
  game.StartRun(GameMode::single);
  game.Tap("flare");
  // The flare plane brings its own ten, so one shot leaves nine here, and the two in the store
  // stay untouched until the next run takes one.
  EXPECT_EQ(PlayerManager::instance->flaresCount, 9);

  GUIManager::instance->ShowMainMenuGUI();  // as after a match, which resets no counters
  Record().flarePlaneSelected = false;
  game.StartRun();
  game.Tap("flare");
  EXPECT_EQ(Store::GetInt("fcount"), 1);
}

TEST(RunScreen, ModesWithoutAClockShowNoneAndAreNamedBeforehand) {
  for (auto [mode, name] : {std::pair{GameMode::single, "SINGLE"}, {GameMode::survival, "SURVIVAL"}}) {
    Career game(6);
    game.ChooseMode(mode);
    game.Tap("play");
    EXPECT_TRUE(game.ShowsText(name));
    game.Tap("play");
    game.CrashAt(20);
    game.Tap("coins");
    for (const char* text : {"00:", "Level", "SCORE"}) EXPECT_FALSE(game.ShowsText(text)) << text;
  }
}

TEST(RunScreen, FloatingPointsFadeAndDoNotOutliveTheRun) {
  Career game(6);
  game.StartRun();
  Plus10Text& points = *GUIManager::instance->inGameGUIC->Owner().FindBelow<Plus10Text>();
  points.Show("+77");
  game.Fly(1.5f);
  EXPECT_TRUE(game.ShowsText("+77"));
  // 1.5 and 0.6 seconds make 2.1, by which time the text has faded.
  game.Fly(0.6f);
  EXPECT_FALSE(game.ShowsText("+77"));

  points.Show("+77");
  game.CrashAt(3);
  game.Tap("retry");
  game.Tap("play");
  EXPECT_FALSE(game.ShowsText("+77"));
}

}  // namespace

}  // namespace zephrane
