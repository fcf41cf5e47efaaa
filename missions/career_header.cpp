/*
 * Copies the level caption and coin balance into their labels on every frame, so a change of
 * either needs no announcement.
 */
#include "missions/career_header.h"

#include "core/score_handler.h"
#include "missions/mission_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {

void CareerHeader::OnFrame() {
  levelbg->SetShown(MissionManager::IsCareerList());
  currentLevel->text = MissionManager::LevelCaption();
  specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

}  // namespace zephrane
