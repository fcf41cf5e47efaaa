/*
 * Builds the common pieces of the screens out of each other: AddBox makes a child, a component
 * gives it its look, and larger pieces combine smaller ones, as a popup is an overlay with a
 * column card in it. Functions that return an Object give a parent to fill, while those that
 * return an Image or a Label give the component, whose box is reached through Owner(). Backgrounds
 * are added before content so that they lie beneath it.
 */
#include "scenes/theme/theme.h"

#include "core/localization_manager.h"
#include "platform/scene/clock.h"
#include "platform/ui/stack.h"

namespace zephrane::Theme {
namespace {

constexpr float kCardRadius = 26;
constexpr float kCardPadding = 22;
constexpr float kShadowDrop = 8;
constexpr float kPillHeight = 38;

// Turns in real time, so that it also shows that the game is waiting while it is paused.
struct Spin : Component {
  // The step is scaled by the time passed, so the speed does not depend on the frame rate.
  void OnFrame() override { Owner().Turn(kForward, -320 * Clock::RealDelta()); }
};

// Only a column fits its box to its content, which is why columns can be given a height of 0. A
// row keeps the height of its place.
Object& AddStack(Object& object, bool horizontal, float spacing, float padding) {
  auto& stack = object.Add<Stack>();
  stack.horizontal = horizontal;
  stack.spacing = spacing;
  stack.padding = padding;
  stack.fitsBox = !horizontal;
  return object;
}

}  // namespace

Object& Screen(Object& parent, std::string name) {
  Object& screen = AddBox(parent, std::move(name), Fill());
  screen.Hide();
  return screen;
}

// The dimming panel is the first child, so whatever a caller adds lies above it. Its radius of 0
// leaves no corner of the parent undimmed.
Object& Overlay(Object& parent, std::string name) {
  Object& overlay = Screen(parent, std::move(name));
  Box::Of(overlay).takesTouches = true;
  Panel(overlay, Fill(), kInk.WithAlpha(0.74f), 0);
  return overlay;
}

Image& Panel(Object& parent, const Place& place, Color color, float radius) {
  auto& image = AddBox(parent, "panel", place).Add<Image>();
  image.shape = Image::Shape::rounded;
  image.radius = radius;
  image.color = color;
  return image;
}

Image& Ring(Object& parent, const Place& place, Color color, float thickness) {
  Image& ring = Panel(parent, place, color, 0);
  ring.shape = Image::Shape::ring;
  ring.fillKind = Image::FillKind::clockwise;
  ring.thickness = thickness;
  return ring;
}

Object& Card(Object& parent, const Place& place) {
  Object& card = AddBox(parent, "card", place);
  // Only the strip that shows is drawn: filling is what a frame costs most.
  const Place strip{
      Anchor::bottomLeft, Anchor::bottomRight, Anchor::bottom, {0, -kShadowDrop}, {0, 2 * kCardRadius}};
  // The strip is 2 * 26 = 52 tall, enough for the rounded corners at both its top and bottom. It
  // hangs 8 below the card and its other 44 lie behind the paper, which is therefore added after
  // it.
  Object& shadow = AddBox(card, "shadow", Fill());
  Panel(shadow, strip, kInk.WithAlpha(0.22f), kCardRadius);
  Panel(card, Fill(), kPaper, kCardRadius);
  return card;
}

Object& Column(Object& parent, const Place& place, float spacing, float padding) {
  return AddStack(AddBox(parent, "column", place), false, spacing, padding);
}

Object& Row(Object& parent, const Place& place, float spacing) {
  return AddStack(AddBox(parent, "row", place), true, spacing, 0);
}

// The padding of 22 on both sides counts against the width: a card of 360 leaves 316 for its
// children.
Object& ColumnCard(Object& parent, const Place& place, float spacing) {
  return AddStack(Card(parent, place), false, spacing, kCardPadding);
}

Image& Icon(Object& parent, std::string_view picture, const Place& place, Color tint) {
  auto& image = AddBox(parent, "icon", place).Add<Image>();
  if (!picture.empty()) {
    // A slash marks a whole path: "close" loads "icons/close", while "ui/tab" is loaded as it is.
    const bool isGlyph = picture.find('/') == picture.npos;
    image.picture = Picture::Load((isGlyph ? "icons/" : "") + std::string(picture));
  }
  image.color = tint;
  return image;
}

Object& Spinner(Object& parent, const Place& place, Color tint) {
  Object& spinner = AddBox(parent, "spinner", place);
  // The turning image is a child, so the returned box itself stays still.
  Icon(spinner, "spinner", Fill(), tint).Owner().Add<Spin>();
  return spinner;
}

Label& Text(Object& parent, std::string text, const Place& place, const TextStyle& style) {
  auto& label = AddBox(parent, "text", place).Add<Label>();
  label.text = std::move(text);
  label.size = style.size;
  label.color = style.color;
  label.weight = style.weight;
  label.align = style.align;
  label.wraps = style.wraps;
  // Without this the label keeps the shadow setting it was created with.
  if (style.shadowed) label.shadow = kInk;
  return label;
}

Label& Caption(Object& parent, std::string key, const Place& place, const TextStyle& style) {
  return Text(parent, LocalizationManager::Text(key), place, style);
}

// The place must carry a real height, as the rounding and the icon are worked out from it. At 38
// the ends have a radius of 19, the icon is 28 and spans 6 to 34, and the text begins at 38.
// Without an icon the returned icon pointer is null.
Pill AddPill(Object& parent, const Place& place, std::string_view icon) {
  Image& plate = Panel(parent, place, kGlass, place.size.y / 2);
  const float iconSize = place.size.y - 10;
  Image* image =
      icon.empty() ? nullptr : &Icon(plate.Owner(), icon, At(Anchor::left, {6, 0}, {iconSize, iconSize}));
  const Place line = Inset(image ? iconSize + 10 : 12, 0, 12, 0);
  return {&plate, image, &Text(plate.Owner(), "", line, kSkyText.OfSize(19).OneLine())};
}

// Offsets count upwards, so a negative y moves down from the top.
Pill LevelPill(Object& screen) {
  return AddPill(screen, At(Anchor::topLeft, {kMargin, -kMargin}, {128, kPillHeight}));
}

Pill ClockPill(Object& screen) {
  return AddPill(screen, At(Anchor::top, {0, -kMargin}, {112, kPillHeight}), "clock");
}

Pill CoinPill(Object& screen) {
  return AddPill(screen, At(Anchor::topRight, {-kMargin, -kMargin}, {118, kPillHeight}), "ui/coin");
}

Popup AddPopup(Object& parent, std::string name, std::function<void()> onClose) {
  Object& overlay = Overlay(parent, std::move(name));
  Object& card = ColumnCard(overlay, Sized(360, 0), 10);
  // The values in these braces are evaluated from left to right, which puts title, message,
  // further buttons and "close" into the column in that order. Reordering the fields of Popup
  // would reorder the card.
  return {&overlay, &Text(card, "", Sized(312, 40), kTitle.OfSize(28)),
          &Text(card, "", Sized(312, 92), kBody), &Column(card, Sized(312, 0), 10),
          &AddButton(card, "close", Sized(kPopupButtonWidth, 58),
                     {.tone = Tone::action, .caption = "PopupOkString"}, std::move(onClose))};
}

}  // namespace zephrane::Theme
