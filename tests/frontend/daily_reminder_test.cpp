#include <gtest/gtest.h>

#include "core/localization_manager.h"
#include "platform/desktop/stand_in_notifications.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

const auto& Pending() { return dynamic_cast<StandInNotifications&>(Notifications::Current()).Pending(); }

TEST(DailyReminder, TheMenuReplacesWhatWasPendingWithOneInThePlayersLanguage) {
  Rig rig({.locale = "ja"});
  Notifications::Current().Schedule({.id = 7});
  ASSERT_TRUE(rig.WaitUntil([] { return Pending().empty(); }));
  rig.Wait(4.8f);
  EXPECT_TRUE(Pending().empty());

  rig.Wait(0.4f);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending().at(0).delaySeconds, 86400);
  EXPECT_EQ(Pending().at(0).message, LocalizationManager::Text("notifyMsg1String"));
}

TEST(DailyReminder, AfterLeavingTheMenuEarlyOnlyAGameOverSchedulesIt) {
  Game game;
  game.Tap("play");
  game.Tap("home");
  game.Wait(6);
  EXPECT_TRUE(Pending().empty());

  game.StartRun();
  game.CrashAt(3);
  EXPECT_EQ(Pending().size(), 1u);
}

}  // namespace
}  // namespace zephrane
