// The stops before any run: the menu and all that opens from it.

#include "core/localization_manager.h"
#include "frontend/leaderboard.h"
#include "platform/base/format.h"
#include "platform/services/message_box.h"
#include "tools/gallery/tour.h"

namespace zephrane {

// No game is open yet, so this drives a Rig of its own and calls Record directly; Stop would look
// for its mark in the game.
void Tour::VisitSplash() {
  Rig rig(device);
  rig.Wait(0.5f);
  Record(rig, "splash");
}

void Tour::VisitMenu() {
  Begin();
  Stop("menu-first-start", "mainMenuGUI");
  game->Wait(8);
  // The first page was pictured above, so five taps lead through pages 2 to 6.
  for (int page = 2; page <= 6; ++page) {
    game->Tap("nextMode");
    Stop(Format("menu-page{}", page), "previousMode");
  }
  game->Tap("settings");
  Stop("options", "vibration");
  Tap({"sound", "vibration", "steering", "overlay", "side"});
  Stop("options-switched", "vibration");

  Begin(Veteran(50));
  // The banner is picked by chance each time the menu opens.
  for (const char* banner : {"tournamentBanner", "multiplayerBanner"}) {
    // Goes through the shop at least once and at most 30 times, until the banner can be tapped. If
    // chance never brings it, the Stop below throws.
    for (int tries = 0; tries == 0 || (tries < 30 && !game->CanTap(banner)); ++tries) {
      Tap({"shop", "back"});
      game->Wait(8);
    }
    Stop(Format("menu-{}", banner), banner);
  }
}

void Tour::VisitTutorial() {
  Begin().Tap("tutorial");
  for (int page = 1; page <= 7; ++page) {
    // The seventh page is marked by "continue" instead of "next", which is also why the tap that
    // follows is a TryTap.
    Stop(Format("tutorial-page{}", page), page < 7 ? "next" : "continue");
    game->TryTap("next");
  }
  for (const int level : {1, 3, 4, 5, 8}) {
    Begin({{"PlayerLevel", level}});
    Tap({"play", "play"});
    Stop(Format("lesson-level{}", level), "tutorialGUI");
  }
}

void Tour::VisitTrial() {
  Begin().Wait(1);
  game->Tap("trial");
  Stop("trial-offer", "video");
  WatchVideo();
  Stop("trial-running", "play");
  game->Tap("close");
  Stop("menu-during-trial", "trial");
  game->Tap("trial");
  // Moves the clock on by ten minutes without playing them, which uses up the trial.
  game->SkipTime(600);
  Stop("trial-spent", "close");
}

void Tour::VisitShop() {
  Begin().Tap("shop");
  Stop("shop-locked", "shopGUI");
  game->Tap("specialTab");
  for (int page = 1; page <= 5; ++page) {
    Stop(Format("shop-special{}", page), "planesTab");
    game->TryTap("nextSpecial");
  }

  Begin({{"PlayerLevel", 12}}).Tap("shop");
  Tap({"nextPlane", "buyShield", "buyShield"});
  Stop("shop-buyable", "buyAmmo");
  game->Tap("buyAmmo");
  Stop("shop-no-coins", "close");

  Begin(Veteran(50)).Tap("shop");
  // Four rounds leave one stage to buy, which is pictured before the fifth round completes the
  // shop.
  for (int stage = 1; stage <= 4; ++stage) Tap({"buyShield", "buyBooster", "buyAmmo"});
  while (game->TryTap("nextPlane")) game->Wait(0.5f);
  Stop("shop-last-stage", "buyShield");
  Tap({"buyShield", "buyBooster", "buyAmmo"});
  for (int flare = 0; flare < 5; ++flare) game->TryTap("buyFlares");
  Stop("shop-complete", "shopGUI");
}

void Tour::VisitServiceCards() {
  Begin().Tap("freeCoins");
  Stop("card-video", "close");
  Tap({"close", "share"});
  Stop("card-share", "close");
  Tap({"close", "leaderboard"});
  Stop("card-leaderboard-empty", "close");
  game->Tap("close");

  for (const GameMode mode : {GameMode::career, GameMode::multiplayer}) {
    game->ChooseMode(mode);
    // Reports 7, 63, 567 and so on up to 3'720'087: seven scores for each mode, from one digit to
    // seven, so the columns are tried at every width between.
    for (int score = 7; score < 10'000'000; score *= 9) Leaderboard::instance->reportScore(score);
  }
  game->ChooseMode(GameMode::tournament);
  game->Tap("leaderboard");
  Stop("card-leaderboards", "close");
  game->Tap("close");

  for (const char* trouble : {"storeStartedAfresh", "storeCannotWrite"}) {
    // The trouble itself is not brought about; its card is shown directly with the texts the game
    // has for it.
    MessageBox::Current().Show(LocalizationManager::Text("storeTitle"), LocalizationManager::Text(trouble));
    Stop(Format("card-{}", trouble), "close");
    game->Tap("close");
  }

  Begin({}, {.videos = false}).Tap("freeCoins");
  Stop("menu-no-video", "close");
  Tap({"close", "shop", "video"});
  Stop("card-no-video", "close");
}

}  // namespace zephrane
