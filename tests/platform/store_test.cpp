/*
 * The tests open a store in a scratch folder, change values through static calls that reach the
 * open store, and then look at what a new store, a separate database connection or the raw files
 * show. Changes stay in memory until a commit, which stands for the end of a frame, or until the
 * store is closed. The harder cases are made for real: a killed process, damaged files, and a
 * limit on file size that makes writes fail.
 */
#include "platform/store/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "tests/platform/fails_with.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// While it lives, this process can write nothing to any file.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because an ordinary process may raise its soft limit again
    // only up to that.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes first and the signal handler after it, so that no write can meet the limit
    // with the usual handler in place, which by default ends the process.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  rlimit usual{};
  // As a member initialiser this runs before the constructor's body, so the signal is already
  // ignored when the limit drops. Writes then fail with an error instead of killing the process.
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class StoreTest : public testing::Test {
 protected:
  // There is no commit here: closing the store at the end of the scope writes the value.
  void SaveCoins(int coins) {
    Store store(folder.path);
    Store::SetInt("coins", coins);
  }

  // What another program finds in the file at this moment.
  std::string CoinsOnDisk() const {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder.path / "progress.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string coins;
    const auto keep = [](void* text, int, char** row, char**) {
      *static_cast<std::string*>(text) = row[0];
      return 0;
    };
    // If there is no such row, the callback never runs and the result stays empty.
    sqlite3_exec(database, "SELECT value FROM entries WHERE key = 'coins'", keep, &coins, nullptr);
    sqlite3_close(database);
    return coins;
  }

  ScratchFolder folder;
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesUntilTheyAreDeleted) {
  // A quote that could end an SQL string, a zero byte and a byte that is not valid UTF-8. The
  // suffix keeps what follows the zero, which a plain C string would lose.
  const std::string odd = "'; DROP TABLE entries; --\0\xFF"s;
  {
    Store store(folder.path);
    Store::SetInt("int", INT32_MIN);
    Store::SetFloat("whole", 2);
    Store::SetFloat("tenth", 0.1f);
    Store::SetFloat("nan", NAN);
    Store::SetString("digits", "007");
    Store::SetString("empty", "");
    Store::SetString(odd, odd);
    Store::SetInt("gone", 1);
    store.Commit();
    // The row has been committed by now, so closing the store must carry out the deletion on disk
    // and not just forget a pending change.
    Store::Delete("gone");
  }
  {
    Store store(folder.path);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_EQ(Store::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    EXPECT_EQ(Store::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_EQ(Store::GetString("digits"), "007");
    EXPECT_EQ(Store::GetString("empty", "absent"), "");
    EXPECT_EQ(Store::GetString(odd), odd);
    // The value was stored as a float, so reading it as an integer gives the fallback, although 2
    // is a whole number.
    EXPECT_EQ(Store::GetInt("whole", -1), -1);
    EXPECT_FALSE(Store::Has("gone"));
    Store::DeleteAll();
    // Set after the deletion and before any commit, this must survive it, so the order of changes
    // within a frame counts.
    Store::SetInt("after", 1);
  }
  Store store(folder.path);
  EXPECT_FALSE(Store::Has("int"));
  EXPECT_TRUE(Store::Has("after"));
}

TEST_F(StoreTest, OnlyItsOwnerCanReadIt) {
  const fs::path home = folder.path / "share" / "game";
  Store store(home);
  Store::SetInt("coins", 1);
  store.Commit();
  // This makes sure that the log is there, so that the loop below checks its permissions too.
  ASSERT_TRUE(fs::exists(home / "progress.db-wal"));
  const auto others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(home).permissions() & others, fs::perms::none);
  for (const auto& file : fs::directory_iterator(home)) {
    EXPECT_EQ(file.status().permissions() & others, fs::perms::none) << file;
  }
}

TEST_F(StoreTest, AFrameThatEndsAsItBeganWritesNothing) {
  Store store(folder.path);
  Store::SetInt("coins", 5);
  store.Commit();
  // A commit that writes adds to the log, so unchanged bytes mean that nothing was written.
  const std::string before = folder.Read("progress.db-wal");
  Store::SetInt("coins", 6);
  Store::Delete("coins");
  Store::SetInt("coins", 5);
  store.Commit();
  EXPECT_EQ(folder.Read("progress.db-wal"), before);
}

TEST_F(StoreTest, FlushWaitsForTheEndOfTheFrame) {
  SaveCoins(1);
  Store store(folder.path);
  Store::SetInt("coins", 2);
  Store::Flush();
  // The flush has not written yet, so another connection still finds the old value.
  EXPECT_EQ(CoinsOnDisk(), "1");
  Store::SetString("plane", "bought in the same frame");
  store.Commit();
  EXPECT_EQ(CoinsOnDisk(), "2");
  // The text must be in the main file and not just in the log beside it, which is what the flush
  // adds to the commit.
  EXPECT_THAT(folder.Read("progress.db"), testing::HasSubstr("bought in the same frame"));
}

TEST_F(StoreTest, RefusesASecondCopyUntilTheFirstIsKilledAndKeepsItsWholeFrames) {
  const pid_t firstCopy = fork();
  ASSERT_GE(firstCopy, 0);
  if (firstCopy == 0) {
    Store store(folder.path);
    Store::SetInt("coins", 100);
    store.Commit();
    Store::SetInt("coins", 0);
    // The child stops itself with 0 set but not committed. The parent waits for that stop, tries a
    // second store while the first is still open, and then kills the child, so that no destructor
    // gets to save the 0. The committed 100 is what remains.
    raise(SIGSTOP);
    _exit(0);
  }
  waitpid(firstCopy, nullptr, WUNTRACED);
  EXPECT_THAT([&] { Store second(folder.path); }, FailsWith("already running"));
  kill(firstCopy, SIGKILL);
  waitpid(firstCopy, nullptr, 0);

  Store store(folder.path);
  EXPECT_EQ(Store::GetInt("coins"), 100);
}

TEST_F(StoreTest, KeepsEveryUnreadableFileAndStartsAfresh) {
  SaveCoins(7);
  const std::string whole = folder.Read("progress.db");
  // Plain text, the first half of a real database, and that half filled up with junk to about its
  // old length.
  const std::string damaged[] = {"not a database at all", whole.substr(0, whole.size() / 2),
                                 whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, '\xAB')};
  for (const std::string& bytes : damaged) {
    folder.Write("progress.db", bytes);
    Store store(folder.path);
    EXPECT_EQ(store.TakeTrouble(), Store::Trouble::startedAfresh);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_FALSE(Store::Has("coins"));
    Store::SetInt("coins", 8);
    store.Commit();
    EXPECT_EQ(CoinsOnDisk(), "8");
  }
  // The files set aside are numbered from 1 in the order they were met, and a later one must not
  // replace an earlier one.
  for (int number = 1; const std::string& bytes : damaged) {
    EXPECT_EQ(folder.Read("progress.db.unreadable-" + std::to_string(number++)), bytes);
  }
}

TEST_F(StoreTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  SaveCoins(1);
  Store store(folder.path);
  int reports = 0;
  const auto playTenSeconds = [&] {
    // Six hundred commits are ten seconds at 60 frames a second, run here without waiting.
    for (int frame = 0; frame < 600; ++frame) {
      store.Commit();
      reports += store.TakeTrouble() == Store::Trouble::cannotWrite;
    }
  };
  Store::SetInt("coins", 2);
  {
    const FullDisk full;
    playTenSeconds();
  }
  // While the disk is full the game goes on with the new value in memory and the file keeps the
  // old one. The second run of commits writes it without being asked again, and 1200 commits give
  // one report.
  EXPECT_EQ(Store::GetInt("coins"), 2);
  EXPECT_EQ(CoinsOnDisk(), "1");
  playTenSeconds();
  EXPECT_EQ(CoinsOnDisk(), "2");
  EXPECT_EQ(reports, 1);
}

TEST_F(StoreTest, AFullDiskIsNotMistakenForDamage) {
  SaveCoins(7);
  // The optional lets the store be opened while nothing can be written and then outlive that
  // state, until the reset closes it and saves.
  std::optional<Store> store;
  {
    const FullDisk full;
    store.emplace(folder.path);
  }
  EXPECT_EQ(Store::GetInt("coins"), 7);
  EXPECT_EQ(store->TakeTrouble(), std::nullopt);
  Store::SetInt("coins", 8);
  store.reset();
  EXPECT_EQ(CoinsOnDisk(), "8");
}

}  // namespace
}  // namespace zephrane
