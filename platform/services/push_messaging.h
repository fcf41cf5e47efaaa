#pragma once

#include <functional>
#include <string>

#include "platform/base/single.h"

namespace zephrane {

// Messages from the game's server to this device. Events arrive at the start of a later frame.
class PushMessaging : public Single<PushMessaging> {
 public:
  using OnToken = std::function<void(const std::string& token)>;
  using OnMessage = std::function<void(const std::string& sender)>;

  virtual ~PushMessaging() = default;

  // Takes the place of any earlier subscription.
  virtual void Subscribe(OnToken onToken, OnMessage onMessage) = 0;
};

}  // namespace zephrane
