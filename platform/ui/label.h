#pragma once

#include <memory>
#include <string>

#include "platform/base/rect.h"
#include "platform/render/steady_size.h"
#include "platform/text/weight.h"
#include "platform/ui/graphic.h"

namespace zephrane {

struct TextLayout;

enum class Align { left, center, right };

// A text, in the middle of its box's height. It wraps, and then shrinks, to fit.
// Line breaks at its end take no room. Setting the same text again costs nothing.
class Label : public Graphic {
 public:
  std::string text;
  float size = 18;         // interface units
  float smallestSize = 9;  // what does not fit at this size is cut with an ellipsis
  Weight weight = Weight::bold;
  Align align = Align::center;
  bool wraps = true;
  float lineSpacing = 1.2f;  // times the size
  // Lets <color=#rrggbb> or <color=#rrggbbaa> ... </color> colour a stretch. Off, tags are shown as they
  // stand.
  bool colorTags = false;
  Color shadow = kClear;  // a hard shadow just below the letters

  std::string ShownText() const;  // without its tags
  bool Fits() const;              // false when it is cut or lacks a glyph
  float ShownSize() const;        // after any shrinking
  Rect InkRect() const;           // where its lines lie, in pixels from the bottom left

  void Draw(Painter& painter, const Box& box, float alpha) const override;

 private:
  struct Arranged;
  const TextLayout& Layout(const Box& box) const;

  mutable std::shared_ptr<const Arranged> arranged;
  mutable SteadySize drawnSize;
};

}  // namespace zephrane
