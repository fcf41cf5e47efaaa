#include "online/award_collector.h"

#include "core/save_manager.h"
#include "core/score_handler.h"
#include "online/game_server_client.h"

namespace zephrane {

Routine AwardCollector::Credit(WebRequest claim, int winnings) {
  co_await claim;
  if (!GameServerClient::WasAccepted(claim)) co_return;
  ScoreHandler::instance->increaseSpecialPoints(winnings);
  ++SaveManager::Instance->state.tournamentEntries;
  SaveManager::Instance->UpdateState();
}

}  // namespace zephrane
