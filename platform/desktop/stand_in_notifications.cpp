/*
 * Stores reminders as text. Schedule reads them all, changes one and writes the whole list back,
 * while CancelAll deletes the list.
 */
#include "platform/desktop/stand_in_notifications.h"

#include <iomanip>
#include <sstream>

#include "platform/services/calendar.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

// A line for each: the id, when it is due, and the title and the message in quotes.
constexpr std::string_view kPendingKey = "standIn.notifications";

}  // namespace

void StandInNotifications::Schedule(const Request& request) {
  auto pending = Pending();
  // An id that is already pending is replaced. A delay of 60 seconds asked for at 1000 is stored
  // as 1060.
  pending[request.id] = {Calendar::UnixSeconds() + request.delaySeconds, request.title, request.message};

  std::ostringstream text;
  for (const auto& [id, reminder] : pending) {
    // Quoting keeps spaces, quotes and line breaks in a title from splitting the entry.
    text << id << ' ' << reminder.dueAt << ' ' << std::quoted(reminder.title) << ' '
         << std::quoted(reminder.message) << '\n';
  }
  Store::SetString(kPendingKey, text.str());
}

void StandInNotifications::CancelAll() { Store::Delete(kPendingKey); }

std::map<int, StandInNotifications::Reminder> StandInNotifications::Pending() {
  std::map<int, Reminder> pending;
  std::istringstream text(Store::GetString(kPendingKey));
  int id = 0;
  Reminder reminder{};
  // Stops at the first entry that cannot be read whole.
  while (text >> id >> reminder.dueAt >> std::quoted(reminder.title) >> std::quoted(reminder.message)) {
    pending[id] = reminder;
  }
  return pending;
}

}  // namespace zephrane
