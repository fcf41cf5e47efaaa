/*
 * Draws one number for both fields, for example PLAYER4821 and USERID4821, and saves them. If
 * either field is already filled, both stay as they are.
 */
#include "frontend/identity.h"

#include "core/save_manager.h"
#include "platform/base/chance.h"

namespace zephrane {

void EnsureFallbackIdentity() {
  SaveState& saved = SaveManager::Instance->state;
  if (!saved.globalPlayerID.empty() || !saved.globalPlayerName.empty()) return;

  const std::string number = std::to_string(Chance::Rules().Int(0, 100000));
  saved.globalPlayerName = "PLAYER" + number;
  saved.globalPlayerID = "USERID" + number;
  SaveManager::Instance->UpdateState();
}

}  // namespace zephrane
