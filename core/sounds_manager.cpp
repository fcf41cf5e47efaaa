/*
 * Starts the walking and winning sounds only if they are not playing yet, so that repeated calls
 * do not restart them, and raises a flag for a short, timed pause.
 */
#include "core/sounds_manager.h"

namespace zephrane {
namespace {

void PlayUnlessPlaying(const Sound& sound) {
  if (!sound.IsPlaying()) sound.Play();
}

}  // namespace

void SoundsManager::PlayGameOverWinSound() const { PlayUnlessPlaying(GameOverWinAudioSource); }

void SoundsManager::PlayWalkSound() const { PlayUnlessPlaying(FootStepsAudioSource); }

void SoundsManager::PauseWalkSound() const {
  if (FootStepsAudioSource.IsPlaying()) FootStepsAudioSource.Pause();
}

Routine SoundsManager::CanExecuteCountDown() {
  cannotExecuteSound = true;
  co_await Seconds(timeToBePaused);
  cannotExecuteSound = false;
}

}  // namespace zephrane
