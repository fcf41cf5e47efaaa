/*
 * Keeps the chosen mode and the tags on the carousel in step with it, filling the tags shortly
 * after the start, once the texts are there.
 */
#include "core/mode_selector.h"

#include "core/localization_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {

void ModeSelector::OnStart() {
  After(LocalizationManager::kReadDelay, [this] {
    CheckPlayerLevel();
    tournamentTagText->text = LocalizationManager::tournamentTagString;
  });
}

// The page number is cast unchecked, so it must be from 0 to 5, in the order of GameMode.
void ModeSelector::SelectMode(int i) {
  gameMode = static_cast<GameMode>(i);
  levelGo->SetShown(gameMode == GameMode::career);
  CheckPlayerLevel();
}

void ModeSelector::CheckPlayerLevel() {
  careerModeTagText->text = LocalizationManager::MainMenuCareerTagString;
}

}  // namespace zephrane
