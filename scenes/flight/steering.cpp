/*
 * Builds the two ways to steer, a joystick and a pair of rotate buttons, each on its own full
 * panel. BuildSteering adds a manager component for each and hands it the panel.
 */
#include "flight/steering.h"

#include "flight/steering_panels.h"
#include "flight/tags.h"
#include "scenes/builders.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

Object& BuildJoystick(Object& canvas) {
  Object& panel = Theme::Screen(canvas, "JoystickPanel");
  Object& base = Theme::Icon(panel, "ui/stick_base", At(Anchor::bottom, {0, 30}, {140, 140})).Owner();
  base.name = "joystick";
  auto& stick = base.Add<JoystickControlScript>();
  // The knob is a child of the base, so its position is relative to the ring it moves in.
  stick.controllerBG = &Box::Of(base);
  stick.controller = &Box::Of(Theme::Icon(base, "ui/stick_knob", Sized(60, 60)));
  return panel;
}

void AddRotateButton(Object& panel, const std::string& side, std::string_view tag, float x) {
  Button& button =
      Theme::AddButton(panel, side, At(Anchor::bottom, {x, 62}, {76, 76}),
                       {.tone = Theme::Tone::glass, .icon = "rotate_" + side, .round = true}, {});
  button.Owner().tag = tag;
  // The Controller2 is added once, when the handler is made, and then captured by reference. It
  // sits on the button's own object.
  button.onHold = [&turner = button.Owner().Add<Controller2>()](bool held) { turner.SetHeld(held); };
}

Object& BuildRotateButtons(Object& canvas) {
  Object& panel = Theme::Screen(canvas, "RotatePanel");
  // Centres 94 apart with buttons 76 wide leave a gap of 18.
  AddRotateButton(panel, "left", Tag::kLeftButton, -47);
  AddRotateButton(panel, "right", Tag::kRightButton, 47);
  return panel;
}

}  // namespace

void BuildSteering(Stage& stage) {
  stage.managers.Add<Controller>().MainController = &BuildJoystick(stage.canvas);
  stage.managers.Add<Controller2Manager>().controller2 = &BuildRotateButtons(stage.canvas);
}

}  // namespace zephrane
