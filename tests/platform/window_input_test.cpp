/*
 * SDL events are handed to the window input, which turns mouse and keys into touches on the
 * controls of a canvas. The tests send events between frames and then play frames, in which the
 * input begins first and the scene runs after it. Buttons write to the fixture's diary and the
 * joystick collects headings, so the tests can check what reached a control and in which frame.
 */
#include "platform/desktop/window_input.h"

#include <SDL.h>

#include "platform/input/touches.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "tests/platform/bare_runtime.h"

namespace zephrane {
namespace {

struct Stick : Component, DragListener {
  void OnDrag(const Touch& touch) override {
    // The offset from the middle of the box is read as a direction on the ground, with up on the
    // screen as heading 0 and right as 90.
    const Vec2 offset = touch.position - Box::Of(*this).ScreenRect().Center();
    headings.push_back(std::lround(HeadingOf(Vec3(offset.x, 0, offset.y))));
  }
  void OnDragEnd() override { ++lifts; }

  std::vector<long> headings;
  int lifts = 0;
};

// A HiDPI window, two pixels to the unit, that is twice as wide as the picture.
class WindowInputs : public BareRuntime {
 protected:
  WindowInputs() { Touches::SetMultiTouch(true); }

  Button& AddButton(const std::string& name, Vec2 corner) {
    auto& button = AddBox(canvas, name, At(Anchor::bottomLeft, corner, {50, 50})).Add<Button>();
    button.onHold = [this, name](bool held) { diary.push_back(name + (held ? " down" : " up")); };
    button.onClick = Note(name + " click");
    return button;
  }
  // The window has 900 by 800 pixels but reports the mouse in units, 450 by 400. The picture takes
  // the middle 450 pixels, which leaves a bar of 225 on each side.
  void Send(const SDL_Event& event) { input.Take(event, Letterbox(900, 800), {450, 400}); }
  void Key(SDL_Scancode code, bool down) {
    Send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = code}}});
  }
  void Play(int frames) {
    Scene::Current().EndStep();
    while (frames-- > 0) {
      input.BeginFrame();
      Frames(1);
    }
  }

  Object& canvas = Interface::AddLayer("canvas");
  WindowInput input;
};

TEST_F(WindowInputs, TheMouseFindsItsControlInALetterboxedWindow) {
  AddButton("pause", {400, 750});
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    // In pixels this is (650, 24). Less the bar, that is 425 across, and 776 counted from the
    // bottom, inside the button's 400 to 450 and 750 to 800.
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 325, .y = 12}});
  }
  Play(1);
  EXPECT_EQ(TakeDiary(), (Lines{"pause down", "pause up", "pause click"}));
}

TEST_F(WindowInputs, HeldArrowsDragTheJoystickInEveryFrameWhileShiftFires) {
  auto& stick = AddBox(canvas, "joystick", Sized(140, 140)).Add<Stick>();
  AddButton("fire", {0, 0});
  Key(SDL_SCANCODE_RIGHT, true);
  Key(SDL_SCANCODE_LSHIFT, true);
  Play(3);
  Key(SDL_SCANCODE_DOWN, true);
  Play(2);
  Key(SDL_SCANCODE_RIGHT, false);
  Key(SDL_SCANCODE_DOWN, false);
  Play(2);
  // There is one drag in each of the five frames with an arrow held, and none after the release.
  // Right and down together give 90 + 45 = 135.
  EXPECT_THAT(stick.headings, testing::ElementsAre(90, 90, 90, 135, 135));
  EXPECT_EQ(stick.lifts, 1);
  // Shift is never released here, so the button is pressed once and does not come up.
  EXPECT_EQ(TakeDiary(), Lines{"fire down"});
}

TEST_F(WindowInputs, AHeldKeyLetsGoOfACoveredControlAndPressesItWhenItIsBack) {
  AddButton("left", {0, 0});
  Key(SDL_SCANCODE_LEFT, true);
  Play(2);
  Object& overlay = AddBox(canvas, "overlay", Fill());
  Box::Of(overlay).takesTouches = true;
  Play(2);
  // The covered button is let go without a click, though the key is still held.
  EXPECT_EQ(TakeDiary(), (Lines{"left down", "left up"}));
  overlay.Hide();
  Play(2);
  // The press comes back with no new key event, because the key has been down all along.
  EXPECT_EQ(TakeDiary(), Lines{"left down"});
}

TEST_F(WindowInputs, ATapShorterThanAFrameStillClicks) {
  AddButton("flare", {0, 0});
  // Both events arrive before any frame has run. The press must not be lost when the release
  // follows it, or there would be no click.
  Key(SDL_SCANCODE_F, true);
  Key(SDL_SCANCODE_F, false);
  Play(3);
  EXPECT_EQ(TakeDiary(), (Lines{"flare down", "flare up", "flare click"}));
}

}  // namespace
}  // namespace zephrane
