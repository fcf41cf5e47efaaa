/*
 * Fades objects out, destroys them after a delay and spins them. The turns scale with the frame
 * time, except for the Rotator, which steps by fixed angles.
 */
#include "flight/effects.h"

#include "platform/render/sprite.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {

Routine FadeAndDestroy(Object& object, float seconds) {
  // Each blend starts from the saved colour, so the steps don't compound. A handle tests empty
  // once its sprite is gone.
  std::vector<std::pair<Handle<Sprite>, Color>> sprites;
  for (Sprite* sprite : object.FindAllBelow<Sprite>()) sprites.emplace_back(sprite, sprite->color);

  for (float progress = 0; progress < 1;) {
    // With 1.5 seconds and frames of 0.1, the fade takes about 15 frames.
    progress += Clock::Delta() / seconds;
    for (const auto& [sprite, start] : sprites) {
      if (sprite) sprite->color = Lerp(start, start.WithAlpha(0), progress);
    }
    co_await EndOfFrame();
  }
  object.Destroy();
}

void SelfDestroy::OnStart() { Owner().DestroyAfter(destructionTime); }

void ConstantRotation::OnFrame() { Owner().Turn(kUp, 90 * Clock::Delta()); }

// Normalizing keeps rounding errors from building up over many small turns.
void Rotator::OnFrame() { Owner().localRotation = Normalized(Owner().localRotation * FromAngles(x, y, z)); }

void RotateFlareHolder::OnFrame() {
  Owner().Turn(-kUp, 60 * Clock::Delta());
  Owner().Turn(-kRight, 30 * Clock::Delta());
  Owner().Turn(-kForward, 12 * Clock::Delta());
}

}  // namespace zephrane
