#pragma once

#include <chrono>
#include <string>

#include "platform/render/atlas.h"
#include "platform/render/picture.h"

namespace zephrane {

class Font;

// Makes the pixels of pictures, shapes and lettering on first use, and keeps as many as a budget allows.
// Sizes are in pixels. Making them is slow: a hurried frame that has spent its share leaves the rest to the
// next frames, and gives empty patches meanwhile.
class Patches {
 public:
  static constexpr int kShadowBlur = 2;  // by which a shadow's patch is larger on every side

  explicit Patches(SDL_Renderer* renderer) : pictures(renderer), lettering(renderer) {}

  // The next of a few standard sizes, for what grows or pulses and must not be made anew each frame.
  static float StandardSize(float size);

  Patch OfPicture(const Picture& picture, float width);
  Patch OfShadow(const Picture& picture, float width);
  Patch OfDisc(float radius, float ringThickness = 0);  // see Pixels::Disc
  Patch OfText(Font& font, const std::string& text, float size);

  void BeginFrame(bool hurried);
  // Some patch of this frame was left for later, so its picture is not whole.
  bool LeftSomeForLater() const { return leftForLater; }

 private:
  template <class Make>
  Patch FindOrMake(Atlas& atlas, const Atlas::Key& key, Make make);
  bool MayMakeMore();

  bool hurried = false, leftForLater = false;
  std::chrono::steady_clock::duration spentMaking{};

  // Apart, so that a ticking clock never pushes out pictures, which are slow to make again.
  Atlas pictures, lettering;
};

}  // namespace zephrane
