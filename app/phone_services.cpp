#include "app/phone_services.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_games.h"
#include "platform/desktop/stand_in_notifications.h"
#include "platform/desktop/stand_in_push.h"
#include "platform/desktop/stand_in_share_sheet.h"
#include "platform/runtime.h"
#include "platform/scene/clock.h"
#include "platform/services/service_settings.h"
#include "platform/store/store.h"
#include "scenes/services/service_cards.h"

namespace zephrane {
namespace {

// Never in the middle of a run, where the box would cost the player their plane.
void TellOfStoreTrouble() {
  // Returns before TakeTrouble(), so trouble that arises during a run is still there to be told at
  // a later poll.
  if (GameManager::instance && GameManager::instance->gameState == GameState::game) return;
  const auto trouble = Store::Current().TakeTrouble();
  if (!trouble) return;
  const char* message = *trouble == Store::Trouble::startedAfresh ? "storeStartedAfresh" : "storeCannotWrite";
  MessageBox::Current().Show(LocalizationManager::Text("storeTitle"), LocalizationManager::Text(message));
}

}  // namespace

struct PhoneServices::StandIns {
  explicit StandIns(Options options) : ads(later, options.videos) {
    ads.onShow = [this] { cards.ShowVideo(ads); };
    games.onShow = [this](const auto& leaderboards) { cards.ShowLeaderboards(leaderboards); };
    shareSheet.onShared = [this](const auto& pictureFile) { cards.ShowShared(pictureFile); };
  }

  void Poll() {
    cards.TakeBackKey();
    ads.Advance(Clock::RealDelta());
    later.Deliver();
    push.Poll();
    TellOfStoreTrouble();
  }

  // Declared before ads and games because both receive it while they are being built; members are
  // built in this order and destroyed in the reverse.
  Later later;
  ServiceCards cards;
  StandInAds ads;
  // The leaderboard settings are read as StandIns is built, which in an Assembly comes before the
  // server is chosen.
  StandInGames games{
      later,
      {ServiceSettings::Current().careerLeaderboard, ServiceSettings::Current().multiplayerLeaderboard}};
  StandInPush push;
  StandInNotifications notifications;
  StandInShareSheet shareSheet;
};

PhoneServices::PhoneServices(Runtime& runtime, Options options)
    : standIns(std::make_unique<StandIns>(options)) {
  runtime.AddEventSource([this] { standIns->Poll(); });
}

PhoneServices::~PhoneServices() = default;

}  // namespace zephrane
