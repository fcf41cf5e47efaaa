// Walks past every screen in every language, pictures each, and fails if one has a flaw.

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "platform/base/format.h"
#include "tools/gallery/tour.h"

using namespace zephrane;

// By width: the desktop window, and a tall phone.
const std::map<int, int> kHeights{{450, 800}, {1125, 2436}};

int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::vector<std::string> languages{"en", "ja", "ko", "zh", "ru"};
  std::vector<int> widths{450, 1125};
  CLI::App program("Pictures every screen and popup, and lists texts and controls that are badly laid out.");
  program.add_option("folder", folder, "Where the pictures go; without it nothing is drawn");
  // One value for each --lang, or a folder named after it would be taken for another language. The
  // option can be repeated.
  program.add_option("--lang", languages, "Only these languages")->allow_extra_args(false);
  program.add_option("--width", widths, "Only the screen of this width")
      ->check(CLI::IsMember(kHeights))
      ->allow_extra_args(false);
  // Returns from main by itself on --help or a bad argument.
  CLI11_PARSE(program, argc, argv);

  int flaws = 0;
  for (const std::string& language : languages) {
    for (const int width : widths) {
      // Always finds a height: both default widths are keys, and IsMember refuses others.
      const int height = kHeights.at(width);
      const std::string name = Format("{}-{}x{}", language, width, height);
      try {
        // The empty path has to stay empty, as that is how Tour knows to draw nothing.
        Tour tour({.locale = language, .width = width, .height = height},
                  folder.empty() ? folder : folder / name);
        tour.Walk();
        flaws += tour.Flaws();
      } catch (const std::exception& lost) {
        // A lost tour ends the program at once, while flaws are only counted and let the other
        // tours go on.
        std::cout << name << ": the tour lost its way: " << lost.what() << '\n';
        return 1;
      }
    }
  }
  return flaws == 0 ? 0 : 1;
}
