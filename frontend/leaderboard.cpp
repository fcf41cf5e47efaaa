/*
 * Keeps one leaderboard object across scenes and passes sign-ins, scores and screens on to
 * GamesService. The answer to a sign-in arrives in RecordSignIn, which saves the outcome and, on
 * success, the service's name and id. OnStart signs in by itself only if the saved flag says that
 * the last attempt succeeded.
 */
#include "frontend/leaderboard.h"

#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "frontend/identity.h"
#include "platform/scene/object.h"
#include "platform/services/games_service.h"

namespace zephrane {
namespace {

constexpr float kSignInDelay = 1;

void RecordSignIn(bool success) {
  SaveState& saved = SaveManager::Instance->state;
  // This flag decides whether the next start signs in unasked, so one failure ends that until a
  // later sign-in succeeds.
  saved.googleSignIn = success;
  if (success) {
    saved.globalPlayerName = GamesService::Current().UserName();
    saved.globalPlayerID = GamesService::Current().UserId();
  }
  SaveManager::Instance->UpdateState();
  // A failure does not erase an earlier identity: the fallback fills the fields only when name and
  // id are both empty.
  if (!success) EnsureFallbackIdentity();
}

}  // namespace

void Leaderboard::OnCreate() {
  // A copy created while another is alive destroys itself and returns before touching the handle,
  // so the first one stays in charge.
  if (instance) return Owner().Destroy();
  Owner().KeepAcrossScenes();
  instance = this;
}

void Leaderboard::OnStart() {
  After(kSignInDelay, [this] {
    initialize();
    if (SaveManager::Instance->state.googleSignIn) signIn();
  });
}

// Activation has to come before signing in, so both callers of signIn run this first.
void Leaderboard::initialize() {
  GamesService::Current().Activate();
  leaderboardIdToUse = googlePlayLeaderboardID;
}

void Leaderboard::signIn() { GamesService::Current().SignIn(RecordSignIn); }

void Leaderboard::reportScore(std::int64_t score) {
  const GameMode mode = ModeSelector::instance->gameMode;
  if (mode == GameMode::career) leaderboardIdToUse = googlePlayLeaderboardID;
  if (mode == GameMode::multiplayer) leaderboardIdToUse = googlePlayLeaderboardIDMulti;
  GamesService::Current().ReportScore(score, leaderboardIdToUse, [](bool) {});
}

void Leaderboard::showLeaderboard() {
  initialize();
  signIn();
  GamesService& service = GamesService::Current();
  switch (ModeSelector::instance->gameMode) {
    case GameMode::career: service.ShowLeaderboard(googlePlayLeaderboardID); break;
    case GameMode::multiplayer: service.ShowLeaderboard(googlePlayLeaderboardIDMulti); break;
    case GameMode::tournament: service.ShowAllLeaderboards(); break;
    default: break;
  }
}

}  // namespace zephrane
