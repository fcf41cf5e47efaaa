/*
 * Drives the main menu by taps, swipes and the back key, and checks the open screens, the texts
 * and the selected mode. Tests that go through the modes carry state along: the mode reached in
 * one row is the starting point of the next, so the order of the rows matters. Fades and the
 * carousel take time, which is why waits stand between a gesture and its check.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "frontend/main_menu_gui.h"
#include "platform/audio/audio.h"
#include "platform/services/service_settings.h"
#include "platform/ui/label.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using Screens = std::vector<std::string>;

GameMode Mode() { return ModeSelector::instance->gameMode; }

// Drags the mode carousel sideways from its middle, and lets it come to rest.
void Swipe(Game& game, float distance, float seconds) {
  // The first mode has no previousMode arrow and the last no nextMode, so the height comes from
  // whichever is there.
  const auto arrow = game.FindControl(game.CanTap("nextMode") ? "nextMode" : "previousMode");
  const Vec2 from{225, arrow.value().rect.Center().y};
  // 0.1 s gives 6 frames, and the loop sends 7 moves, from the start to the full distance. A
  // gesture must last at least one frame, or the division below has a zero divisor.
  const int frames = static_cast<int>(seconds * 60);
  game.Down(0, from);
  for (int frame = 0; frame <= frames; ++frame) {
    game.Move(0, from + Vec2(distance * frame / frames, 0));
    game.Frame();
  }
  game.Up(0);
  game.Wait(1);
}

TEST(MainMenu, PlayOpensTheScreenOfEachModeAndHomeLeadsBack) {
  Game game;
  EXPECT_FALSE(game.CanTap("previousMode"));
  // The rows follow the order of the carousel, as one tap on nextMode has to lead from each to the
  // next. Career is the page shown first and needs no tap.
  for (auto [mode, title, screen] : {std::tuple{GameMode::career, "CAREER", "preGameGUI"},
                                     {GameMode::tournament, "TOURNAMENTS", "tournamentPregame"},
                                     {GameMode::multiplayer, "MULTIPLAYER", "multiPregame"},
                                     {GameMode::single, "SINGLE", "preGameGUIO"},
                                     {GameMode::survival, "SURVIVAL", "preGameGUIO"},
                                     {GameMode::timeattack, "TIME ATTACK", "preGameGUIO"}}) {
    SCOPED_TRACE(title);
    if (mode != GameMode::career) game.Tap("nextMode");
    game.Wait(1);
    EXPECT_EQ(Mode(), mode);
    EXPECT_TRUE(game.ShowsText(title));
    EXPECT_EQ(game.ShowsText("Level 1"), mode == GameMode::career);

    game.Tap("play");
    game.Wait(1);
    EXPECT_EQ(game.Screens(), Screens{screen});
    game.Tap("home");
    EXPECT_EQ(game.Screens(), Screens{"mainMenuGUI"});
  }
  EXPECT_FALSE(game.CanTap("nextMode"));
}

TEST(MainMenu, AQuickSwipeTurnsOnePageAndASlowDragSettlesOnTheNearest) {
  struct Gesture {
    float distance, seconds;
    GameMode then;
    const char* title;
  };
  Game game;
  // Each gesture starts from the mode the one before it reached. The same 120 pixels turn a page
  // in 0.1 s but fall back in 0.6 s; 25 pixels are too short even when quick, and 215 are enough
  // when slow.
  for (const Gesture& gesture : {Gesture{120, 0.1f, GameMode::career, "CAREER"},  // nothing lies before it
                                 {-120, 0.1f, GameMode::tournament, "TOURNAMENTS"},
                                 {-120, 0.6f, GameMode::tournament, "TOURNAMENTS"},
                                 {-25, 0.1f, GameMode::tournament, "TOURNAMENTS"},
                                 {-215, 0.6f, GameMode::multiplayer, "MULTIPLAYER"},
                                 {120, 0.1f, GameMode::tournament, "TOURNAMENTS"}}) {
    Swipe(game, gesture.distance, gesture.seconds);
    EXPECT_EQ(Mode(), gesture.then) << gesture.distance << " in " << gesture.seconds;
    // The mode alone would not show that the carousel came to rest, so its title must also stand
    // within a pixel of the middle, x = 225.
    EXPECT_TRUE(std::ranges::any_of(game.Texts(), [&](const Rig::Text& text) {
      return text.text == gesture.title && std::abs(text.rect.Center().x - 225) < 1;
    })) << gesture.title;
  }
}

TEST(MainMenu, EachShowingOffersOneBannerThatLeadsToItsMode) {
  Game game;
  std::set<GameMode> offered;
  // Which banner appears can differ between showings, so the menu is opened until both have been
  // seen, at most 20 times.
  for (int showing = 0; showing < 20 && offered.size() < 2; ++showing) {
    game.Wait(1);
    const bool tournament = game.CanTap("tournamentBanner");
    ASSERT_NE(tournament, game.CanTap("multiplayerBanner"));

    game.Tap(tournament ? "tournamentBanner" : "multiplayerBanner");
    game.Wait(1);
    EXPECT_EQ(game.Screens(), Screens{tournament ? "tournamentPregame" : "multiPregame"});
    game.Tap("home");
    offered.insert(Mode());

    // The carousel has followed.
    game.Tap("nextMode");
    EXPECT_EQ(Mode(), tournament ? GameMode::multiplayer : GameMode::single);
  }
  EXPECT_EQ(offered, (std::set{GameMode::tournament, GameMode::multiplayer}));
}

TEST(MainMenu, TheHeaderFollowsTheModeAndTheCareer) {
  Game game({{"PlayerLevel", 7}, {"HIGHSCORE", 860}, {"NUMBEROFGAMES", 12}});
  for (const char* text : {"Level 7", "HighScore : 860", "Games Played : 12", "v1.0.2"}) {
    EXPECT_TRUE(game.ShowsText(text)) << text;
  }
  // Changed while the game runs: the header has to pick up the new count when the page turns.
  SaveManager::Instance->state.tournamentEntries = 3;
  game.Tap("nextMode");
  EXPECT_TRUE(game.ShowsText("TOTAL TROPHIES : 3"));
}

TEST(MainMenu, FreePlayHasNoLevelAndStillReachesTheRun) {
  Game game({{"PlayerLevel", 51}});
  EXPECT_FALSE(game.ShowsText("Level 5"));
  game.Tap("play");
  EXPECT_EQ(game.Screens(), Screens{"preGameGUI"});
}

TEST(MainMenu, MutingOutlastsARestart) {
  Game game;
  EXPECT_EQ(Audio::MasterVolume(), 1);
  game.Tap("sound");
  game.Restart();
  EXPECT_EQ(Audio::MasterVolume(), 0);
  game.Tap("sound");
  EXPECT_EQ(Audio::MasterVolume(), 1);
}

TEST(MainMenu, TheBonusNoticeFadesAndNeverSticks) {
  Game game;
  game.Wait(5);
  const Label& notice = *MainMenuGUI::instance->dailyBonusCoinsText;
  MainMenuGUI::instance->ShowDailyBonusCoins();
  // Fully visible at 1.9 s, half gone at 2.5 s and invisible at 3.1 s: the notice holds for two
  // seconds and fades during the third.
  game.Wait(1.9f);
  EXPECT_EQ(notice.color.a, 1);
  game.Wait(0.6f);
  EXPECT_NEAR(notice.color.a, 0.5f, 0.05f);
  game.Wait(0.6f);
  EXPECT_EQ(notice.color.a, 0);

  // Leaves the menu while the notice is still at full strength; it must not be there on return.
  MainMenuGUI::instance->ShowDailyBonusCoins();
  game.Tap("play");
  game.Tap("home");
  EXPECT_EQ(notice.color.a, 0);
}

TEST(MainMenu, RateOpensTheStorePage) {
  Game game;
  game.Tap("rate");
  EXPECT_EQ(game.Log().openedUrls, std::vector{ServiceSettings::Current().storePage});
}

TEST(MainMenu, FreeCoinsWithoutAVideoSaysSoUntilTheBackKey) {
  Game game({}, {.videos = false});
  game.Tap("freeCoins");
  EXPECT_TRUE(game.ShowsText("No Video Ads currently available"));
  EXPECT_FALSE(game.CanTap("play"));
  // The back key has to close the message and no more; on the bare menu beneath it must not also
  // quit the game.
  game.Back();
  EXPECT_TRUE(game.CanTap("play"));
  EXPECT_FALSE(game.HasQuit());
}

}  // namespace
}  // namespace zephrane
