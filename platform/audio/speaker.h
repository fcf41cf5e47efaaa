#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/audio/recipe.h"

struct Mix_Chunk;

namespace zephrane {

// The audio device, with one channel for each recipe. It opens in the background; until then, and for good
// if there is no device, it is silent.
class Speaker {
 public:
  explicit Speaker(std::vector<Recipe> recipes);
  ~Speaker();

  // Once a frame. The first call starts the opening: by then the window is up, so that two threads never
  // start SDL's subsystems at once.
  void Update(float volume);

  bool IsReady() const { return ready; }
  void Play(int channel, float volume);
  void Stop(int channel);

 private:
  void Open();
  void SetVolume(float volume);

  std::vector<Recipe> recipes;
  std::vector<std::vector<std::int16_t>> samples;
  std::vector<Mix_Chunk*> clips;
  std::atomic<bool> ready = false;
  std::thread opener;
};

}  // namespace zephrane
