/*
 * Adds the managers for ads, leaderboards, sharing, rating and links, and fills in their ids,
 * texts and addresses from the service settings and the localized texts.
 */
#include "core/localization_manager.h"
#include "frontend/ads_manager.h"
#include "frontend/external_links.h"
#include "frontend/leaderboard.h"
#include "frontend/rate_manager.h"
#include "frontend/share_manager.h"
#include "platform/services/service_settings.h"
#include "scenes/builders.h"

namespace zephrane {

void BuildServices(Stage& stage) {
  const ServiceSettings& settings = ServiceSettings::Current();

  stage.managers.Add<AdsManager>().rewardAudio = Sound("reward");

  auto& leaderboard = Scene::AddObject("Leaderboard").Add<Leaderboard>();
  // The leaderboard card compares ids with this same setting to choose its caption.
  leaderboard.googlePlayLeaderboardID = settings.careerLeaderboard;
  leaderboard.googlePlayLeaderboardIDMulti = settings.multiplayerLeaderboard;

  auto& share = stage.managers.Add<ShareManager>();
  // Both texts are looked up here, once, in the language that is set while the stage is built.
  share.shareMessageMainMenu = LocalizationManager::Text("shareMainMenu");
  share.shareMessageGameOver = LocalizationManager::Text("shareGameOver");

  stage.managers.Add<RateManager>().androidAppStoreUrl = settings.storePage;

  auto& links = stage.managers.Add<ExternalLinks>();
  links.tosUrl = settings.termsOfService;
  links.ppUrl = settings.privacyPolicy;
}

}  // namespace zephrane
