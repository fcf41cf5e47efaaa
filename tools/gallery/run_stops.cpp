// The stops on the way through a run, from its briefing to its end.

#include "core/gui_manager.h"
#include "core/score_handler.h"
#include "core/timer.h"
#include "flight/kill_points.h"
#include "missions/mission_manager.h"
#include "missions/pre_game_gui.h"
#include "platform/base/format.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "tools/gallery/tour.h"

namespace zephrane {
namespace {

// The level that follows a win at level 50, as the end of VisitGameOver shows.
constexpr int kFreePlay = 51;
constexpr std::pair<GameMode, const char*> kDuels[] = {
    {GameMode::single, "single"}, {GameMode::survival, "survival"}, {GameMode::timeattack, "time-attack"}};

// Sets the counters of the current run high enough for its goals, so it comes after StartRun. The
// game only notices while it runs, which is why the callers fly on for 2.5 seconds before they
// look for the level-up.
void MeetEveryObjective() {
  MissionManager& missions = *MissionManager::instance;
  missions.coinPointsCollected = missions.enemyPlanesDestroyed = missions.powersCollected = 99;
  missions.enemyPlanesDestroyByFlares = missions.enemyPlanesDestroyByAmmo = 99;
  Timer::instance->timer = 300;
}

}  // namespace

void Tour::VisitBriefings() {
  for (const int level : {1, 33, 50, kFreePlay}) {
    Begin(Veteran(level)).Tap("play");
    Stop(Format("briefing-level{}", level), "preGameGUI");
  }
  const PreGameGUI& briefing = *GUIManager::instance->preGameGUI;
  for (const std::string& tip : *briefing.tips) {
    // Puts each tip into the briefing left open by the loop above. Inspect alone searches for
    // flaws without a picture or a new stop number.
    briefing.tipText->text = tip;
    Inspect("tip");
  }
  for (const auto& [mode, name] : kDuels) {
    game->Tap("home");
    game->ChooseMode(mode);
    game->Tap("play");
    Stop(Format("briefing-{}", name), "preGameGUIO");
  }
}

void Tour::VisitRuns() {
  Begin({{"PlayerLevel", 2}}).StartRun();
  FlyUnharmed(4);
  Stop("run-level2", "joystick");
  game->Tap("pause");
  Stop("pause-level2", "resume");

  // Between them these levels have every kind of objective.
  for (const int level : {33, 40, 47}) {
    Begin(Veteran(level)).StartRun();
    FlyUnharmed(12);
    // Done right before the stop, so that the banner is still up once Stop has waited its half
    // second.
    MissionManager::instance->powersCollected = 6;
    AwardKillPoints(20);
    Stop(Format("run-level{}-banner", level), "fire");
  }
  // Goes on with level 47, the last of the loop, whose run is still under way.
  game->Tap("pause");
  Stop("pause-level47", "resume");
  game->Tap("resume");
  MeetEveryObjective();
  FlyUnharmed(2.5f);
  Stop("level-up", "levelUp");

  Begin(Veteran(kFreePlay)).StartRun();
  // Holds "fire" down through the whole flight, so that the gun runs empty and has to reload. The
  // finger is lifted only after the picture.
  game->Down(0, game->FindControl("fire").value().rect.Center());
  FlyUnharmed(25);
  Stop("run-free-play-reloading", "inGameGUIC");
  game->Up(0);
  game->Tap("pause");
  Stop("pause-free-play", "resume");

  for (const auto& [mode, name] : kDuels) {
    game->Tap("home");
    // The switched steering lasts into the time-attack pass, so both are marked by "left" and only
    // the first duel by "joystick". This depends on the order of kDuels.
    if (mode == GameMode::survival) Tap({"settings", "steering", "side", "close"});
    game->StartRun(mode);
    FlyUnharmed(3);
    Stop(Format("run-{}", name), mode == GameMode::single ? "joystick" : "left");
    // Leaves the run paused, which is where the next pass taps "home"; the last pause is pictured
    // below.
    game->Tap("pause");
  }
  Stop("pause-duel", "resume");
}

void Tour::VisitAbilities() {
  // The number is how often "nextSpecial" is tapped, so page 3 pictures run-special4. Pages 1 and
  // 3 are flown with the steering switched, the others without.
  for (const auto& [page, control] :
       {std::pair{0, "ability"}, {1, "flare"}, {3, "ability"}, {4, "ability"}}) {
    Begin({{"PlayerLevel", 20}});
    if (page % 2 == 1) Tap({"settings", "steering", "side", "close"});
    Tap({"shop", "specialTab"});
    for (int turn = 0; turn < page; ++turn) game->Tap("nextSpecial");
    Tap({"play", "play"});
    FlyUnharmed(8);
    game->Tap(control);
    Stop(Format("run-special{}", page + 1), "inGameGUIC");
  }
}

void Tour::VisitContinues() {
  Begin(Veteran(20)).StartRun();
  // Three deaths in one run, each bought off with coins, of which the veteran has plenty.
  for (int death = 1; death <= 3; ++death) {
    game->CrashAt(20);
    Stop(Format("continue{}", death), "coins");
    game->Tap("coins");
  }

  Begin({{"PlayerLevel", 6}}).StartRun(GameMode::survival);
  game->CrashAt(20);
  WatchVideo();
  Stop("continue-thanks", "continue");

  Begin({{"PlayerLevel", 6}}, {.videos = false}).StartRun();
  // Lowered only after the start, so that the offer comes up but cannot be paid, and tapping
  // "coins" ends at a card to close.
  Store::SetInt("SPECIALPOINTS", 7);
  game->CrashAt(20);
  Stop("continue-no-video", "coins");
  game->Tap("coins");
  Stop("continue-no-coins", "close");
}

void Tour::VisitGameOver() {
  Begin(Veteran(40)).StartRun();
  MissionManager::instance->powersCollected = 4;
  // Raised before the crash so that the final screen has a long figure to lay out.
  ScoreHandler::instance->increaseScore(123'456);
  game->CrashAt(12);
  Stop("game-over-lost", "retry");
  WatchVideo();
  Stop("game-over-after-video", "retry");

  // The next levels bring the gun, the flares, a stage of the power-ups, nothing, and free play.
  for (const int level : {3, 7, 10, 27, 40, 50}) {
    Begin({{"PlayerLevel", level}}).StartRun();
    MeetEveryObjective();
    FlyUnharmed(2.5f);
    game->Tap("levelUp");
    // A won level is marked by "play", a lost one by "retry".
    Stop(Format("game-over-won-level{}", level), "play");
  }
  // Carries on with the game of the last pass, which has just won level 50 and so goes into free
  // play.
  Tap({"play", "play"});
  game->CrashAt(12);
  Stop("game-over-free-play", "retry");

  game->Tap("home");
  game->StartRun(GameMode::timeattack);
  game->CrashAt(12);
  Stop("game-over-duel", "retry");
}

}  // namespace zephrane
