#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/application.h"

namespace zephrane {

// Owns the platform's services and runs one frame after another. One exists at a time.
class Runtime {
 public:
  struct Options {
    std::string dataFolder;
    DeviceLanguage language = DeviceLanguage::english;
    int width = 450, height = 800;
    std::uint64_t seed = 1;
    bool developerKeys = false;
    bool useAudioDevice = false;
    std::function<double()> unixSeconds;  // empty for the system's clock
  };

  explicit Runtime(const Options& options);
  ~Runtime();

  // draw runs at its point of the frame, and may be empty.
  void Frame(float realSeconds, const std::function<void()>& draw = {});

  // Seen in the next frame.
  void SetFocus(bool focused);
  // Runs at the start of every frame, for outside services to hand their events to the game.
  void AddEventSource(std::function<void()> poll);

 private:
  void DeliverEvents();

  struct Services;
  std::unique_ptr<Services> services;
};

}  // namespace zephrane
