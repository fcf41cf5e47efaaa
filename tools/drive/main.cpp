// Plays the real game without a window: one command a line in, one line of JSON out. See docs/tools.md.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "tests/support/rig.h"
#include "tools/drive/commands.h"

using namespace zephrane;

namespace {

void Drive(Rig& rig) {
  // HasQuit is asked first, so that no further line is waited for once the game has ended.
  for (std::string line; !rig.HasQuit() && std::getline(std::cin, line);) {
    const auto answer = RunCommand(rig, line);
    // Text that is not valid UTF-8 gets replacement characters instead of throwing. The flush in
    // endl lets a program at the other end read each answer before it sends the next command.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Rig::Options options{.webPatience = 0.25f};
  // Starts from the rig's own defaults, which stay when --size is not given.
  std::vector<int> size{options.width, options.height};
  std::string authorityFile;

  CLI::App program("Plays Zephrane Combat without a window, by commands from standard input.");
  program.add_option("--data-dir", options.dataFolder, "Where progress is kept")->required();
  program.add_option("--seed", options.seed, "Of all chance");
  program.add_option("--lang", options.locale, "The device's locale: en, ja, ko, zh_CN, zh_TW, ru, ...");
  program.add_option("--size", size, "In pixels: 450x800")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 8192));
  program.add_option("--now", options.now, "The local time at the start: 2026-01-31T12:00:00");
  auto* server =
      program.add_option("--server", options.server, "https://HOST:PORT, in place of the stand-in");
  program.add_option("--ca", authorityFile, "A certificate to trust for it")
      ->needs(server)
      ->check(CLI::ExistingFile);
  // The exclamation mark turns the flag round: giving it sets videos to false.
  program.add_flag("!--no-videos", options.videos, "No rewarded video ever loads");
  CLI11_PARSE(program, argc, argv);

  options.width = size[0];
  options.height = size[1];
  // Without --ca nothing opens, and the certificate stays empty.
  std::ifstream authority(authorityFile);
  options.serverCertificate.assign(std::istreambuf_iterator<char>(authority), {});
  try {
    // Built inside the try, so that a Failure while starting up is also logged and ends with exit
    // code 1.
    Rig rig(options);
    Drive(rig);
  } catch (const Failure& failure) {
    Log::Error(failure.what());
    return 1;
  }
}
