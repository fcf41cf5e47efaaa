/*
 * Looks the current mode up in a small table of text keys and writes its name and explanation into
 * two labels.
 */
#include "missions/mode_briefing.h"

#include "core/localization_manager.h"
#include "flight/run_status.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

struct Briefing {
  GameMode mode;
  std::string_view nameKey, infoKey;
};

constexpr Briefing kBriefings[] = {
    {GameMode::single, "modeSingle", "singleInfo"},
    {GameMode::survival, "modeSurvival", "survivalInfo"},
    {GameMode::timeattack, "modeTimeAttack", "timeAttackInfo"},
};

}  // namespace

void ModeBriefing::OnEnable() {
  for (const Briefing& briefing : kBriefings) {
    // A mode without an entry, such as career, matches nothing and leaves both labels as they
    // were.
    if (briefing.mode != RunStatus::Mode()) continue;
    nameText->text = LocalizationManager::Text(briefing.nameKey);
    infoText->text = LocalizationManager::Text(briefing.infoKey);
  }
}

}  // namespace zephrane
