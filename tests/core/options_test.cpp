/*
 * Switches every option on the settings screen once, restarts the game, and checks that the new
 * values are both displayed and obeyed in a run. A second test taps the links and reads from the
 * log what was opened.
 */
#include <gmock/gmock.h>

#include "core/settings.h"
#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Options, AllSurviveARestartAndTakeEffect) {
  Game game({{"PlayerLevel", 7}});
  game.Tap("settings");
  EXPECT_TRUE(game.ShowsText("LEFT"));
  for (const char* option : {"sound", "vibration", "steering", "overlay", "side"}) game.Tap(option);
  // Five taps leave exactly one vibration in the log.
  EXPECT_THAT(game.Log().vibrations, ElementsAre(100));

  game.Restart();
  game.Tap("settings");
  const Settings& settings = *Settings::instance;
  EXPECT_EQ(settings.soundButtonimage->picture.Name(), "sound_off");
  EXPECT_EQ(settings.vibrationButtonImage->picture.Name(), "vibration_off");
  EXPECT_EQ(settings.controlButtonimage->picture.Name(), "buttons");
  EXPECT_TRUE(game.ShowsText("OFF"));
  EXPECT_TRUE(game.ShowsText("RIGHT"));
  game.Tap("close");

  // The settings screen could show the right pictures while the game ignored them, so the same
  // options are now checked by their effect in flight.
  game.StartRun();
  game.Wait(0.1f);
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_TRUE(game.CanTap("left"));
  EXPECT_FALSE(game.CanTap("joystick"));
  EXPECT_FALSE(settings.overlayObj->IsActive());
  EXPECT_GT(game.FindControl("fire").value().rect.Center().x, 225);

  // Counted just before the crash, so that only a vibration caused by the crash itself can fail
  // the test.
  const auto vibrations = game.Log().vibrations.size();
  game.CrashAt(1);
  EXPECT_EQ(game.Log().vibrations.size(), vibrations);
}

TEST(Options, OpenTheirLinks) {
  Game game;
  game.Tap("settings");
  for (const char* link : {"rate", "contact", "terms", "privacy"}) game.Tap(link);
  // The matcher wants these four in the order of the taps, so a link that opens twice or not at
  // all fails as well.
  EXPECT_THAT(game.Log().openedUrls, ElementsAre(StartsWith("https://store."), "mailto:support@example.com",
                                                 EndsWith("/terms"), EndsWith("/privacy")));
}

}  // namespace
}  // namespace zephrane
