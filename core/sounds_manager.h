#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zephrane {

// One operation for each of the game's sounds. Muting is the master volume's business.
class SoundsManager : public Component {
 public:
  static inline Handle<SoundsManager> instance;

  Sound FootStepsAudioSource;
  Sound RopeDropAudioSource;
  Sound LandAudioSource;
  Sound PerfectLandAudioSource;
  Sound DiamondAudioSource;
  Sound DeathAudioSource;
  Sound GameOverAudioSource;
  Sound MenuButtonAudioSource;
  Sound GameOverWinAudioSource;
  Sound HealthAudioSound;
  bool cannotExecuteSound = false;
  float timeToBePaused = 0.1f;

  void PlayMenuButtonSound() const { MenuButtonAudioSource.Play(); }
  void PlayGameOverSound() const { GameOverAudioSource.Play(); }
  void PlayGameOverWinSound() const;                                       // lets one that is playing finish
  void PlayPerfectLandingSound() const { PerfectLandAudioSource.Play(); }  // a power-up
  void PlayDiamondSound() const { DiamondAudioSource.Play(); }             // a coin
  void PlayLifeCollectingSound() const { HealthAudioSound.Play(); }
  void PlayWalkSound() const;
  void PauseWalkSound() const;
  void PlayRopeDropSound() const { RopeDropAudioSource.Play(); }
  void PlayLandingSound() const { LandAudioSource.Play(); }
  void PlayDeathSound() const { DeathAudioSource.Play(); }
  void PlayAudioSource(const Sound& source) const { source.Play(); }

  // Sets cannotExecuteSound for timeToBePaused.
  Routine CanExecuteCountDown();

  void OnCreate() override { instance = this; }
};

}  // namespace zephrane
