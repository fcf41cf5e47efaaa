/*
 * Drops a segment each time the object has moved more than dist, then hands each one to a shared
 * container to wait, fade and be destroyed.
 */
#include "flight/sketch_lines.h"

#include "flight/effects.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zephrane {

void SketchLineParticle::OnStart() {
  lastDroppedLine = Owner();
  savedLinePosition = Owner().Position();
}

void SketchLineParticle::OnLateFrame() {
  const Vec3 position = Owner().Position();
  if (Distance(position, savedLinePosition) <= dist) return;

  Object& dropped = Spawn(segment, sketchLine->Position(), Quat());
  // The previous segment may have faded away already; the saved position then gives the direction.
  dropped.LookAt(lastDroppedLine ? lastDroppedLine->Position() : savedLinePosition);
  lastDroppedLine = dropped;
  savedLinePosition = position;
}

void SketchFadeEffect::OnStart() {
  const bool ridesOnMissile = Owner().Root().name.find("Missile") != std::string::npos;
  if (ridesOnMissile) return;
  // Moves the whole segment, which is this object's parent, under the container.
  Owner().Parent()->SetParent(&SketchLinesContainer::instance->Owner());
  sprite->color = kWhite;
  Run(Fade());
}

Routine SketchFadeEffect::Fade() {
  co_await Seconds(fadeTimer);
  co_await FadeAndDestroy(*Owner().Parent(), 1);
}

}  // namespace zephrane
