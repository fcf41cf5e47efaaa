#pragma once

#include <string>
#include <string_view>

namespace zephrane {

// One of the sounds of data/sounds.json. Each has one voice, which all its copies share.
class Sound {
 public:
  Sound() = default;  // plays nothing
  explicit Sound(std::string_view name) : name(name) {}

  // From the start, also when it is already playing. An unknown name is a Failure.
  void Play() const;
  void Pause() const;
  bool IsPlaying() const;

 private:
  std::string name;
};

}  // namespace zephrane
