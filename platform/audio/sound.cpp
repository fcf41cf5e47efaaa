/*
 * Forwards each call by name to the current Audio, but stops a nameless sound here, since VoiceOf
 * throws for a missing name.
 */
#include "platform/audio/sound.h"

#include "platform/audio/audio.h"

namespace zephrane {

void Sound::Play() const {
  if (!name.empty()) Audio::Current().Play(name);
}

void Sound::Pause() const {
  if (!name.empty()) Audio::Current().Pause(name);
}

bool Sound::IsPlaying() const { return !name.empty() && Audio::Current().VoiceOf(name).secondsLeft > 0; }

}  // namespace zephrane
