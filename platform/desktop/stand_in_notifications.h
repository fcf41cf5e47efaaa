#pragma once

#include <map>

#include "platform/services/notifications.h"

namespace zephrane {

// Keeps the pending requests. None is ever shown: nothing of the game runs on a desktop once it is closed.
class StandInNotifications : public Notifications {
 public:
  void Schedule(const Request& request) override { pending[request.id] = request; }
  void CancelAll() override { pending.clear(); }

  const std::map<int, Request>& Pending() const { return pending; }  // by id

 private:
  std::map<int, Request> pending;
};

}  // namespace zephrane
