// An automatic player. It acts only by touches and knows only what a player sees, and so proves the career's
// curve.

#include <CLI/CLI.hpp>

#include "platform/base/log.h"
#include "tools/pilot/career.h"
#include "tools/pilot/house_pilots.h"

using namespace zephrane;

int main(int argc, char** argv) {
  Flight flight;
  bool career = false, unsteered = false;
  std::string housePilotsFile;

  CLI::App program("Flies Zephrane Combat without a window. Exits with 0 when the task succeeds.");
  program.add_option("--seed", flight.seed, "Of all chance");
  // Counts for the career alone; the other two tasks do not look at it.
  program.add_flag("--buttons", flight.rotateButtons,
                   "Steer with the rotate buttons instead of the joystick");
  // Exactly one task must be given, which is why the last return in the try block needs no check
  // of its own.
  auto* task = program.add_option_group("Task")->require_option(1);
  task->add_flag("--career", career, "From a fresh store to free play, no level in more than ten tries");
  task->add_flag("--unsteered", unsteered,
                 "Every level once without steering, winning fewer than one in ten");
  task->add_option("--record-house-pilots", housePilotsFile,
                   "Write real matches to this file for the server");
  // Returns from main on a call for help or on bad arguments, before a game is started.
  CLI11_PARSE(program, argc, argv);

  // A task that fails and one that throws both end in 1, but only a throw is logged here.
  try {
    if (career) return FlyCareer(flight) ? 0 : 1;
    if (unsteered) return FlyUnsteered(flight) ? 0 : 1;
    return RecordHousePilots(housePilotsFile, flight.seed) ? 0 : 1;
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return 1;
  }
}
