#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

// Lets the player pass a text and a picture on to another application.
class ShareSheet : public Single<ShareSheet> {
 public:
  virtual ~ShareSheet() = default;

  // An empty pictureFile shares the text alone.
  virtual void Share(const std::string& text, const std::string& pictureFile) = 0;
};

}  // namespace zephrane
