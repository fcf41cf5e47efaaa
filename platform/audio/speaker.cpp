/*
 * Makes the clips on a thread of its own and plays them through SDL_mixer, with a channel per
 * sound. The first Update starts the thread. Until Open has finished, or for good if no device
 * opens, Play returns at once, so a sound asked for in that time is dropped and not caught up
 * later.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace zephrane {
namespace {

constexpr int kBufferSamples = 512;

bool OpenDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no change of format makes SDL convert to whatever the device wants.
  if (started && Mix_OpenAudioDevice(Recipe::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
    return true;
  }
  Log::Warning(Format("No audio device, so the game is silent: {}", SDL_GetError()));
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

Speaker::Speaker(std::vector<Recipe> recipes) : recipes(std::move(recipes)) {}

Speaker::~Speaker() {
  // The thread may still be filling the members, and a std::thread must not be destroyed unjoined.
  if (opener.joinable()) opener.join();
  if (!ready) return;
  for (Mix_Chunk* clip : clips) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Update(float volume) {
  // The thread stays joinable until the destructor, so a device that failed to open is not tried
  // again.
  if (!opener.joinable()) {
    opener = std::thread([this] {
      Open();
      SDL_TLSCleanup();  // SDL frees its error text only for threads that it started
    });
  }
  if (ready) SetVolume(volume);
}

void Speaker::Play(int channel, float volume) {
  if (!ready) return;
  SetVolume(volume);
  Mix_PlayChannel(channel, clips[channel], 0);
}

void Speaker::Stop(int channel) {
  if (ready) Mix_HaltChannel(channel);
}

void Speaker::Open() {
  if (!OpenDevice()) return;
  Mix_AllocateChannels(static_cast<int>(recipes.size()));
  samples.reserve(recipes.size());
  for (const Recipe& recipe : recipes) {
    auto& wave = samples.emplace_back();
    for (const float sample : recipe.Synthesize())
      wave.push_back(static_cast<std::int16_t>(sample * INT16_MAX));
    const auto bytes = static_cast<Uint32>(wave.size() * sizeof wave[0]);
    // The clip points into wave without a copy, so the samples must stay in place as long as the
    // clips are in use.
    clips.push_back(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(wave.data()), bytes));
  }
  // Set last, as Play looks up clips once it is true.
  ready = true;
}

void Speaker::SetVolume(float volume) {
  constexpr int kAllChannels = -1;
  Mix_Volume(kAllChannels, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace zephrane
