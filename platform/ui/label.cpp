/*
 * Lays a text out in interface units, keeps that layout while its inputs stay the same, and paints
 * it in pixels. Layout is the one way to the kept result; the questions about fit, size and ink go
 * through it as Draw does. Draw turns the layout into placed patches with PiecesOf, then stamps
 * them all once for the shadow and once for the letters.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/render/painter.h"
#include "platform/text/text_layout.h"
#include "platform/ui/box.h"
#include "platform/ui/pixel_frame.h"

namespace zephrane {
namespace {

// As shares of the size.
constexpr float kBaseline = 0.86f;  // below the top of a line, which centres capitals and figures
constexpr float kShadowDrop = 0.07f;

std::vector<Stretch> StretchesOf(const Label& label) {
  return label.colorTags ? ParseColorTags(label.text) : std::vector<Stretch>{{label.text}};
}

// Shares out the room left over: a width of 120 in a room of 200 starts 0, 40 or 80 from the left
// edge. A width beyond the room makes the rest negative, so a centred line hangs over evenly on
// both sides.
float LeftEdge(Align align, const Rect& room, float width) {
  const float share = align == Align::left ? 0 : align == Align::center ? 0.5f : 1;
  return room.min.x + (room.Size().x - width) * share;
}

// A run of letters where it is painted.
struct Piece {
  Patch patch;
  Rect rect;
  std::optional<Color> color;
};

std::vector<Piece> PiecesOf(const Label& label, const TextLayout& layout, const PixelFrame& frame,
                            bool steady, Patches& patches) {
  const float size = layout.size * frame.pixelsPerUnit;
  // A steady size gets letters made for exactly that size, at scale 1. Otherwise they are made at
  // a standard size and stretched: letters made at 32 for a size of 40 are drawn at 1.25.
  const float madeSize = steady ? size : Patches::StandardSize(size);
  const float scale = size / madeSize;
  // Screen y points up, so this goes from the middle to the top of the text and then down to the
  // first baseline: a height of 40 at size 40 puts it at 20 - 34.4 = -14.4 from the middle.
  float baseline = frame.rect.Center().y + layout.height * frame.pixelsPerUnit / 2 - kBaseline * size;

  std::vector<Piece> pieces;
  for (const TextLayout::Line& line : layout.lines) {
    const std::size_t first = pieces.size();
    float width = 0;
    for (const TextLayout::Run& run : line.runs) {
      const Patch patch = patches.OfText(*run.font, run.text, madeSize);
      // Relative to the start of the line, which is not known until all its runs have been
      // measured. The patch's baseline counts from its top, so the corner lies below the line by
      // whatever hangs under it.
      const Vec2 corner(width, (patch.baseline - patch.size.y) * scale);
      pieces.push_back({patch, {corner, corner + patch.size * scale}, run.color});
      width += patch.size.x * scale;
    }
    Vec2 start(LeftEdge(label.align, frame.rect, width), baseline);
    // Snapped once for the line, not for each run, so the runs keep their distances from one
    // another.
    if (steady) start = frame.Snapped(start);
    for (Piece& piece : std::span(pieces).subspan(first)) {
      piece.rect = {piece.rect.min + start, piece.rect.max + start};
    }
    baseline -= size * label.lineSpacing;
  }
  return pieces;
}

}  // namespace

// The last layout, with all that it was made from.
struct Label::Arranged {
  std::string text;
  bool colorTags;
  TextLayout::Rules rules;
  TextLayout layout;
};

const TextLayout& Label::Layout(const Box& box) const {
  const TextLayout::Rules rules{.room = box.Size(),
                                .size = size,
                                .smallestSize = smallestSize,
                                .lineSpacing = lineSpacing,
                                .weight = weight,
                                .wraps = wraps,
                                .evensLines = align == Align::center,
                                .language = Application::Language()};
  // The rules include the box's size and the language, so a change of either makes a new layout.
  // The colours are not compared, as they are applied in Draw. The returned reference holds until
  // a later call replaces the layout.
  if (!arranged || arranged->text != text || arranged->colorTags != colorTags || arranged->rules != rules) {
    arranged = std::make_shared<Arranged>(text, colorTags, rules, TextLayout(StretchesOf(*this), rules));
  }
  return arranged->layout;
}

std::string Label::ShownText() const {
  std::string shown;
  for (const Stretch& stretch : StretchesOf(*this)) shown += stretch.text;
  return shown;
}

bool Label::Fits() const { return Layout(Box::Of(*this)).fits; }
float Label::ShownSize() const { return Layout(Box::Of(*this)).size; }

Rect Label::InkRect() const {
  const Box& box = Box::Of(*this);
  const TextLayout& layout = Layout(box);
  float width = 0;
  for (const TextLayout::Line& line : layout.lines) width = std::max(width, line.width);
  const Rect room = box.LocalRect();
  const Vec2 corner(LeftEdge(align, room, width), room.Center().y - layout.height / 2);
  const auto frame = box.ScreenFrame();
  const Vec2 from = frame.ToScreen(corner), to = frame.ToScreen(corner + Vec2(width, layout.height));
  // A mirrored or turned box can swap the corners, so they are sorted again.
  return {glm::min(from, to), glm::max(from, to)};
}

void Label::Draw(Painter& painter, const Box& box, float alpha) const {
  const TextLayout& layout = Layout(box);
  const PixelFrame frame(box);
  const auto pieces = PiecesOf(*this, layout, frame, drawnSize.Holds(frame.pixelsPerUnit), painter.patches);
  const auto paint = [&](const Piece& piece, const Basis& basis, Color tint) {
    painter.Stamp(piece.patch, basis, piece.rect,
                  Painter::Covering(tint.WithAlpha(tint.a * color.a * alpha)));
  };
  // All shadows go down before any letter, so that no run's shadow falls on its neighbour. The
  // drop is in whole pixels and at least one: size 18 at 2.4 pixels per unit gives 43.2 * 0.07,
  // rounded to 3.
  if (shadow.a > 0) {
    Basis below = frame.basis;
    below.origin.y -= std::max(1.f, std::round(layout.size * frame.pixelsPerUnit * kShadowDrop));
    for (const Piece& piece : pieces) paint(piece, below, shadow);
  }
  // The label's own alpha is already multiplied in by paint; left in the colour too it would count
  // twice, and 0.5 would become 0.25.
  for (const Piece& piece : pieces) paint(piece, frame.basis, piece.color.value_or(color.WithAlpha(1)));
}

}  // namespace zephrane
