/*
 * Plays a video as a countdown: Show uses up the loaded one, Advance runs it down, and the
 * network's events go through Later, while onShow is called at once.
 */
#include "platform/desktop/stand_in_ads.h"

namespace zephrane {

void StandInAds::Load(const std::string&) {
  later.Post([this] {
    loaded = hasVideos;
    if (loaded && onLoaded) onLoaded();
    if (!loaded && onFailedToLoad) onFailedToLoad("No video is on offer");
  });
}

void StandInAds::Show() {
  if (!loaded || IsPlaying()) return;
  loaded = false;
  secondsLeft = kVideoSeconds;
  onShow();
  Raise(onOpening);
  Raise(onStarted);
}

void StandInAds::Advance(float realSeconds) {
  if (!IsPlaying()) return;
  secondsLeft -= realSeconds;
  if (IsPlaying()) return;
  Raise(onRewarded);
  Raise(onClosed);
}

void StandInAds::CloseEarly() {
  if (!IsPlaying()) return;
  secondsLeft = 0;
  // Without onRewarded, as only the full wait earns the reward.
  Raise(onClosed);
}

void StandInAds::Raise(const std::function<void()>& event) {
  if (event) later.Post(event);
}

}  // namespace zephrane
