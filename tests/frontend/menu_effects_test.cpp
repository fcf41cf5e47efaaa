/*
 * Builds small objects that carry one menu effect each and samples their alpha, scale or position
 * at chosen moments. The times add up from the spawn, so a changed wait shifts the checks after
 * it. One test stops the game clock to tell effects that run on real time from those that pause
 * with the game.
 */
#include <gtest/gtest.h>

#include "frontend/effects/gui_canvas.h"
#include "frontend/effects/gui_effect.h"
#include "frontend/effects/shine.h"
#include "frontend/effects/text_fades.h"
#include "frontend/pulsate_game_obj.h"
#include "platform/scene/clock.h"
#include "platform/scene/template.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

// Puts the object on a layer of its own and adds the Box before fill runs, so the box is already
// there when fill adds its components.
Object& SpawnBox(const Template& fill) {
  return SpawnUnder(Interface::AddLayer("effects"), [&](Object& object) {
    object.Add<Box>();
    fill(object);
  });
}

TEST(MenuEffects, TextsFadeOnTheirSchedules) {
  Game game;
  const Box& hint = Box::Of(SpawnBox([](Object& object) { object.Add<FadeEffectText>(); }));
  const Label& label = *SpawnBox([](Object& object) {
                          auto& text = object.Add<Label>();
                          object.Add<TextFadeOutEffect>().text = &text;
                        }).Find<Label>();

  // Each row is a second after the one before, from 0.5 s on.
  game.Wait(0.5f);
  // The hint is half visible at 0.5 s, full from 1.5 s to 5.5 s, half again at 6.5 s and gone at
  // 7.5 s. The label starts full and runs a second ahead at the end: half at 5.5 s, gone at 6.5 s.
  for (auto [hintAlpha, labelAlpha] :
       {std::pair{0.5, 1.}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0.5}, {0.5, 0}, {0, 0}}) {
    EXPECT_NEAR(hint.alpha, hintAlpha, 0.06);
    EXPECT_NEAR(label.color.a, labelAlpha, 0.06);
    game.Wait(1);
  }
}

TEST(MenuEffects, ThePulseGoesOnInAPauseAndTheShineDoesNot) {
  Game game;
  const Object& pulsing = SpawnBox([](Object& object) { object.Add<PulsateGameObj>(); });
  const Object& gleam = SpawnBox([](Object& object) {
    auto& image = object.Add<Image>();
    object.Add<Shine>().shineImg = &image;
  });
  game.Wait(0.25f);
  EXPECT_EQ(gleam.Find<Image>()->color.a, 0.5f);
  game.Wait(0.5f);
  EXPECT_EQ(gleam.Find<Image>()->color.a, 0) << "on its way back";

  Clock::SetScale(0);
  const float gleamAt = gleam.localPosition.x;
  game.Wait(0.25f);
  // With the clock stopped, the pulse is still back at size 1 one second after the spawn and at
  // 1.25 half a second later.
  EXPECT_NEAR(pulsing.localScale.x, 1, 0.02f);
  game.Wait(0.5f);
  EXPECT_NEAR(pulsing.localScale.x, 1.25f, 0.03f);
  EXPECT_EQ(gleam.localPosition.x, gleamAt);
}

TEST(MenuEffects, ACanvasPopsItsElementsInLetsThemLeaveAndBringsThemBack) {
  Game game;
  Object& screen = SpawnBox([](Object& object) {
    auto& canvas = object.Add<GUICanvas>();
    canvas.secondsToWaitBeforeDeactivating = 0.5f;
    Object& child = AddBox(object, "element", Sized(50, 50));
    child.Add<Button>();
    canvas.guiElements = {&child.Add<GUIElement>()};
    canvas.guiElements[0]->spawnEffects = {&child.Add<Enlarge>()};
  });
  const Object& element = *screen.Children()[0];

  // The second round shows that activateCanvas puts the element back to scale 0 and plays its
  // entry again.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_EQ(element.localScale.x, 0);
    EXPECT_TRUE(game.WaitUntil([&] { return element.localScale.x > 1; }, 1)) << "it overshoots";
    game.Wait(1);
    EXPECT_EQ(element.localScale.x, 1);
    EXPECT_EQ(Box::Of(element).alpha, 1);
    EXPECT_TRUE(element.Find<Button>()->IsInteractable());

    screen.Find<GUICanvas>()->deactivateCanvas();
    // The element is invisible and dead to taps before the canvas goes: at 0.4 s the screen is
    // still shown, at 0.6 s the 0.5 s delay is over.
    game.Wait(0.4f);
    EXPECT_TRUE(screen.IsShown());
    EXPECT_EQ(Box::Of(element).alpha, 0);
    EXPECT_FALSE(element.Find<Button>()->IsInteractable());
    game.Wait(0.2f);
    EXPECT_FALSE(screen.IsShown());
    screen.Find<GUICanvas>()->activateCanvas();
  }
}

}  // namespace
}  // namespace zephrane
