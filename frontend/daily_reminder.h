#pragma once

namespace zephrane {

// Replaces whatever notification is pending with the invitation to come back in 24 hours.
void ScheduleDailyReminder();

}  // namespace zephrane
