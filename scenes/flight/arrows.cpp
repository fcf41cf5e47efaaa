#include "core/gui_manager.h"
#include "flight/follow_icons.h"
#include "missions/game_over_gui.h"
#include "missions/in_game_gui.h"
#include "scenes/builders.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

// The level-up prompt is part of the run screen, which lies under the arrows, so they make way for it.
// The green one, which outlasts a run, would also stray onto the game-over screen.
struct PromptClearance : Component {
  Object* arrows = nullptr;

  void OnLateFrame() override {
    const GUIManager& screens = *GUIManager::instance;
    arrows->SetShown(!screens.inGameGUIC->levelUpOrContinueGo->IsActive() &&
                     !screens.gameOverGUI->IsActive());
  }
};

Object* AddArrow(Object& layer, const std::string& picture, float size = 34) {
  Object& arrow = Theme::Icon(layer, "arrows/" + picture, Around(Anchor::bottomLeft, {}, Vec2(size))).Owner();
  arrow.Hide();
  return &arrow;
}

}  // namespace

// The arrows belong to the interface, above the run's pills and buttons, so that none is ever lost under
// them.
void BuildArrows(Stage& stage) {
  Object& layer = AddBox(stage.canvas, "Arrows", Fill());
  stage.canvas.Add<PromptClearance>().arrows = &layer;
  auto& icons = layer.Add<FollowIcons>();
  icons.bonusIcon = AddArrow(layer, "blue");
  icons.lifeIcon = AddArrow(layer, "green");
  icons.pointIcon = AddArrow(layer, "yellow");
  for (Object*& arrow : icons.enemyPlaneIcon) arrow = AddArrow(layer, "red");
  icons.opponentIcon = AddArrow(layer, "opponent", 42);

  icons.distCanvas = &Theme::Panel(layer, Around(Anchor::bottomLeft, {}, {38, 24}), Theme::kInk, 12).Owner();
  icons.distance = &Theme::Text(*icons.distCanvas, "", Fill(2), Theme::kSkyText.OfSize(15).OneLine());
  icons.distCanvas->Hide();
}

}  // namespace zephrane
