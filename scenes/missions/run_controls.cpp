/*
 * Builds the touch controls of a run and hands them to the objects that will drive them.
 * BuildRunControls makes an ability panel and a fire group for the left and the right side, but a
 * single flare button, which starts on the left. The ability parts are appended to lists in
 * InGameSpecialButtons and the fire groups to lists in Settings, so a call for a second screen
 * keeps the controls of the first. Both objects are fetched from the stage and have to be on it
 * beforehand.
 */
#include "scenes/missions/run_controls.h"

#include "core/settings.h"
#include "missions/in_game_gui.h"
#include "missions/in_game_special_buttons.h"
#include "missions/weapon_controls.h"
#include "scenes/flight/gun_panel.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

enum class Side { left, right };

// The controls of a corner stand above each other, clear of the steering in the middle and of the arrows
// along the foot.
Place InCorner(Side side, float height, float size) {
  constexpr float kFromEdge = 64;
  // The offset is mirrored, 64 inwards from either edge, so both hands get the same layout.
  return side == Side::left ? Around(Anchor::bottomLeft, {kFromEdge, height}, {size, size})
                            : Around(Anchor::bottomRight, {-kFromEdge, height}, {size, size});
}

// The fire panel and the ability panel of a side share this place, so showing both at once would
// stack them.
Place MainPlace(Side side) { return InCorner(side, 100, 88); }
Place FlarePlace(Side side) { return InCorner(side, 198, 60); }

// The options show and hide a side's whole group; the run shows and hides the panel within it.
Object& BuildFireGroup(Object& screen, Side side, std::vector<Object*>& groupsOfSide) {
  // The group fills the screen, so MainPlace still measures from the screen's own corner.
  Object& group = AddBox(screen, "fireGroup", Fill());
  groupsOfSide.push_back(&group);
  Object& panel = BuildGunPanel(group, MainPlace(side));
  panel.Hide();
  return panel;
}

// In a dogfight a button acts as the finger lands, not as it lifts.
Button& AddTrigger(Object& parent, std::string name, const Place& place, std::string icon,
                   std::function<void()> onPress) {
  Button& button =
      Theme::AddButton(parent, std::move(name), place,
                       {.tone = Theme::Tone::glass, .icon = std::move(icon), .round = true}, [] {});
  // The click handler above is empty because the action runs from here. The call with false at the
  // end of a press is ignored, so one press acts once.
  button.onHold = [onPress = std::move(onPress)](bool held) {
    if (held) onPress();
  };
  return button;
}

FlareButton BuildFlareButton(InGameGUI& screen) {
  Button& button = AddTrigger(screen.Owner(), "flare", FlarePlace(Side::left), "",
                              [&screen] { screen.EnablePlaneFlaresScript(); });
  button.face->color = Theme::kCoin;
  Theme::Text(*button.cap, "F", Fill(), Theme::kTitle);  // the tips and the tutorial call it the F button
  Image& badge = Theme::Panel(*button.cap, At(Anchor::topRight, {6, 4}, {28, 24}), Theme::kInk, 12);
  return {&button, &Theme::Text(badge.Owner(), "", Fill(), Theme::kSkyText.OfSize(15).OneLine())};
}

Object& BuildAbilityPanel(Object& screen, Side side, InGameSpecialButtons& abilities) {
  Object& panel = AddBox(screen, "abilityPanel", MainPlace(side));
  abilities.bgPanel.push_back(&Theme::Ring(panel, Fill(), Theme::kInk.WithAlpha(0.35f), 6).Owner());
  abilities.powerColor.push_back(&Theme::Ring(panel, Fill(), kWhite, 6));

  // The handler copies use, a parameter that is gone when addButton returns, but refers to
  // abilities, which must outlive the buttons.
  const auto addButton = [&](const char* icon, void (InGameSpecialButtons::*use)()) {
    return &AddTrigger(panel, "ability", Sized(72, 72), icon, [&abilities, use] {
              (abilities.*use)();
            }).Owner();
  };
  // Each panel adds one entry to each of these lists, so one index means one panel. Left is built
  // before right, so the first screen's panels are at 0 and 1.
  abilities.shieldButtons.push_back(addButton("shield", &InGameSpecialButtons::OnUseShield));
  abilities.boosterButtons.push_back(addButton("boost", &InGameSpecialButtons::OnUseBooster));
  abilities.shockwaveButtons.push_back(addButton("shockwave", &InGameSpecialButtons::OnUseShockwave));
  return panel;
}

}  // namespace

FlareButton BuildRunControls(Stage& stage, InGameGUI& screen) {
  Object& root = screen.Owner();
  auto& abilities = stage.Get<InGameSpecialButtons>();
  abilities.specialPowerUpLeftPanel.push_back(&BuildAbilityPanel(root, Side::left, abilities));
  abilities.specialPowerUpRightPanel.push_back(&BuildAbilityPanel(root, Side::right, abilities));

  auto& settings = stage.Get<Settings>();
  auto& weapons = root.Add<WeaponControls>();
  weapons.bulletFirePanelLeft = &BuildFireGroup(root, Side::left, settings.primaryBulletConsoleLeft);
  weapons.bulletFirePanelRight = &BuildFireGroup(root, Side::right, settings.primaryBulletConsoleRight);

  const FlareButton flare = BuildFlareButton(screen);
  weapons.flareButton = &Box::Of(*flare.button);
  // One button serves both hands, so its two possible places are stored beside it.
  weapons.flareOnLeft = FlarePlace(Side::left);
  weapons.flareOnRight = FlarePlace(Side::right);
  return flare;
}

}  // namespace zephrane
