#include <gtest/gtest.h>

#include "core/localization_manager.h"
#include "platform/desktop/stand_in_notifications.h"
#include "platform/services/calendar.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

constexpr auto Pending = StandInNotifications::Pending;

TEST(DailyReminder, OutlastsTheGameUntilTheNextMenuReplacesItInThePlayersLanguage) {
  Rig rig({.locale = "ja"});
  Notifications::Current().Schedule({.id = 7, .title = "replaced"});
  Notifications::Current().Schedule({.id = 7, .title = "kept"});
  rig.Restart();
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending().at(7).title, "kept");

  ASSERT_TRUE(rig.WaitUntil([] { return Pending().empty(); }));
  // Nothing is pending after 4.8 s and one is by 5.2 s, due 86400 s, one day, later.
  rig.Wait(4.8f);
  EXPECT_TRUE(Pending().empty());

  rig.Wait(0.4f);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_NEAR(Pending().at(0).dueAt - Calendar::UnixSeconds(), 86400, 1);
  EXPECT_EQ(Pending().at(0).message, LocalizationManager::Text("notifyMsg1String"));
}

TEST(DailyReminder, AfterLeavingTheMenuEarlyOnlyAGameOverSchedulesIt) {
  Game game;
  game.Tap("play");
  game.Tap("home");
  // Longer than the five seconds or so after which an open menu schedules the reminder.
  game.Wait(6);
  EXPECT_TRUE(Pending().empty());

  game.StartRun();
  game.CrashAt(3);
  EXPECT_EQ(Pending().size(), 1u);
}

}  // namespace
}  // namespace zephrane
