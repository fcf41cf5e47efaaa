/*
 * Fills a new MissionManager among the stage's managers with the levels read from levels.json.
 */
#include "missions/mission_manager.h"
#include "missions/objective.h"
#include "platform/data/data_files.h"
#include "scenes/builders.h"

namespace zephrane {

void BuildMissionManager(Stage& stage) {
  LoadLevels(DataFiles::Load("levels.json"), stage.managers.Add<MissionManager>());
}

}  // namespace zephrane
