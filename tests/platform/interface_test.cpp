/*
 * Tests layout and touch on a canvas built in code. The fixture's buttons note each click by name
 * and each hold as "down" or "up" in the diary, so its order is the order of events. Every touch
 * helper runs one frame after its touch, which lets the interface handle that touch before the
 * next one comes.
 */
#include "platform/ui/interface.h"

#include "platform/input/touches.h"
#include "platform/render/display.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack.h"
#include "tests/platform/bare_runtime.h"

namespace zephrane {
namespace {

// The centre of a screen 450 wide and 800 high, where the boxes placed with Sized lie.
const Vec2 kMiddle{225, 400};

class InterfaceTest : public BareRuntime {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Place& place) {
    auto& button = AddBox(parent, name, place).Add<Button>();
    button.onClick = Note(name);
    button.onHold = [this, name](bool held) { diary.push_back(name + (held ? " down" : " up")); };
    Frames(1);
    return button;
  }
  void Down(int finger, Vec2 at) {
    Then([&] { touches.Down(finger, at); });
  }
  void Move(int finger, Vec2 to) {
    Then([&] { touches.Move(finger, to); });
  }
  void Up(int finger) {
    Then([&] { touches.Up(finger); });
  }
  void Then(const std::function<void()>& touch) {
    touch();
    Frames(1);
  }

  Touches& touches = Touches::Current();
  Object& canvas = Interface::AddLayer("canvas");
};

TEST_F(InterfaceTest, BoxesFollowTheirAnchorsOnAnyScreen) {
  const Box& corner = Box::Of(AddBox(canvas, "corner", At(Anchor::topRight, {-20, -10}, {100, 40})));
  const Box& inner = Box::Of(AddBox(corner.Owner(), "inner", Inset(10, 4, 30, 6)));
  Display::Current().width = 900;
  Display::Current().height = 2000;
  // At 900 wide a unit is two pixels, so the corner ends at 900 - 2*20 = 860 and 2000 - 2*10 =
  // 1980.
  EXPECT_EQ(corner.ScreenRect().max, Vec2(860, 1980));
  // The corner box starts at 660, 1900; insets of 10 on the left and 6 at the bottom add 20 and 12
  // pixels. In units, the size left over is 100 - 10 - 30 by 40 - 4 - 6.
  EXPECT_EQ(inner.ScreenRect().min, Vec2(680, 1912));
  EXPECT_EQ(inner.Size(), Vec2(60, 30));
}

TEST_F(InterfaceTest, AnOverlayTakesEveryTouchBeneathItEvenOneAlreadyDown) {
  AddButton(canvas, "play", Sized(100, 100));
  Object& overlay = AddBox(canvas, "overlay", Fill());
  Box::Of(overlay).takesTouches = true;
  AddButton(overlay, "close", At(Anchor::top, {}, {50, 50}));
  ASSERT_EQ(Interface::ReachableControls().size(), 1u);
  EXPECT_EQ(Interface::ReachableControls()[0].name, "close");
  Down(0, kMiddle);
  Up(0);
  EXPECT_EQ(diary, Lines{});

  overlay.Hide();
  // The finger goes down on the button, and the overlay appears before it lifts. The button is let
  // go, but with no "play" line, as that would be a click.
  Down(0, kMiddle);
  overlay.Show();
  Up(0);
  EXPECT_EQ(diary, (Lines{"play down", "play up"}));
}

TEST_F(InterfaceTest, FingersHoldButtonsApartAndAHiddenButtonIsLetGo) {
  Touches::SetMultiTouch(true);
  Button& left = AddButton(canvas, "left", At(Anchor::bottomLeft, {}, {100, 100}));
  Button& fire = AddButton(canvas, "fire", At(Anchor::bottomRight, {}, {100, 100}));
  Down(0, {50, 50});
  Down(1, {400, 50});
  // Hiding a held button lets it go without a click, while the other finger's press goes on and
  // ends in one.
  left.Owner().Hide();
  Up(1);
  Up(0);
  EXPECT_EQ(TakeDiary(), (Lines{"left down", "fire down", "left up", "fire up", "fire"}));

  Down(0, {400, 50});
  // Losing focus also lets go without a click; after that, a button that is not interactable notes
  // nothing.
  runtime.SetFocus(false);
  Frames(1);
  fire.SetInteractable(false);
  Down(0, {400, 50});
  Up(0);
  EXPECT_EQ(diary, (Lines{"fire down", "fire up"}));
}

TEST_F(InterfaceTest, AListScrollsInsteadOfClickingClipsAndSpringsBack) {
  Object& view = AddBox(canvas, "list", Sized(200, 200));
  Object& content = AddBox(view, "content", At(Anchor::top, {}, {200, 0}));
  view.Add<ScrollView>().content = &Box::Of(content);
  content.Add<Stack>().fitsBox = true;
  for (const char* row : {"first", "hidden", "second", "third"}) AddButton(content, row, Sized(200, 150));
  content.Children()[1]->Hide();
  // The second row reaches down here, but the view ends 100 below its middle, so what sticks out
  // cannot be touched.
  EXPECT_EQ(Interface::HitTest(kMiddle - Vec2(0, 150)), nullptr);

  Down(0, kMiddle);
  // Three visible rows of 150 make 450, so a view of 200 can scroll by 250 at most. The drag of
  // 390 goes past that, and the 120 frames let the list spring back. The same spot then lies 350
  // below the content's top, within the third row.
  Move(0, kMiddle + Vec2(0, 390));
  Up(0);
  Frames(120);
  EXPECT_NEAR(Box::Of(content).Position().y, 250, 0.5f);
  Down(0, kMiddle);
  Up(0);
  EXPECT_EQ(diary, (Lines{"first down", "first up", "third down", "third up", "third"}));
}

}  // namespace
}  // namespace zephrane
