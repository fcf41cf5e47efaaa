#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/single.h"

namespace zephrane {

class Speaker;

// Plays the sounds of data/sounds.json. What the game can ask about a sound follows the clock of Advance and
// never the device, so a run is the same with and without one.
class Audio : public Single<Audio> {
 public:
  // Silent if `useDevice` is false or there is no device. A malformed recipe is a Failure.
  explicit Audio(bool useDevice);
  ~Audio();

  // From 0 to 1.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  // How often the sound was started, heard or not.
  static int TimesPlayed(std::string_view name);

  // Once a frame, with time that no pause holds up.
  void Advance(float realSeconds);

  // Whether a device is open by now.
  bool HasDevice() const;

 private:
  friend class Sound;
  struct Voice {
    int channel = 0;
    float seconds = 0;
    float secondsLeft = 0;
    int timesPlayed = 0;
  };

  Voice& VoiceOf(std::string_view name);
  void Play(std::string_view name);
  void Pause(std::string_view name);

  std::map<std::string, Voice, std::less<>> voices;
  float masterVolume = 1;
  std::unique_ptr<Speaker> speaker;
};

}  // namespace zephrane
