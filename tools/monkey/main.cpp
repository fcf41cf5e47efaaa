// Plays at random, one seed after another, and stops at the first broken rule.

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/monkey/monkey.h"

using namespace zephrane;

int main(int argc, char** argv) {
  std::uint64_t firstSeed = 1;
  int seeds = 4;
  float minutes = 10;
  CLI::App program("Taps, drags, waits and restarts at random, watching that the game stays sound.");
  program.add_option("--seed", firstSeed, "The first seed; it also picks the save and the language");
  program.add_option("--seeds", seeds, "How many seeds to play");
  program.add_option("--minutes", minutes, "Game time for each seed");
  CLI11_PARSE(program, argc, argv);

  // Summed over the seeds. Screens shown together each count the frame, so the times can add up to
  // more than was played.
  std::map<std::string, int> framesByScreen;
  for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    // Said beforehand, so that a crash leaves it behind too.
    std::cout << "zephrane-monkey --seeds 1 --seed " << seed << " --minutes " << minutes << std::endl;
    try {
      // Each seed gets a monkey and a game of its own, so nothing carries over from the seed
      // before.
      Monkey monkey(seed);
      monkey.Play(minutes * 60);
      for (const auto& [screen, frames] : monkey.FramesByScreen()) framesByScreen[screen] += frames;
    } catch (const std::exception& broken) {
      // Ends the program at once: later seeds are not played and the table of screens is not
      // printed.
      std::cout << "FAILED with seed " << seed << ": " << broken.what() << '\n';
      return 1;
    }
  }
  // Sixty frames make a second, and the division drops the rest, so 119 frames print as 1 s.
  for (const auto& [screen, frames] : framesByScreen) std::cout << screen << ": " << frames / 60 << " s\n";
}
