/*
 * Reads a sound's recipe from JSON and turns it into samples. ReadLayer checks the range of each
 * number, which the later arithmetic relies on. Synthesize lays the notes into one buffer with
 * AddNote, which draws each wave from a fresh Oscillator, and then scales the whole to the peak.
 * Seconds uses the same NoteStart, so the reported length fits the sound.
 */
#include "platform/audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>

#include "platform/base/format.h"
#include "platform/data/json.h"

namespace zephrane {
namespace {

using Wave = Recipe::Wave;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLongestSeconds = 5;

float InRange(const Json& json, float least, float most) {
  const float value = json.Float();
  if (value < least || value > most) json.Reject(Format("expected {} to {}", least, most));
  return value;
}

Wave ReadWave(const Json& json) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},
                                                     {"triangle", Wave::triangle},
                                                     {"reed", Wave::reed},
                                                     {"bell", Wave::bell},
                                                     {"noise", Wave::noise}};
  const auto wave = kWaves.find(json.String());
  if (wave == kWaves.end()) json.Reject("no such wave");
  return wave->second;
}

Recipe::Layer ReadLayer(const Json& json) {
  Recipe::Layer layer{.wave = ReadWave(json["wave"]),
                      .length = InRange(json["length"], 0.01f, kLongestSeconds)};
  for (const Json& note : json["notes"].Items()) layer.notes.push_back(InRange(note, 20, 8000));
  if (layer.notes.empty()) json.Reject("a layer needs a note");

  const auto readOptional = [&](const char* key, float& value, float least, float most) {
    if (json.Has(key)) value = InRange(json[key], least, most);
  };
  readOptional("start", layer.start, 0, kLongestSeconds);
  readOptional("step", layer.step, 0, kLongestSeconds);
  readOptional("sweep", layer.sweep, 0.01f, 10);
  // The attack may not outlast the note, nor be zero, as AddNote divides by it. The default of
  // 0.004 always fits, since the shortest note is 0.01.
  readOptional("attack", layer.attack, 0.001f, layer.length);
  readOptional("decay", layer.decay, 0.1f, 20);
  readOptional("gain", layer.gain, 0, 1);
  return layer;
}

// Tones are sums of a few overtones, which keeps them free of the buzz of sharp corners.
class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave(wave) {}

  float Next(float pitch, float fade) {
    // The part of a cycle that one sample covers, in radians: 441 Hz is a hundredth of a turn, or
    // 100 samples per cycle.
    const float advance = kTurn * pitch / Recipe::kSampleRate;
    // Adding up the phase lets the pitch change without a jump. Wrapping keeps it small and
    // precise, and is seamless because the overtones are whole multiples.
    phase = std::fmod(phase + advance, kTurn);
    switch (wave) {
      case Wave::sine: return Overtone(1);
      case Wave::triangle: return Overtone(1) - Overtone(3) / 9 + Overtone(5) / 25;
      case Wave::reed: return Overtone(1) + Overtone(2) / 4 + Overtone(3) / 3 + Overtone(5) / 10;
      // Higher overtones die away sooner: at a fade of 0.5 the second has a sixth of the base's
      // strength and the fourth a 32nd.
      case Wave::bell: return Overtone(1) + fade * (Overtone(2) / 3 + fade * Overtone(4) / 8);
      case Wave::noise: return Noise(1 - std::exp(-advance));
    }
    return 0;
  }

 private:
  float Overtone(float multiple) const { return std::sin(phase * multiple); }

  // White noise through two low-pass stages, at about the loudness of a tone whatever its pitch.
  float Noise(float openness) {
    // The generator keeps its default seed, so equal noise notes come out the same.
    const float white = 2 * static_cast<float>(random()) / static_cast<float>(random.max()) - 1;
    muffled += openness * (white - muffled);
    twiceMuffled += openness * (muffled - twiceMuffled);
    return 1.5f * twiceMuffled / std::sqrt(openness);
  }

  Wave wave;
  float phase = 0;
  float muffled = 0;
  float twiceMuffled = 0;
  std::minstd_rand random;
};

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * Recipe::kSampleRate); }

float NoteStart(const Recipe::Layer& layer, std::size_t note) {
  return layer.start + layer.step * static_cast<float>(note);
}

void AddNote(const Recipe::Layer& layer, float pitch, std::span<float> samples) {
  Oscillator oscillator(layer.wave);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const float progress = static_cast<float>(index) / static_cast<float>(samples.size());
    // Grows evenly over the attack: 2 ms into one of 4 ms it is 0.5.
    const float rise = std::min(1.0f, progress * layer.length / layer.attack);
    const float fade = std::pow(1 - progress, layer.decay);
    // Adds to what is there, so overlapping notes mix. The sweep is raised to the progress: 400 Hz
    // with a sweep of 2 passes about 566 Hz halfway.
    samples[index] +=
        layer.gain * rise * fade * oscillator.Next(pitch * std::pow(layer.sweep, progress), fade);
  }
}

}  // namespace

Recipe Recipe::Read(const Json& json) {
  Recipe recipe{.peak = InRange(json["peak"], 0, 1)};
  for (const Json& layer : json["layers"].Items()) recipe.layers.push_back(ReadLayer(layer));
  if (recipe.layers.empty()) json.Reject("a sound needs a layer");
  return recipe;
}

float Recipe::Seconds() const {
  float seconds = 0;
  for (const Layer& layer : layers) {
    // Steps are never negative, so the last note ends the layer: start 0.1, step 0.2, length 0.3
    // and three notes give 0.8. ReadLayer makes sure that there is a last note.
    seconds = std::max(seconds, NoteStart(layer, layer.notes.size() - 1) + layer.length);
  }
  return seconds;
}

std::vector<float> Recipe::Synthesize() const {
  std::vector<float> samples;
  for (const Layer& layer : layers) {
    for (std::size_t note = 0; note < layer.notes.size(); ++note) {
      const std::size_t first = SampleCount(NoteStart(layer, note));
      const std::size_t count = SampleCount(layer.length);
      // Only ever grows, with zeros. It may move the samples, so the span is taken afterwards.
      samples.resize(std::max(samples.size(), first + count));
      AddNote(layer, layer.notes[note], std::span(samples).subspan(first, count));
    }
  }

  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A sound of nothing but zeros is left alone, as it would mean dividing by zero. Otherwise a
  // peak of 0.8 over a loudest sample of 1.6 halves each one.
  if (loudest > 0) {
    for (float& sample : samples) sample *= peak / loudest;
  }
  return samples;
}

}  // namespace zephrane
