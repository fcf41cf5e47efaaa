#pragma once

#include <functional>
#include <string>

#include "platform/base/single.h"

namespace zephrane {

// A video that pays for being watched. Its events arrive at the start of a frame, never inside a call.
class RewardedVideo {
 public:
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  // A showing goes: opening, started, rewarded if it was watched to its end, closed.
  std::function<void()> onOpening, onStarted, onRewarded, onClosed;
  std::function<void()> onLeftApplication;

  virtual void Load(const std::string& adUnit) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;  // uses the loaded video up

 protected:
  ~RewardedVideo() = default;
};

// Where rewarded videos come from.
class AdNetwork : public Single<AdNetwork> {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual RewardedVideo& Video() = 0;
};

}  // namespace zephrane
