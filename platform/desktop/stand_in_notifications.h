#pragma once

#include <cstdint>
#include <map>

#include "platform/services/notifications.h"

namespace zephrane {

// Keeps the pending requests in the store. None is ever shown: nothing of the game runs on a desktop once it
// is closed.
class StandInNotifications : public Notifications {
 public:
  struct Reminder {
    std::int64_t dueAt;  // Unix seconds
    std::string title, message;
  };

  void Schedule(const Request& request) override;
  void CancelAll() override;

  static std::map<int, Reminder> Pending();  // by id
};

}  // namespace zephrane
