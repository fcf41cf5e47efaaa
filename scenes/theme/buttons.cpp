/*
 * Builds the buttons and tabs of the theme. AddButton layers a darker edge, a cap with the face,
 * icon and label, and a veil, in colours that PaintOf picks for the tone; IconButton and
 * MainButton only choose its size and look. Tabs are put together separately from a picture and
 * have neither edge nor veil. Later children lie over earlier ones, so the order of creation
 * matters.
 */
#include "scenes/theme/theme.h"

namespace zephrane::Theme {
namespace {

constexpr float kEdge = 6;  // the darker side that shows below a raised button

// Of the picture ui/tab.
constexpr Color kTab = Color::Hex(0x3296fa);
// Width over height, about 4.16.
constexpr float kTabProportion = 183.f / 44;

struct Paint {
  Color face, edge, content;
};

// Glass leaves the switch for the last return. Its clear edge is never drawn, since AddButton
// makes no edge panel for that tone.
Paint PaintOf(Tone tone) {
  switch (tone) {
    case Tone::action: return {kAction, Color::Hex(0xcc4428), kWhite};
    case Tone::paper: return {kPaper, Color::Hex(0xb9c6dd), kInk};
    case Tone::mist: return {kMist, Color::Hex(0xb9c6dd), kInk};
    case Tone::coin: return {kCoin, Color::Hex(0xd99a0b), kInk};
    case Tone::powerUp: return {kPowerUp, Color::Hex(0x1783ba), kWhite};
    case Tone::ink: return {Color::Hex(0x2f4170), kInk, kWhite};
    case Tone::glass: break;
  }
  return {kGlass, kClear, kWhite};
}

// Sizes follow the height of the face. A labelled button 66 tall has a face of 60, where 0.6 would
// give 36, so the icon is held at 30. Without a label, a face of 58 gets an icon of about 36.
void AddContent(Button& button, const ButtonLook& look, Color color, float height) {
  const bool hasLabel = look.labelled || !look.caption.empty();
  const float iconSize = hasLabel ? std::min(height * 0.6f, 30.f) : height * 0.62f;
  if (!look.icon.empty()) {
    const bool isColored = look.icon.find('/') != std::string::npos;
    const Place place =
        hasLabel ? At(Anchor::left, {14, 0}, {iconSize, iconSize}) : Sized(iconSize, iconSize);
    button.image = &Icon(*button.cap, look.icon, place, isColored ? kWhite : color);
  }
  if (!hasLabel) return;

  // The icon starts at 14, so an icon of 30 ends at 44 and the label begins at 50.
  const Place place = Inset(button.image ? iconSize + 20 : 10, 2, button.image ? 14 : 10, 2);
  const TextStyle style{.size = look.textSize, .color = color, .weight = Weight::black};
  button.label = look.caption.empty() ? &Text(*button.cap, "", place, style)
                                      : &Caption(*button.cap, look.caption, place, style);
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Place& place, const ButtonLook& look,
                  std::function<void()> onClick) {
  Object& object = AddBox(parent, std::move(name), place);
  auto& button = object.Add<Button>();
  button.onClick = std::move(onClick);

  const Paint paint = PaintOf(look.tone);
  const float edge = look.tone == Tone::glass ? 0 : kEdge;
  // The face is what remains above the edge: a raised button 64 tall has a face of 58 and a radius
  // of 18, or 29 if it is round.
  const float height = Box::Of(object).Size().y - edge;
  const float radius = look.round ? height / 2 : std::min(18.f, height * 0.32f);
  // As large as the cap but 6 lower, so that only a strip shows below the face. It has to be made
  // before the cap to lie beneath it.
  if (edge > 0) button.edge = &Panel(object, Inset(0, edge, 0, 0), paint.edge, radius);

  button.cap = &AddBox(object, "cap", Inset(0, 0, 0, edge));
  // A raised button gets 4, which is less than its edge of 6, so 2 of the edge are left.
  button.sinkDepth = edge > 0 ? edge - 2 : 2;
  button.face = &Panel(*button.cap, Fill(), paint.face, radius);
  AddContent(button, look, paint.content, height);
  if (edge > 0) {
    // Made see-through instead, its edge would show through its face.
    button.veil = &Panel(object, Fill(), kPaper.WithAlpha(0.5f), radius).Owner();
    button.veil->Hide();
  }
  return button;
}

// Only for buttons with an edge. Glass buttons and tabs have none, and the edge is written to
// without a check; a missing label is allowed.
void Repaint(Button& raised, Tone tone) {
  const Paint paint = PaintOf(tone);
  raised.face->color = paint.face;
  raised.edge->color = paint.edge;
  if (raised.label) raised.label->color = paint.content;
}

Object& TabBar(Object& parent, Vec2 anchor, Vec2 offset, float width) {
  // Each tab is half the bar and keeps the proportion of its picture: a bar 366 wide has tabs of
  // 183 by 44.
  const float height = width / 2 / kTabProportion;
  Object& bar = Row(parent, At(anchor, offset, {width, height}), 0);
  // The alpha is set after the colour is halved, so that the track is opaque whatever halving does
  // to it.
  Panel(bar, Fill(), (kTab * 0.5f).WithAlpha(1), height / 2);
  return bar;
}

Button& AddTab(Object& bar, std::string name, std::function<void()> onClick) {
  const Vec2 size = Box::Of(bar).Size();
  Object& tab = AddBox(bar, std::move(name), Sized(size.x / 2, size.y));
  auto& button = tab.Add<Button>();
  button.onClick = std::move(onClick);
  button.face = &Icon(tab, "ui/tab", Fill());
  button.cap = &AddBox(tab, "cap", Fill());
  button.sinkDepth = 2;
  button.label = &Text(*button.cap, "", Inset(16, 4, 16, 4), kHeading.OfSize(18).With(kWhite));
  return button;
}

// The width is the screen's 450 less kMargin on both sides. A main button between two icon buttons
// takes 64 + 20 + 190 + 20 + 64 = 358 of it.
Object& ButtonRow(Object& screen) { return Row(screen, At(Anchor::bottom, {0, 36}, {410, 76}), 20); }

Button& IconButton(Object& row, std::string name, std::string icon, std::function<void()> onClick) {
  return AddButton(row, std::move(name), Sized(64, 64), {.icon = std::move(icon)}, std::move(onClick));
}

Button& MainButton(Object& row, std::string name, std::string icon, std::function<void()> onClick) {
  return AddButton(row, std::move(name), Sized(190, 76), {.tone = Tone::action, .icon = std::move(icon)},
                   std::move(onClick));
}

}  // namespace zephrane::Theme
