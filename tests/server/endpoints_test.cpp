/*
 * Sends forms straight to the endpoints, without a network, and checks the short replies against
 * what ends up in the database file and its folder. Requests go through the fixture's Ask, while
 * rows are counted and damage is done through separate connections to the same file.
 */
#include "tests/server/fixture.h"

namespace zephrane::server {
namespace {

namespace fs = std::filesystem;

using Requests = ServerTest;
using Storage = ServerTest;

Fields DeviceForm(const std::string& token) {
  return {{"userid", "id-Ann"},
          {"playername", "Ann"},
          {"platform", "android"},
          {"appversion", "v1.0.2"},
          {"devicetoken", token}};
}

// The form must contain `name`, since the found entry is dereferenced. The byte C3 opens a UTF-8
// character that '(' cannot complete. Only userid is tried empty, because a good form may have an
// empty profilepic.
std::vector<Fields> WaysToSpoil(const Fields& good, const std::string& name) {
  Fields missing = good;
  missing.erase(name);
  Fields twice = good;
  twice.insert(*good.find(name));
  std::vector spoiled{missing, twice, With(good, name, "a\xC3("), With(good, name, std::string(5000, '1'))};
  if (name == "userid") spoiled.push_back(With(good, name, ""));
  return spoiled;
}

TEST_F(Requests, AnyMalformedFieldIsRefusedAndStoresNothing) {
  const std::pair<const char*, Fields> requests[] = {
      {"getdeviceid.php", DeviceForm("token")},
      {"gamerequest.php", SearchForm("Ann")},
      {"savegame.php", MatchForm("Ann", 1)},
      {"savegame_tournament.php", ScoreForm("Ann", 1)},
      {"leaderboardrequest.php", {{"userid", "id-Ann"}, {"platform", "android"}}},
      {"collectaward.php", {{"userid", "id-Ann"}, {"tournamentid", "global-1"}}}};
  for (const auto& [endpoint, good] : requests) {
    for (const auto& [name, value] : good) {
      for (const Fields& bad : WaysToSpoil(good, name)) {
        EXPECT_EQ(Ask(endpoint, bad), "nullerror") << endpoint << " " << name;
      }
    }
  }
  // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
  for (const char* number : {"", "-1", "1.5", "12x", " 1", "0x10", "2000000000", "4294967297"}) {
    EXPECT_EQ(Ask("savegame_tournament.php", With(ScoreForm("Ann", 1), "finalscore", number)), "nullerror")
        << number;
  }
  for (const char* table : {"devices", "recordings", "scores"}) EXPECT_EQ(RowsIn(table), 0) << table;

  // Has to follow the row counts, because good forms may store rows.
  for (const auto& [endpoint, good] : requests) EXPECT_NE(Ask(endpoint, good), "nullerror") << endpoint;
}

TEST_F(Storage, KeepsTheLatestTokenInFilesThatOnlyTheOwnerCanRead) {
  for (const char* token : {"old", "new"}) EXPECT_EQ(Ask("getdeviceid.php", DeviceForm(token)), "done");
  EXPECT_EQ(RowsIn("devices"), 1);
  EXPECT_EQ(RowsIn("devices WHERE token = 'new'"), 1);
  for (const auto& file : fs::directory_iterator(folder.path)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

TEST_F(Storage, AFailedWriteIsNotReportedAsDoneAndLeavesNothing) {
  Database(options.database)
      .Run(
          "CREATE TRIGGER full BEFORE DELETE ON recordings BEGIN SELECT raise(FAIL, 'the disk is full'); "
          "END");
  // These games fill Ann's quota without a delete; the next one needs a delete, which the trigger
  // fails. SQLite's FAIL undoes nothing by itself, so the new recording vanishes only if the
  // transaction is rolled back.
  for (int game = 0; game < Matches::kGamesKeptPerPlayer; ++game) Ask("savegame.php", MatchForm("Ann", 1));
  EXPECT_EQ(Ask("savegame.php", MatchForm("Ann", 1)), "updateerror");
  EXPECT_EQ(Ask("savegame.php", MatchForm("Bo", 1)), "done");
  EXPECT_EQ(RowsIn("recordings"), Matches::kGamesKeptPerPlayer + 1);
}

TEST_F(Storage, ADamagedDatabaseIsMovedAside) {
  // Its signature, the version of its format, and a table behind a sound header.
  for (auto [offset, aside] :
       {std::pair{0, "server.db.damaged"}, {47, "server.db.damaged2"}, {4096, "server.db.damaged3"}}) {
    // Moves the write-ahead log into the main file, so that the byte overwritten next is one that
    // SQLite reads from there.
    Database(options.database).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    std::fstream(options.database).seekp(offset) << 'x';
    EXPECT_EQ(Ask("savegame.php", MatchForm("Ann", 1)), "done");
    EXPECT_TRUE(fs::exists(folder.path / aside)) << aside;
    // The next Ask must open the file afresh to notice the damage.
    Stop();
  }
}

}  // namespace
}  // namespace zephrane::server
