/*
 * Clears the notifications and schedules one under id 0, due 24 * 60 * 60 = 86,400 seconds after
 * the call, with the title and message that LocalizationManager holds at that moment.
 */
#include "frontend/daily_reminder.h"

#include "core/localization_manager.h"
#include "platform/services/notifications.h"

namespace zephrane {

void ScheduleDailyReminder() {
  // Cancelling first means that repeated calls leave one reminder, timed from the latest call.
  Notifications::Current().CancelAll();
  Notifications::Current().Schedule({.id = 0,
                                     .delaySeconds = 24 * 60 * 60,
                                     .title = LocalizationManager::notifyTitle1String,
                                     .message = LocalizationManager::notifyMsg1String,
                                     .ticker = "Ticker",
                                     .sound = true,
                                     .vibration = true,
                                     .light = true,
                                     .smallIcon = "message",
                                     .largeIcon = "app_icon",
                                     .smallIconColor = {0, 0.5f, 0, 1}});
}

}  // namespace zephrane
