/*
 * Plays one clip at a time by handing its pose a progress from 0 up to 1. Play, OnDisable and the
 * clip's end all go through Finish, so a clip cut short still lands on its last pose.
 */
#include "platform/scene/animation.h"

#include "platform/scene/clock.h"

namespace zephrane {

void Animation::Define(std::string trigger, float seconds, Pose pose) {
  clips[std::move(trigger)] = {seconds, std::move(pose)};
}

void Animation::Play(const std::string& trigger) {
  Finish();
  playing = &clips.at(trigger);
  elapsed = 0;
  if (!IsActive()) Finish();
}

void Animation::OnFrame() {
  if (!playing) return;
  elapsed += Clock::RealDelta();
  if (elapsed >= playing->seconds) return Finish();
  playing->pose(Owner(), elapsed / playing->seconds);
}

void Animation::Finish() {
  // Cleared before the call, so a pose that hides its own object does not finish the clip twice.
  if (const Clip* clip = std::exchange(playing, nullptr)) clip->pose(Owner(), 1);
}

}  // namespace zephrane
