#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

// Reminders that the device shows later, also while the game is closed.
class Notifications : public Single<Notifications> {
 public:
  struct Request {
    int id = 0;
    int delaySeconds = 0;
    std::string title, message;
  };

  virtual ~Notifications() = default;

  virtual void Schedule(const Request& request) = 0;  // replaces a pending one with the same id
  virtual void CancelAll() = 0;
};

}  // namespace zephrane
