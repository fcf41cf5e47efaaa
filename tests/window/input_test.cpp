/*
 * Feeds hand-made SDL events through WindowInput into a running game and checks where the plane
 * ends up heading. Each test sends its events once and then only runs frames. A held button or key
 * must therefore go on turning the plane with no further events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "flight/plane.h"
#include "platform/desktop/window_input.h"
#include "platform/scene/object.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

// A run that gets its fingers from a window's events.
class DesktopRun : public testing::Test {
 protected:
  DesktopRun() { game.StartRun(); }

  // Window and game have the same size, so event positions are game pixels.
  void Send(const SDL_Event& event) { input.Take(event, Letterbox(450, 800), {450, 800}); }

  float HeadingAfter(int frames) {
    for (; frames > 0; --frames) {
      input.BeginFrame();
      game.Frame();
    }
    return HeadingOf(Plane::instance->Owner().Rotation() * kForward);
  }

  Game game;
  WindowInput input;
};

TEST_F(DesktopRun, AMouseHeldStillOnTheJoystickTurnsThePlaneAllTheWay) {
  const Vec2 middle = game.FindControl("joystick").value().rect.Center();
  const int x = middle.x, y = middle.y;
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  Send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x + 60, .y = y}});
  EXPECT_NEAR(HeadingAfter(60), 90, 2);
}

TEST_F(DesktopRun, HeldArrowKeysTurnThePlaneTheirWay) {
  for (const auto key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}});
  }
  // Down is 180 degrees and right is 90, so both together settle midway.
  EXPECT_NEAR(HeadingAfter(90), 135, 2);
}

}  // namespace
}  // namespace zephrane
