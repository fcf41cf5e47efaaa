// What the rig can see.

#include <algorithm>

#include "core/gui_manager.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_gui.h"
#include "frontend/tutorial_gui.h"
#include "missions/game_over_gui.h"
#include "missions/in_game_gui.h"
#include "missions/one_more_chance_gui.h"
#include "missions/pause_gui.h"
#include "missions/pre_game_gui.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "platform/physics/trigger.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/ui/box.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"
#include "tests/support/rig.h"

namespace zephrane {
namespace {

// The interface counts y upwards from the bottom, the rig counts it downwards from the top. The
// two edges change places as they flip, so that min stays the smaller: on a display 800 high, y
// from 700 to 780 becomes 20 to 100.
Rect FromTopLeft(const Rect& rect) {
  const float height = Display::Size().y;
  return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

}  // namespace

std::vector<std::string> Rig::Screens() const {
  const GUIManager* gui = GUIManager::instance.Get();
  // Without a GUIManager there is no screen to ask, and the list is empty.
  if (!gui) return {};
  // The pairs hold references, so no Object is copied. tournamentPregame is itself an Object; the
  // others are reached through their Owner.
  const std::pair<const char*, const Object&> screens[] = {
      {"tutorialGUI", gui->tutorialGUI->Owner()},
      {"pauseGUI", gui->pauseGUI->Owner()},
      {"shopGUI", gui->shopGUI->Owner()},
      {"gameOverGUI", gui->gameOverGUI->Owner()},
      {"mainMenuGUI", gui->mainMenuGUI->Owner()},
      {"oneMoreChanceGUI", gui->oneMoreChanceGUI->Owner()},
      {"inGameGUIC", gui->inGameGUIC->Owner()},
      {"inGameGUI", gui->inGameGUI->Owner()},
      {"preGameGUI", gui->preGameGUI->Owner()},
      {"preGameGUIO", gui->preGameGUIO->Owner()},
      {"multiPregame", gui->multiPregame->Owner()},
      {"multiGameOver", gui->multiGameOver->Owner()},
      {"tournamentPregame", *gui->tournamentPregame}};
  std::vector<std::string> shown;
  for (const auto& [name, object] : screens) {
    if (object.IsActive()) shown.emplace_back(name);
  }
  return shown;
}

std::vector<Rig::Control> Rig::Controls() const {
  std::vector<Control> controls;
  for (const auto& control : Interface::ReachableControls())
    controls.push_back({control.name, FromTopLeft(control.rect)});
  return controls;
}

// Of two with one name, the upper.
std::optional<Rig::Control> Rig::FindControl(std::string_view name) const {
  const auto controls = Controls();
  // The search runs from the back, so of several matches the last in the list wins.
  const auto found =
      std::find_if(controls.rbegin(), controls.rend(), [&](const Control& c) { return c.name == name; });
  return found == controls.rend() ? std::nullopt : std::optional(*found);
}

std::vector<Rig::Text> Rig::Texts() const {
  std::vector<Text> texts;
  for (const auto& shown : Interface::ShownBoxes()) {
    const Label* label = shown.box->Owner().Find<Label>();
    // The two opacities multiply: a label at 0.1 in a group at 0.05 comes to 0.005 and counts as
    // unseen.
    if (!label || !label->IsActive() || shown.alpha * label->color.a < 0.01f) continue;
    // A box that lies wholly outside its clip, such as a row scrolled out of a list, shows
    // nothing.
    if (shown.box->ScreenRect().Within(shown.clip).IsEmpty()) continue;
    std::string text = label->ShownText();
    if (text.find_first_not_of(" \n") == std::string::npos) continue;
    // The rectangle is that of the ink, not of the box, which may be larger.
    texts.push_back({std::move(text), FromTopLeft(label->InkRect()), label->Fits()});
  }
  return texts;
}

std::vector<Object*> Rig::Sky() const {
  std::vector<Object*> objects;
  for (const Object* root : Scene::Roots()) {
    // A root with a Box belongs to the interface, so its whole tree is passed over.
    if (root->Find<Box>()) continue;
    for (const Trigger* trigger : root->FindAllBelow<Trigger>()) {
      // One entry is made for each active trigger.
      if (trigger->IsActive()) objects.push_back(&trigger->Owner());
    }
  }
  return objects;
}

}  // namespace zephrane
