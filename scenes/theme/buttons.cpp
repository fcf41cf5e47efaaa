#include "scenes/theme/theme.h"

namespace zephrane::Theme {
namespace {

constexpr float kEdge = 6;  // the darker side that shows below a raised button

struct Paint {
  Color face, edge, content;
};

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
  const float height = Box::Of(object).Size().y - edge;
  const float radius = look.round ? height / 2 : std::min(18.f, height * 0.32f);
  if (edge > 0) Panel(object, Inset(0, edge, 0, 0), paint.edge, radius);

  button.cap = &AddBox(object, "cap", Inset(0, 0, 0, edge));
  button.sinkDepth = edge > 0 ? edge - 2 : 2;
  button.face = &Panel(*button.cap, Fill(), paint.face, radius);
  AddContent(button, look, paint.content, height);
  return button;
}

Object& ButtonRow(Object& screen) { return Row(screen, At(Anchor::bottom, {0, 36}, {410, 76}), 20); }

Button& IconButton(Object& row, std::string name, std::string icon, std::function<void()> onClick) {
  return AddButton(row, std::move(name), Sized(64, 64), {.icon = std::move(icon)}, std::move(onClick));
}

Button& MainButton(Object& row, std::string name, std::string icon, std::function<void()> onClick) {
  return AddButton(row, std::move(name), Sized(190, 76), {.tone = Tone::action, .icon = std::move(icon)},
                   std::move(onClick));
}

}  // namespace zephrane::Theme
