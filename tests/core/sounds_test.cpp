/*
 * Calls every listed SoundsManager operation twice in a row and compares how often the audio layer
 * started the clip of that name. The Game is built first because the calls go through
 * SoundsManager::instance.
 */
#include <gtest/gtest.h>

#include "core/sounds_manager.h"
#include "platform/audio/audio.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

TEST(Sounds, EachOperationPlaysItsOwnAndOnlyTheLongOnesAreNotRestarted) {
  struct Case {
    void (SoundsManager::*play)() const;
    const char* name;
    // Starts expected from two calls: 2 when the second call starts the clip again, 1 when it is
    // ignored because the clip is still playing.
    int starts;
  };
  Game game;
  for (const auto& [play, name, starts] : {Case{&SoundsManager::PlayMenuButtonSound, "button", 2},
                                           {&SoundsManager::PlayGameOverSound, "gameOver", 2},
                                           {&SoundsManager::PlayGameOverWinSound, "win", 1},
                                           {&SoundsManager::PlayPerfectLandingSound, "powerUp", 2},
                                           {&SoundsManager::PlayDiamondSound, "coin", 2},
                                           {&SoundsManager::PlayLifeCollectingSound, "life", 2},
                                           {&SoundsManager::PlayWalkSound, "footsteps", 1},
                                           {&SoundsManager::PlayRopeDropSound, "ropeDrop", 2},
                                           {&SoundsManager::PlayLandingSound, "land", 2},
                                           {&SoundsManager::PlayDeathSound, "death", 2}}) {
    // Counting from here leaves out starts from before this case.
    const int before = Audio::TimesPlayed(name);
    for (int call = 0; call < 2; ++call) (*SoundsManager::instance.*play)();
    EXPECT_EQ(Audio::TimesPlayed(name) - before, starts) << name;
  }
}

}  // namespace
}  // namespace zephrane
