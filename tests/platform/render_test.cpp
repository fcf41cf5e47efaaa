/*
 * Scenes are built in code, drawn, saved as a PNG and read back, so that the tests can look at
 * single pixels. The fixture holds one camera and one renderer, and taking a shot first runs a
 * frame, which moves time on by a sixtieth of a second. Colours read as alpha, red, green, blue
 * from the highest byte down. The picture is 450 by 800 with its middle at (225, 400); screen
 * positions count y upwards, while the rows of a shot count downwards.
 */
#include <set>

#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/picture_source.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"
#include "platform/render/view.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"
#include "tests/platform/bare_runtime.h"

namespace zephrane {
namespace {

constexpr std::uint32_t kBlack = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kFullWhite = 0xffffffff;

// A camera that looks straight down and shows 40 pixels to the unit.
class Drawing : public BareRuntime {
 protected:
  Drawing() {
    camera.Owner().localPosition = {0, 10, 0};
    camera.Owner().localRotation = FromAngles(90, 0, 0);
    camera.viewHeight = 20;
    Camera::main = camera;
  }

  Pixels Shot() {
    Frames(1);
    const std::string file = folder.path / "shot.png";
    EXPECT_TRUE(GetRenderer().SavePicture(file));
    return Picture::FromFile(file).GetSource()->photograph;
  }
  // The renderer is made at first use and then kept, so tests that do nothing but camera
  // arithmetic never create one.
  Renderer& GetRenderer() { return renderer ? *renderer : renderer.emplace(); }

  Sprite& AddPuff(Color color, int order) {
    Sprite& sprite = Scene::AddObject("puff").Add<Sprite>(Picture::Load("effects/puff"), Vec2(3, 3), order);
    sprite.color = color;
    return sprite;
  }

  Camera& camera = Scene::AddObject("camera").Add<Camera>();
  std::optional<Renderer> renderer;
};

TEST_F(Drawing, TheCameraMapsBothWaysAndATiltMovesThePicture) {
  // Two units right of the middle is 225 + 2 * 40 = 305, five units down is 400 - 5 * 40 = 200,
  // and the depth is the camera's height, 10.
  EXPECT_LT(Distance(camera.WorldToScreen({2, 0, -5}), {305, 200, 10}), 0.01f);

  camera.Owner().localRotation = FromAngles(88, 0, 0);
  // Two degrees off the vertical, seen from 10 units away, shift the origin by 40 * 10 * sin(2°),
  // about 14 pixels, to y = 386.
  EXPECT_NEAR(camera.WorldToScreen({}).y, 400 - 40 * 10 * std::sin(Radians(2)), 0.01f);
  camera.Owner().localRotation = FromAngles(85, 10, 20);
  EXPECT_LT(Distance(camera.ScreenToWorld(camera.WorldToScreen({3, 1, 4})), {3, 1, 4}), 0.001f);
}

TEST_F(Drawing, ASpriteIsOnScreenWhileAnyOfItIs) {
  Sprite& sprite = AddPuff(kWhite, 0);
  // The view reaches 10 units from the middle and the puff 1.5 from its own centre. At 11.4 its
  // edge lies at 9.9, just inside; at 11.6 it lies at 10.1, just outside.
  sprite.Owner().localPosition.z = 11.4f;
  EXPECT_TRUE(sprite.IsOnScreen());
  sprite.Owner().localPosition.z = 11.6f;
  EXPECT_FALSE(sprite.IsOnScreen());
}

TEST_F(Drawing, AFieldLooksAtEverySpriteInViewAndAtFewOthers) {
  auto& field = Scene::AddObject("clouds").Add<SpriteField>();
  field.Owner().localPosition = {100, -30, 0};
  const int look = field.AddLook({Picture::Load("sky/cloud1"), {8, 8}});
  std::vector<Vec3> places;
  // The places form a grid of 200 by 200, 5 units apart, at seven heights. Number 201, for
  // instance, lies at (-495, -50, -495).
  for (int i = 0; i < 40'000; ++i) {
    field.Place(look, places.emplace_back(i % 200 * 5 - 500, -(i % 7) * 10, i / 200 * 5 - 500));
  }
  camera.Owner().localRotation = FromAngles(70, 30, 0);
  const View view(camera);
  const auto near = field.Near(view);
  EXPECT_LT(near.size(), places.size() / 50);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Vec2 point = view.ToScreen(field.Owner().ToWorld(places[i]));
    // The rectangle is the picture with 100 pixels added on each side. Half a cloud is 4 units, or
    // 160 pixels before the tilt, so one centred that far outside can still reach into view and
    // must be found.
    if (Rect{{-100, -100}, {550, 900}}.Contains(point)) {
      EXPECT_THAT(near, testing::Contains(i));
    }
  }
}

TEST_F(Drawing, AFieldThatJumpsDissolvesFromItsOldPlaceToTheNew) {
  auto& field = Scene::AddObject("clouds").Add<SpriteField>();
  field.Place(field.AddLook({Picture::Load("effects/puff"), {3, 3}, kWhite}), {});
  // The lowest byte is blue, which serves as brightness because the puff is white on black. Each
  // reading takes a new shot and so costs a frame.
  const auto brightness = [&](int y) { return Shot().At(225, y) & 0xff; };
  // Five units are 200 pixels, so the puff leaves row 400 for row 200. One or two frames into the
  // two seconds the old place is still bright; 120 frames later the change is over.
  field.DissolveTo({0, 0, 5}, 2);
  EXPECT_GT(brightness(400), 0xb0u);
  EXPECT_LT(brightness(200), 0x10u);
  Frames(120);
  EXPECT_EQ(brightness(400), 0u);
  EXPECT_GT(brightness(200), 0xb0u);
}

TEST_F(Drawing, TheTopCameraShowsItsOwnLayerInOrder) {
  AddPuff({0, 1, 0, 1}, 2);
  AddPuff({1, 0, 0, 1}, 1);
  AddPuff(kWhite, 3).layer = 1;
  // The mask drops green, so any red or blue left over fails: red would mean that order 1 was
  // drawn above order 2, and blue that the puff on layer 1 was shown.
  EXPECT_EQ(Shot().At(225, 400) & 0xffff00ff, kBlack);
  EXPECT_GT(Shot().At(225, 400), 0xff00c000);

  auto& other = camera.Owner().AddChild("other").Add<Camera>();
  other.order = 1;
  // No sprite is on layer 2, so this camera, drawn above the first, shows nothing but its red
  // background.
  other.layer = 2;
  other.background = {1, 0, 0, 1};
  EXPECT_EQ(Shot().At(225, 400), kRed);
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoDarkFringe) {
  camera.background = kWhite;
  Object& icon = Scene::AddObject("icon");
  icon.Add<Sprite>(Picture::Load("icons/star"), Vec2(3.3f, 3.3f));
  // The turn makes the star's edges cross pixels at a slant, which gives many half-covered pixels
  // where a dark fringe would show.
  icon.Turn(kUp, 17);
  EXPECT_TRUE(std::ranges::all_of(Shot().values, [](std::uint32_t value) { return (value & 0xff) >= 0xfd; }));
}

TEST_F(Drawing, ABurstShowsUntilItsParticlesDie) {
  auto& emitter = Scene::AddObject("smoke").Add<Emitter>();
  emitter.picture = Picture::Load("effects/puff");
  emitter.burst = 3;
  EXPECT_NE(Shot().At(225, 400), kBlack);
  Frames(61);
  EXPECT_EQ(Shot().At(225, 400), kBlack);
  // Hiding and showing the emitter sets off its burst again, although the first one has died out.
  emitter.Owner().Hide();
  emitter.Owner().Show();
  EXPECT_NE(Shot().At(225, 400), kBlack);
}

TEST_F(Drawing, ImagesFillClockwiseAndStayInsideAClippingBox) {
  Object& window = AddBox(Interface::AddLayer("canvas"), "window", At(Anchor::topLeft, {}, {200, 150}));
  Box::Of(window).clips = true;
  auto& dial = AddBox(window, "dial", At(Anchor::topLeft, {}, {200, 200})).Add<Image>();
  dial.shape = Image::Shape::rounded;
  dial.radius = 100;
  dial.color = {0, 1, 0, 1};
  dial.fillKind = Image::FillKind::clockwise;
  dial.fill = 0.7f;
  // The dial is a circle around (100, 100), and 0.7 of a turn ends 252 degrees clockwise from the
  // top. (140, 60) lies at 45 degrees and (70, 149) at about 211, both filled; (40, 105) lies at
  // about 265, past the end. The window has rows 0 to 149, so row 150 is cut off.
  const Pixels shot = Shot();
  EXPECT_EQ(shot.At(140, 60), kGreen);
  EXPECT_EQ(shot.At(70, 149), kGreen);
  EXPECT_EQ(shot.At(70, 150), kBlack);  // clipped
  EXPECT_EQ(shot.At(40, 105), kBlack);  // not filled
  EXPECT_EQ(shot.At(195, 5), kBlack);   // rounded off
}

TEST_F(Drawing, LettersLieWhereTheyAreMeasuredAndTagsCountOnlyWhenAsked) {
  auto& label = AddBox(Interface::AddLayer("canvas"), "label", Sized(300, 100)).Add<Label>();
  label.text = "Best 最高 : <color=#ff0000>860</color>";
  label.size = 40;
  label.align = Align::right;
  EXPECT_EQ(label.ShownText(), label.text);
  EXPECT_THAT(Shot().values, testing::Not(testing::Contains(kRed)));

  label.colorTags = true;
  EXPECT_EQ(label.ShownText(), "Best 最高 : 860");
  const Pixels shot = Shot();
  // Three pixels are added on each side as room for soft edges.
  const Rect ink{label.InkRect().min - 3.f, label.InkRect().max + 3.f};
  std::set<std::uint32_t> inside, outside;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x)
      (ink.Contains(Vec2(x, 799 - y)) ? inside : outside).insert(shot.At(x, y));
  }
  // Blended edges add more colours inside, so the two full ones need only be among them. Outside,
  // a single pixel that isn't black is a failure.
  EXPECT_THAT(inside, testing::IsSupersetOf({kRed, kFullWhite}));
  EXPECT_THAT(outside, testing::ElementsAre(kBlack));
}

TEST_F(Drawing, LettersComeBackTheSameAfterOthersHavePushedThemOut) {
  auto& label = AddBox(Interface::AddLayer("canvas"), "label", Fill()).Add<Label>();
  label.size = 200;
  label.text = "first";
  const Pixels before = Shot();
  for (int number = 100; number < 140; ++number) {
    label.text = std::to_string(number);
    // Drawing directly, without a shot, replaces the text 40 times with no frame run and no file
    // written.
    GetRenderer().Draw();
  }
  label.text = "first";
  EXPECT_TRUE(Shot().values == before.values);
}

}  // namespace
}  // namespace zephrane
