#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/single.h"

namespace zephrane {

// Reminders that the device shows later, also while the game is closed.
class Notifications : public Single<Notifications> {
 public:
  struct Request {
    int id = 0;
    int delaySeconds = 0;
    std::string title, message;

    // How it announces itself, on a device that can.
    std::string ticker;
    bool sound = false, vibration = false, light = false;
    std::string smallIcon, largeIcon;
    Color smallIconColor;
  };

  virtual ~Notifications() = default;

  virtual void Schedule(const Request& request) = 0;  // replaces a pending one with the same id
  virtual void CancelAll() = 0;
};

}  // namespace zephrane
