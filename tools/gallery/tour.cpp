/*
 * Leads a game from stop to stop, and searches and pictures each. Walk runs the visits in a fixed
 * order; apart from the splash they open their games with Begin and call Stop, which goes on to
 * Record and Inspect. The flaw count and the picture numbers run through the whole walk. A missing
 * mark or a picture that cannot be written throws, which ends the walk.
 */
#include "tools/gallery/tour.h"

#include <iostream>

#include "flight/plane.h"
#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "tools/gallery/flaws.h"

namespace zephrane {

Tour::Tour(Rig::Options device, std::filesystem::path pictures)
    : device(std::move(device)), pictures(std::move(pictures)) {}

void Tour::Walk() {
  if (!pictures.empty()) std::filesystem::create_directories(pictures);
  for (const auto visit :
       {&Tour::VisitSplash, &Tour::VisitMenu, &Tour::VisitTutorial, &Tour::VisitTrial, &Tour::VisitShop,
        &Tour::VisitServiceCards, &Tour::VisitBriefings, &Tour::VisitRuns, &Tour::VisitAbilities,
        &Tour::VisitContinues, &Tour::VisitGameOver, &Tour::VisitLobby, &Tour::VisitMatch,
        &Tour::VisitRankings, &Tour::VisitAward, &Tour::VisitOffline}) {
    (this->*visit)();
    game.reset();
  }
}

Game& Tour::Begin(const Game::Saved& saved, Rig::Options options) {
  // These three replace whatever the caller passed, so only other options, such as the server or
  // the videos, are worth setting.
  options.locale = device.locale;
  options.width = device.width;
  options.height = device.height;
  return game.emplace(saved, std::move(options));
}

void Tour::Tap(std::initializer_list<std::string_view> controls) {
  for (const std::string_view control : controls) game->Tap(control);
}

void Tour::FlyUnharmed(float seconds) {
  // The condition never holds, so the wait lasts its full time; asking it is what keeps renewing
  // the invulnerability.
  game->WaitUntil(
      [] {
        Plane::instance->isInvulnerable = true;
        return false;
      },
      seconds);
}

void Tour::WatchVideo() {
  game->Tap("video");
  game->Wait(6);
}

void Tour::Stop(const std::string& name, std::string_view mark) {
  game->Wait(0.5f);  // for whatever slides or pops in
  if (!game->CanTap(mark) && !game->Shows(mark)) throw Failure(Format("{} shows no {}", name, mark));
  Record(*game, name);
}

void Tour::Record(Rig& rig, const std::string& name) {
  // A text is drawn at its sharpest once it has kept its size for a frame.
  rig.Frame(!pictures.empty());
  Inspect(name);
  // Counts on even when nothing is drawn. The splash comes first and becomes 001-splash.png.
  const auto file = pictures / Format("{:03}-{}.png", ++stops, name);
  if (!pictures.empty() && !rig.Shot(file)) throw Failure("cannot write " + file.string());
}

void Tour::Inspect(const std::string& name) {
  for (const std::string& flaw : FindFlaws()) {
    std::cout << Format("{} {}x{} {}: {}\n", device.locale, device.width, device.height, name, flaw);
    ++flaws;
  }
}

}  // namespace zephrane
