// Measures the game at 450x800. A benchmark, not a test: run the release build on a quiet machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flight/plane.h"
#include "tools/bench/dogfight.h"

namespace zephrane {
namespace {

constexpr int kMinute = 60 * 60;  // frames
// Given to a second copy of this program, which then draws one frame and ends instead of running
// benchmarks.
constexpr std::string_view kFirstFrameFlag = "--draw-first-frame";

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A figure from one of this process's tables in /proc.
double ProcessFigure(const std::string& table, const std::string& name) {
  std::ifstream file("/proc/self/" + table);
  double value = 0;
  for (std::string word; file >> word;) {
    // The tables have lines such as "VmRSS: 51200 kB", of which this takes the 51200. A name that
    // is not there gives 0.
    if (word == name + ":") file >> value;
  }
  return value;
}

// The table counts in units of 1024 bytes, so 51200 becomes 50 MiB.
double ResidentMiB() { return ProcessFigure("status", "VmRSS") / 1024; }

// From the start of a new process, libraries and all.
void FirstFrame(benchmark::State& state) {
  // With exec the shell turns into the game instead of waiting beside it. The quotes keep a path
  // with spaces in one piece.
  const std::string command = "exec '" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " +
                              std::string(kFirstFrameFlag);
  for (auto _ : state) {
    FILE* child = nullptr;
    // The read blocks until the child writes its newline after the first frame, so the child's
    // shutdown is not timed. The library wants seconds, hence the division.
    state.SetIterationTime(MillisecondsOf([&] { std::fgetc(child = popen(command.c_str(), "r")); }) / 1000);
    // A child that dies early also ends the read, so its exit status has to tell success from
    // failure.
    if (pclose(child) != 0) state.SkipWithError("the game did not start");
  }
}

// The slowest drawn frame while each screen opens for the first time.
void FirstOpenings(benchmark::State& state, const char* locale) {
  // With no patience for the web, waiting for replies stays out of the frame times.
  Rig rig({.locale = locale, .webPatience = 0, .realTimeWeb = false});
  std::string slowestStep;
  double slowest = 0;
  const auto play = [&](const std::string& step, int frames) {
    while (frames-- > 0) {
      const double taken = MillisecondsOf([&] { rig.Frame(true); });
      if (taken > slowest) std::tie(slowest, slowestStep) = std::pair(taken, step);
    }
  };
  // The very first frame is drawn outside the measurement; FirstFrame is there for that.
  rig.Frame(true);
  for (auto _ : state) {
    play("menu", 5 * 60);
    std::istringstream road(
        "settings close trial close leaderboard close shop specialTab play play next next next next next "
        "next continue "
        "pause home nextMode play home nextMode play play cancel home previousMode previousMode play play");
    for (std::string control; road >> control;) {
      const auto found = rig.FindControl(control);
      if (!found) return state.SkipWithError(("cannot tap " + control).c_str());
      // TryTap would run frames of its own outside the timing. Here the touch only waits for the
      // next frame, which play times.
      rig.Down(0, found->rect.Center());
      rig.Up(0);
      play(control, 40);
    }
    Plane::instance->Explode();
    play("game over", 2 * 60);
  }
  state.counters["slowest_ms"] = slowest;
  state.SetLabel("after " + slowestStep);
}

void DogfightFrame(benchmark::State& state, bool draw) {
  Dogfight dogfight;
  // Two seconds of warming up, in the same drawing mode as the measured frames.
  for (int frame = 0; frame < 120; ++frame) dogfight.Frame(draw);

  std::vector<double> times;
  for (auto _ : state) times.push_back(MillisecondsOf([&] { dogfight.Frame(draw); }));
  std::ranges::sort(times);
  // With 18000 sorted times this is the one at index 17820, so about one frame in a hundred is
  // slower.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

// One frame in a second is drawn.
void AnHourOfDogfight(benchmark::State& state) {
  Dogfight dogfight;
  const auto fly = [&](int minutes) {
    for (int frame = 0; frame < minutes * kMinute; ++frame) dogfight.Frame(frame % 60 == 0);
  };
  // Ten minutes go by first, so that memory taken once and then kept does not count as growth.
  fly(10);
  const double before = ResidentMiB();
  for (auto _ : state) fly(60);
  state.counters["growth_MiB"] = ResidentMiB() - before;
  state.counters["peak_MiB"] = ProcessFigure("status", "VmHWM") / 1024;
}

void IdleMenuFrame(benchmark::State& state) {
  Game game;
  game.Wait(10);
  // syscw counts the write calls of the whole process. The counter reports their sum over all the
  // measured frames, not a figure per frame.
  const double before = ProcessFigure("io", "syscw");
  for (auto _ : state) game.Frame();
  state.counters["writes"] = ProcessFigure("io", "syscw") - before;
}

BENCHMARK(FirstFrame)->Iterations(10)->UseManualTime();
// Before any other game is built in this process, so that the peak is of this game alone.
BENCHMARK(AnHourOfDogfight)->Iterations(1);
BENCHMARK_CAPTURE(FirstOpenings, en, "en")->Iterations(1);
BENCHMARK_CAPTURE(FirstOpenings, ja, "ja")->Iterations(1);
BENCHMARK_CAPTURE(DogfightFrame, undrawn, false)->Iterations(5 * kMinute);
BENCHMARK_CAPTURE(DogfightFrame, drawn, true)->Iterations(kMinute);
BENCHMARK(IdleMenuFrame)->Iterations(kMinute);

}  // namespace
}  // namespace zephrane

int main(int argc, char** argv) {
  // Checked before the benchmark library sees the arguments, since this flag is not one of its
  // own.
  if (argc == 2 && argv[1] == zephrane::kFirstFrameFlag) {
    zephrane::Rig rig({});
    rig.Frame(true);
    std::putchar('\n');
    // Output to a pipe is buffered, so without the flush the parent would not get the newline
    // until exit. A successful flush returns 0, which serves as the exit code.
    return std::fflush(stdout);
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
