#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

// The system's own box with a message, over whatever the game shows.
class MessageBox : public Single<MessageBox> {
 public:
  virtual ~MessageBox() = default;

  virtual void Show(const std::string& title, const std::string& message) = 0;
};

}  // namespace zephrane
