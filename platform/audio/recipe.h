#pragma once

#include <vector>

namespace zephrane {

class Json;

// How one sound is made: layers of notes, mixed and then scaled so that the loudest sample is `peak`.
struct Recipe {
  enum class Wave { sine, triangle, reed, bell, noise };

  struct Layer {
    Wave wave = Wave::sine;
    std::vector<float> notes;  // in hertz; for noise, the pitch above which it is muffled
    float start = 0;           // of the first note; all times are seconds
    float step = 0;            // from one note's start to the next
    float length = 0;          // of each note
    float sweep = 1;           // a note's last pitch over its first
    float attack = 0.004f;
    float decay = 2;  // 1 fades evenly, more is a sharper pluck
    float gain = 1;
  };

  static constexpr int kSampleRate = 44100;

  // A value that is missing or out of range is a Failure.
  static Recipe Read(const Json& json);

  float Seconds() const;
  std::vector<float> Synthesize() const;  // mono

  float peak = 0;
  std::vector<Layer> layers;
};

}  // namespace zephrane
