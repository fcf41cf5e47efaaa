#pragma once

#include <utility>

#include "platform/services/games_service.h"
#include "platform/services/push_messaging.h"

namespace zephrane {

// Gives each subscriber one device token and never a message. The token waits for the sign-in, so that the
// device is registered under the player's id.
class StandInPush : public PushMessaging {
 public:
  void Subscribe(OnToken onToken, OnMessage) override { waiting = std::move(onToken); }

  void Poll() {
    if (!waiting) return;
    const std::string userId = GamesService::Current().UserId();
    if (!userId.empty()) std::exchange(waiting, {})("desktop-" + userId);
  }

 private:
  OnToken waiting;
};

}  // namespace zephrane
