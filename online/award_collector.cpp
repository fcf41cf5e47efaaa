/*
 * Holds claims until the server answers and credits the accepted ones, checking each frame and
 * once more in Finish.
 */
#include "online/award_collector.h"

#include "core/saturate.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "online/game_server_client.h"
#include "platform/web/web.h"

namespace zephrane {
namespace {

constexpr std::chrono::seconds kClosingPatience{5};

void Credit(int winnings) {
  ScoreHandler::instance->increaseSpecialPoints(winnings);
  int& awardsClaimed = SaveManager::Instance->state.tournamentEntries;
  awardsClaimed = SaturatedSum(awardsClaimed, 1);
  SaveManager::Instance->UpdateState();
}

}  // namespace

void AwardCollector::Finish() {
  // The limit applies to each claim in turn, so three silent ones can take 15 seconds.
  for (const Claim& claim : claims) Web::WaitFor(claim.request, kClosingPatience);
  CreditAnsweredClaims();
}

void AwardCollector::CreditAnsweredClaims() {
  for (const Claim& claim : claims) {
    if (GameServerClient::WasAccepted(claim.request)) Credit(claim.winnings);
  }
  // Refused claims go too. Dropping each finished one keeps the next frame from crediting it
  // again.
  std::erase_if(claims, [](const Claim& claim) { return claim.request.IsDone(); });
}

}  // namespace zephrane
