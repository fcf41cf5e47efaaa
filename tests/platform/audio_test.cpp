/*
 * Tests how recipes become samples and how Audio plays them, with and without a device. The Sounds
 * tests synthesize recipes and measure the result. The Audio tests move time with Advance, so a
 * sound ends by counted seconds and not by waiting. Where a device matters, an SDL hint picks the
 * driver before Audio is built.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "platform/audio/recipe.h"
#include "platform/audio/sound.h"
#include "platform/data/data_files.h"
#include "tests/platform/fails_with.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

// The pitch of the sine that is as shrill as these samples, in hertz.
double Brightness(const std::vector<float>& samples) {
  double power = 0, change = 0;
  // Starts at 1, as each sample is compared with the one before it.
  for (std::size_t index = 1; index < samples.size(); ++index) {
    power += std::pow(samples[index], 2);
    change += std::pow(samples[index] - samples[index - 1], 2);
  }
  // Neighbouring samples of a sine of frequency f differ, in root mean square, by about
  // 2*pi*f/rate times its own level; this solves for f. The loudness cancels out. Pure silence
  // gives 0/0, a NaN, which fails every EXPECT_LT.
  return std::sqrt(change / power) * Recipe::kSampleRate / (2 * M_PI);
}

TEST(Sounds, AreShortAudibleAndGentle) {
  for (const auto& [name, json] : DataFiles::Load("sounds.json").Members()) {
    SCOPED_TRACE(name);
    const Recipe recipe = Recipe::Read(json);
    const std::vector<float> samples = recipe.Synthesize();
    EXPECT_LT(recipe.Seconds(), 1.5f);
    EXPECT_NEAR(static_cast<double>(samples.size()) / Recipe::kSampleRate, recipe.Seconds(), 0.001);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The peak may lie on either side of zero, hence the larger of the negated lowest and the
    // highest sample.
    EXPECT_GT(std::max(-lowest, highest), 0.05f);
    EXPECT_LT(std::max(-lowest, highest), 0.35f) << "leaves too little room for other sounds";
    // A sound that starts or ends away from zero makes the speaker jump.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f) << "clicks";
    EXPECT_LT(Brightness(samples), 2500) << "is harsh";
  }
}

TEST(Sounds, ANoteHasItsPitch) {
  const auto json = Json::Parse(R"({"peak": 1, "layers": [{"wave": "sine", "notes": [440], "length": 1}]})");
  EXPECT_NEAR(Brightness(Recipe::Read(*json).Synthesize()), 440, 2);
}

TEST(Sounds, ABadRecipeIsNamed) {
  // Each layer has a single fault, so the message can only come from that one.
  for (const auto& [layer, cause] : {std::pair{R"({"wave": "horn", "notes": [440], "length": 1})", "wave"},
                                     {R"({"wave": "sine", "notes": [], "length": 1})", "needs a note"},
                                     {R"({"wave": "sine", "notes": [440], "length": -1})", "length"}}) {
    const Json json = Json::Object().Set("peak", 1).Set("layers", Json::Array().Append(*Json::Parse(layer)));
    EXPECT_THAT([&] { Recipe::Read(json); }, FailsWith(cause));
  }
}

TEST(Audio, ASoundPlaysForItsLengthWithoutADevice) {
  Audio audio(false);
  const float seconds = Recipe::Read(DataFiles::Load("sounds.json")["win"]).Seconds();
  const Sound win("win");
  // The second Play must start over: without that, the check would come at 1.8 lengths and find
  // the sound finished. The later 0.2 brings the second run to 1.1 lengths, past its end.
  for (int start = 0; start < 2; ++start) {
    win.Play();
    audio.Advance(0.9f * seconds);
    EXPECT_TRUE(win.IsPlaying());
  }
  EXPECT_FALSE(Sound("coin").IsPlaying());
  audio.Advance(0.2f * seconds);
  EXPECT_FALSE(win.IsPlaying());

  win.Play();
  win.Pause();
  // A Sound without a name may be played and does nothing. The three counted plays are the two in
  // the loop and the one that was paused.
  Sound().Play();
  EXPECT_FALSE(win.IsPlaying());
  EXPECT_EQ(Audio::TimesPlayed("win"), 3);
  EXPECT_THAT([] { Sound("trumpet").Play(); }, FailsWith("trumpet"));
}

TEST(Audio, ReachesTheDeviceAtTheMasterVolume) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const ScratchFolder folder;
  folder.Write("sounds.json",
               R"({"hum": {"peak": 1, "layers": [{"wave": "sine", "notes": [99], "length": 5}]}})");
  // The scratch folder is in force only while Audio is constructed; the folder setting is shared,
  // so it is put back at once.
  DataFiles::UseFolder(folder.path);
  Audio audio(true);
  DataFiles::UseFolder({});

  Audio::SetMasterVolume(0);
  // The device may take a while to open, so this polls for up to 6000 times 5 ms, or 30 seconds.
  for (int wait = 0; wait < 6000 && !audio.HasDevice(); ++wait) {
    audio.Advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(audio.HasDevice());
  Sound("hum").Play();
  EXPECT_EQ(Mix_Playing(0), 1);
  // A volume of -1 only asks. The new master volume is checked after an Advance, which carries it
  // to the channel.
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  Audio::SetMasterVolume(1);
  audio.Advance(0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  Sound("hum").Pause();
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST(Audio, PlaysOnInSilenceWhenTheDeviceCannotOpen) {
  // No driver has this name, so opening fails, yet the sound must still count as playing.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
  Audio audio(true);
  audio.Advance(0);
  Sound("coin").Play();
  EXPECT_TRUE(Sound("coin").IsPlaying());
  EXPECT_FALSE(audio.HasDevice());
}

}  // namespace
}  // namespace zephrane
