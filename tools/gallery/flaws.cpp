/*
 * Gathers what is visible on the current screen and measures it for flaws. FindFlaws has
 * TopMostTexts collect the visible labels with their rectangles, checks each text alone and
 * against those collected before it, and last measures the reachable controls. Rectangles are in
 * pixels, so sizes are divided by Interface::PixelsPerUnit before they meet a limit in interface
 * units.
 */
#include "tools/gallery/flaws.h"

#include <algorithm>
#include <ranges>

#include "platform/base/format.h"
#include "platform/render/display.h"
#include "platform/ui/box.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

// In interface units.
constexpr float kSmallestText = 12;
constexpr float kSmallestTarget = 44;
// Forgives rounding: a control 43.995 units wide still passes for 44.
constexpr float kSlack = 0.01f;

struct SeenText {
  const Label* label;
  Rect rect;  // the piece that is not scrolled out of sight
};

Rect WholeScreen() { return {{}, Display::Size()}; }

// Less than a pixel may stick out in either direction, so a box 450.6 wide still fits a screen of
// 450.
bool Holds(const Rect& outer, const Rect& inner) {
  const Vec2 lost = inner.Size() - inner.Within(outer).Size();
  return lost.x < 1 && lost.y < 1;
}

// Lines have some air above and below their letters, which neighbours may share.
bool Overlap(const Rect& first, const Rect& second) {
  const Vec2 shared = first.Within(second).Size() / Interface::PixelsPerUnit();
  return shared.x > 0 && shared.y > 2;
}

std::vector<SeenText> TopMostTexts() {
  std::vector<SeenText> texts;
  for (const Interface::Shown& shown : Interface::ShownBoxes()) {
    // A box that covers the screen and takes touches hides what was gathered so far. This relies
    // on ShownBoxes running from back to front.
    if (shown.box->takesTouches && Holds(shown.box->ScreenRect(), WholeScreen())) texts.clear();

    const Label* label = shown.box->Owner().Find<Label>();
    if (!label || !label->IsActive() || shown.alpha * label->color.a < 0.01f) continue;
    if (label->ShownText().find_first_not_of(" \n") == std::string::npos) continue;
    // A clip smaller than the screen means a scrolling area, where only the visible piece counts.
    // Other texts keep their full ink, or FindFlaws could not see them reach off the screen.
    const bool scrolls = !Holds(shown.clip, WholeScreen());
    const Rect rect = scrolls ? label->InkRect().Within(shown.clip) : label->InkRect();
    if (!rect.IsEmpty()) texts.push_back({label, rect});
  }
  return texts;
}

std::string Quoted(const SeenText& text) {
  std::string shown = text.label->ShownText();
  std::ranges::replace(shown, '\n', '|');
  return '"' + shown + '"';
}

}  // namespace

std::vector<std::string> FindFlaws() {
  std::vector<std::string> flaws;
  const auto texts = TopMostTexts();
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    if (!text->label->Fits()) flaws.push_back(Quoted(*text) + " is cut or lacks a glyph");
    if (text->label->ShownSize() < kSmallestText - kSlack)
      flaws.push_back(Format("{} is only {:.1f} units high", Quoted(*text), text->label->ShownSize()));
    if (!Holds(WholeScreen(), text->rect)) flaws.push_back(Quoted(*text) + " lies off the screen");
    // Looks only at earlier texts, so a pair is reported once.
    for (const SeenText& other : std::ranges::subrange(texts.begin(), text)) {
      if (Overlap(text->rect, other.rect)) flaws.push_back(Quoted(*text) + " overlaps " + Quoted(other));
    }
  }
  for (const Interface::Control& control : Interface::ReachableControls()) {
    const Vec2 size = control.rect.Size() / Interface::PixelsPerUnit();
    if (std::min(size.x, size.y) < kSmallestTarget - kSlack)
      flaws.push_back(Format("the control {} is only {:.0f} by {:.0f} units", control.name, size.x, size.y));
  }
  return flaws;
}

}  // namespace zephrane
