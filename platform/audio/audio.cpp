/*
 * Keeps a voice for each named sound and counts down its remaining time, whatever the device does.
 * Play and Pause change the voice first and then pass its channel to the speaker, if there is one;
 * Advance runs the time down and updates the speaker.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/recipe.h"
#include "platform/audio/speaker.h"
#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/data/data_files.h"

namespace zephrane {
namespace {

constexpr const char* kRecipeFile = "sounds.json";

}  // namespace

Audio::Audio(bool useDevice) {
  std::vector<Recipe> recipes;
  for (const auto& [name, json] : DataFiles::Load(kRecipeFile).Members()) {
    // Speaker finds a clip by this number, so it must be the recipe's place in the list: the third
    // sound gets 2.
    const int channel = static_cast<int>(recipes.size());
    voices[name] = {.channel = channel, .seconds = recipes.emplace_back(Recipe::Read(json)).Seconds()};
  }
  if (useDevice) speaker = std::make_unique<Speaker>(std::move(recipes));
}

// Defined here because unique_ptr can destroy a Speaker only where the whole type is known.
Audio::~Audio() = default;

float Audio::MasterVolume() { return Current().masterVolume; }
void Audio::SetMasterVolume(float volume) { Current().masterVolume = std::clamp(volume, 0.0f, 1.0f); }
int Audio::TimesPlayed(std::string_view name) { return Current().VoiceOf(name).timesPlayed; }

void Audio::Advance(float realSeconds) {
  for (auto& [name, voice] : voices) voice.secondsLeft = std::max(0.0f, voice.secondsLeft - realSeconds);
  // The speaker's first Update also starts opening the device, so nothing is heard before this has
  // run.
  if (speaker) speaker->Update(masterVolume);
}

bool Audio::HasDevice() const { return speaker && speaker->IsReady(); }

Audio::Voice& Audio::VoiceOf(std::string_view name) {
  const auto voice = voices.find(name);
  if (voice == voices.end()) throw Failure(Format("{}: \"{}\" is missing", kRecipeFile, name));
  return voice->second;
}

void Audio::Play(std::string_view name) {
  Voice& voice = VoiceOf(name);
  voice.secondsLeft = voice.seconds;
  ++voice.timesPlayed;
  if (speaker) speaker->Play(voice.channel, masterVolume);
}

// Nothing resumes a sound, as playing always starts it over, so a pause is a stop.
void Audio::Pause(std::string_view name) {
  Voice& voice = VoiceOf(name);
  voice.secondsLeft = 0;
  if (speaker) speaker->Stop(voice.channel);
}

}  // namespace zephrane
