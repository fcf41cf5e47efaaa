/*
 * Connects the events of rewarded videos to the game's rewards. A screen calls ShowRewardVideo, or
 * GameOver2xVideo with its bonus; the rewarded event only marks the video as earned, and the
 * closed event pays, clears the request and asks for the next video. What to pay is read from
 * flags on the count-down and the game-over screen and from an id in the saved state, so these
 * objects must be in place before OnStart.
 */
#include "frontend/ads_manager.h"

#include "core/localization_manager.h"
#include "core/saturate.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/pulsate_game_obj.h"
#include "frontend/trial_plane.h"
#include "missions/count_down.h"
#include "missions/game_over_gui.h"
#include "missions/one_more_chance_gui.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/services/ad_network.h"
#include "platform/services/message_box.h"
#include "platform/services/service_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr int kFreeCoins = 15;

std::string CoinsAwardedText(int coins) {
  using Texts = LocalizationManager;
  const std::string number = std::to_string(coins);
  // The Chinese wording has text on both sides of the number, the others only after it.
  if (!Texts::IsChinese()) return number + Texts::GameOverGetFreeCoinsAwardedTextString;
  return Texts::GameOverGetFreeCoinsAwardedTextString1Ch + number +
         Texts::GameOverGetFreeCoinsAwardedTextString2Ch;
}

// A handler for an event that may arrive after the manager is gone.
template <class... Args>
auto HandledBy(Handle<AdsManager> manager, void (AdsManager::*handler)(Args...)) {
  // The lambda keeps a copy of the handle and tests it when the event arrives, not when it is
  // connected.
  return [=](Args... args) {
    if (manager) (*manager.*handler)(args...);
  };
}

}  // namespace

void AdsManager::OnStart() {
  EndRequest();  // the game may have been closed in the middle of a video

  AdNetwork::Current().Initialize([] {});
  rewardBasedVideo = &AdNetwork::Current().Video();
  rewardBasedVideo->onLoaded = HandledBy(this, &AdsManager::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->onFailedToLoad = HandledBy(this, &AdsManager::HandleRewardBasedVideoFailedToLoad);
  rewardBasedVideo->onOpening = HandledBy(this, &AdsManager::HandleRewardBasedVideoOpened);
  rewardBasedVideo->onStarted = HandledBy(this, &AdsManager::HandleRewardBasedVideoStarted);
  rewardBasedVideo->onRewarded = HandledBy(this, &AdsManager::HandleRewardBasedVideoRewarded);
  rewardBasedVideo->onClosed = HandledBy(this, &AdsManager::HandleRewardBasedVideoClosed);
  rewardBasedVideo->onLeftApplication = HandledBy(this, &AdsManager::HandleRewardBasedVideoLeftApplication);
  // Asked for only after the handlers are connected, so that no event of this load can be missed.
  RequestRewardedVideo();
}

void AdsManager::RequestRewardedVideo() { rewardBasedVideo->Load(ServiceSettings::Current().rewardedAdUnit); }

bool AdsManager::isVideoReady() const { return rewardBasedVideo->IsLoaded(); }

void AdsManager::ShowRewardVideo() {
  rewardAdComplete = false;
  if (isVideoReady()) return rewardBasedVideo->Show();

  // True at the start and again after a failed load. In between, further attempts only show the
  // message and do not start a load each.
  if (shouldVideoRequest) {
    RequestRewardedVideo();
    shouldVideoRequest = false;
  }
  // The screen set its flag before it asked, and no closed event will come to clear it.
  EndRequest();
  MessageBox::Current().Show("Oops",
                             "Please wait for the video to load, or no videos currently available in the "
                             "inventory. Please try again later.");
}

void AdsManager::GameOver2xVideo(int bonusCoins) {
  // Only stored here. It is paid if pressed2xVideo is still set when the earned video closes.
  gameoverBonusCoins2x = bonusCoins;
  ShowRewardVideo();
}

void AdsManager::HandleRewardBasedVideoLoaded() { Log::Debug("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::Debug("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  shouldVideoRequest = true;
}

void AdsManager::HandleRewardBasedVideoOpened() { Log::Debug("HandleRewardBasedVideoOpened event received"); }

void AdsManager::HandleRewardBasedVideoStarted() {
  Log::Debug("HandleRewardBasedVideoStarted event received");
}

void AdsManager::HandleRewardBasedVideoRewarded() {
  rewardAdComplete = true;
  RequestRewardedVideo();
}

void AdsManager::HandleRewardBasedVideoClosed() {
  Log::Debug("HandleRewardBasedVideoClosed event received");
  // Must run before EndRequest, which clears the flags that choose the reward.
  if (rewardAdComplete) PayReward();
  EndRequest();
  RequestRewardedVideo();
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
  Log::Debug("HandleRewardBasedVideoLeftApplication event received");
  RequestRewardedVideo();
}

void AdsManager::PayReward() {
  // One reward is paid from this chain: a continued run goes before the doubled bonus, and the
  // coins are the fallback.
  if (countd->pressedWatchingVideo) {
    oneMoreChance->WatchVideoCompleted();
  } else if (gameovergui->pressed2xVideo) {
    DoubleGameOverBonus();
  } else {
    ScoreHandler::instance->increaseSpecialPoints(kFreeCoins);
  }
  // This request is marked in the saved state and not by a screen's flag, so it has a test of its
  // own.
  if (SaveManager::Instance->state.rewardAdId == TrialPlane::kVideoRequest) {
    TrialPlane::instance->OnAdCompleted();
  }
}

// The screen has paid the bonus once already.
void AdsManager::DoubleGameOverBonus() {
  // With a bonus of 40, this adds the second 40, and the label then shows the total of 80.
  ScoreHandler::instance->increaseSpecialPoints(gameoverBonusCoins2x);
  gameovergui->freeCoinsText->text =
      CoinsAwardedText(SaturatedSum(gameoverBonusCoins2x, gameoverBonusCoins2x));
  // Stops the button from asking to double the same bonus again.
  gameovergui->GetCoinButton->SetInteractable(false);
  gameovergui->GetCoinButton->Owner().FindBelow<PulsateGameObj>()->SetEnabled(false);
  rewardAudio.Play();
}

// A flag left behind would make a later video pay the wrong reward.
void AdsManager::EndRequest() {
  rewardAdComplete = false;
  countd->pressedWatchingVideo = false;
  gameovergui->pressed2xVideo = false;
  SaveManager::Instance->state.rewardAdId = 0;
  // Comes after the id is reset, so that the state is updated with 0 in it.
  SaveManager::Instance->UpdateState();
}

}  // namespace zephrane
