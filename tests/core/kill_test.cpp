#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

#include "core/save_helper.h"
#include "platform/base/failure.h"
#include "platform/store/store.h"
#include "tests/support/game.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

using Time = std::chrono::steady_clock;

constexpr int kKills = 20;  // --gtest_repeat gives more: every run draws other moments
constexpr std::array kButtons{"buyFlares", "buyShield", "buyBooster", "buyAmmo"};
constexpr int kPurchases = 5 * kButtons.size();  // all that the shop has
constexpr int kWritesOfAPurchase = 10;           // roughly

// All that a purchase changes.
Store::Values Belongings() {
  Store::Values values;
  for (const char* key :
       {"SPECIALPOINTS", "fcount", "scount", "bcount", "acount", "shieldIndex", "boosterIndex", "ammoIndex",
        "FlaresBought", "ShieldBought", "BoosterBought", "AmmoBought"}) {
    if (const auto value = Store::Get(key)) values[key] = *value;
  }
  const SaveState record = SaveHelper::Deserialize(Store::GetString("save")).value();
  values["record"] = record.flareCount + record.bonusSTime + record.bonusBTime;
  return values;
}

// A rich player in the shop.
class Shopper : public Game {
 public:
  explicit Shopper(const std::string& folder)
      : Game({{"PlayerLevel", 45}, {"SPECIALPOINTS", 20'000}}, {.dataFolder = folder}) {
    Tap("shop");
    Wait(0.5f);
  }

  // Touches a button and lifts the finger: the next frame buys and commits.
  void Choose(int purchase) {
    Down(0, FindControl(kButtons[purchase % kButtons.size()]).value().rect.Center());
    Frame();
    Up(0);
  }
};

// The belongings before the first purchase and after each, when nothing goes wrong.
std::vector<Store::Values> ShopInPeace() {
  Shopper shopper("");
  std::vector steps{Belongings()};
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    const int coins = shopper.Coins();
    shopper.Choose(purchase);
    shopper.Wait(0.5f);
    EXPECT_LT(shopper.Coins(), coins) << "purchase " << purchase;
    steps.push_back(Belongings());
  }
  return steps;
}

// A timer of the kernel's, because on a busy machine another process would strike long after the moment.
void DieIn(std::chrono::duration<double> delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const auto nanoseconds = std::chrono::ceil<std::chrono::nanoseconds>(delay).count() + 1;
  const itimerspec when{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr)) std::abort();
}

// A commit takes microseconds, which a timer seldom hits, so half the kills come right after a write.
void DieAfterWrites(int count) {
  static int writesLeft = count;
  const auto writeThenDie = +[](int file, const void* bytes, std::size_t size, off64_t offset) {
    const ssize_t written = pwrite64(file, bytes, size, offset);
    if (--writesLeft == 0) raise(SIGKILL);
    return written;
  };
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(writeThenDie));
}

// Reports '<' before the frame of each purchase and '>' after it. It is killed in a random one, or soon
// after.
[[noreturn]] void ShopUntilKilled(const std::string& folder, int reports) noexcept {
  std::random_device chance;
  const int fatal = std::uniform_int_distribution(1, kPurchases - 1)(chance);
  const bool timed = std::bernoulli_distribution()(chance);
  const auto report = [&](char mark) {
    if (write(reports, &mark, 1) != 1) std::abort();
  };

  Shopper shopper(folder);
  Time::duration lastFrame{};
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    shopper.Choose(purchase);
    report('<');
    if (purchase == fatal && timed) DieIn(lastFrame * std::uniform_real_distribution()(chance));
    if (purchase == fatal && !timed)
      DieAfterWrites(std::uniform_int_distribution(1, kWritesOfAPurchase)(chance));
    const auto start = Time::now();
    shopper.Frame();
    lastFrame = Time::now() - start;
    report('>');
  }
  raise(SIGKILL);
  std::abort();
}

std::string ReportsOfAKilledShopper(const std::string& folder) {
  int ends[2];
  if (pipe(ends) != 0) throw Failure("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) ShopUntilKilled(folder, ends[1]);
  close(ends[1]);

  std::string reports;
  for (char mark; read(ends[0], &mark, 1) == 1;) reports += mark;
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw Failure("the game ended before it was killed");
  return reports;
}

TEST(Kill, LeavesEachPurchaseWholeOrNotAtAllAndLosesNoneThatWasCommitted) {
  const auto steps = ShopInPeace();
  int undone = 0, kept = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const ScratchFolder folder;
    const std::string reports = ReportsOfAKilledShopper(folder.path);
    const int begun = std::ranges::count(reports, '<'), committed = std::ranges::count(reports, '>');

    Store store(folder.path);
    ASSERT_FALSE(store.TakeTrouble());
    ASSERT_THAT(Belongings(), testing::AnyOf(steps[committed], steps[begun])) << reports;
    if (begun > committed) ++(Belongings() == steps[begun] ? kept : undone);
  }
  std::printf("%d kills: %d undid a purchase, %d came just after its commit\n", kKills, undone, kept);
  EXPECT_GT(undone + kept, 0) << "no kill fell inside a purchase";
}

}  // namespace
}  // namespace zephrane
