/*
 * Keeps the entries in an SQLite file, along with a copy in memory of what that file holds.
 * Opening checks the file and loads it; one that is damaged is moved aside and a fresh one takes
 * its place. Save compares the new values with the copy, writes only the differences in a single
 * transaction, and updates the copy once that has succeeded. Results travel as SQLite codes, and
 * lastResult keeps the one that Problem describes.
 */
#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/base/log.h"

namespace zephrane {
namespace {

constexpr int kOpeningPatienceMs = 500;

// One prepared statement. If it could not be prepared, running it gives the cause.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : prepared(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr)) {}
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  int Step() { return prepared == SQLITE_OK ? sqlite3_step(statement) : prepared; }

  // Runs a statement that gives no rows.
  template <class... Arguments>
  int Run(const Arguments&... arguments) {
    if (prepared != SQLITE_OK) return prepared;
    int place = 0;
    (Bind(++place, arguments), ...);
    sqlite3_step(statement);
    // Reset returns the error of the step before it, if there was one, and readies the statement
    // for the next Run.
    return sqlite3_reset(statement);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
  }

  Store::Value Value(int column) const {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
      case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which SQLite stores as NULL
      default: return Text(column);
    }
  }

 private:
  void Bind(int place, int value) { sqlite3_bind_int(statement, place, value); }
  // A double holds any float exactly, so what is read back equals what was written.
  void Bind(int place, float value) { sqlite3_bind_double(statement, place, value); }
  void Bind(int place, const std::string& text) {
    // SQLITE_STATIC makes no copy. The text must outlive the step, which it does because Run steps
    // before it returns.
    sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  void Bind(int place, const Store::Value& value) {
    std::visit([&](const auto& held) { Bind(place, held); }, value);
  }

  // Must stay declared before prepared, whose initializer fills it in. In the other order this
  // nullptr would overwrite the statement.
  sqlite3_stmt* statement = nullptr;
  int prepared;
};

bool IsNan(const Store::Value& value) {
  return std::holds_alternative<float>(value) && std::isnan(std::get<float>(value));
}

// NaN differs from itself, so a plain comparison would find a change at every save and write the
// entry again.
bool SameEntry(const Store::Values::value_type& a, const Store::Values::value_type& b) {
  return a.first == b.first && (a.second == b.second || (IsNan(a.second) && IsNan(b.second)));
}

// Tells a file that will never be readable from a bad moment, such as a full disk, that leaves it intact.
bool IsDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
         result == SQLITE_PERM;
}

// SQLite would make the file readable by all. Its side files take their mode from this one.
int MakePrivateFile(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return errno == EACCES || errno == EISDIR ? SQLITE_PERM : SQLITE_CANTOPEN;
  // The mode given to open applies only to a file it creates; this also narrows one that was
  // already there.
  fchmod(descriptor, S_IRUSR | S_IWUSR);
  close(descriptor);
  return SQLITE_OK;
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile(const std::filesystem::path& folder) : lock(folder), path(folder / "progress.db") {
  lastResult = Open("NORMAL");
  // A full disk has no room for the index that lets other programs read along. This mode needs none.
  if (lastResult == SQLITE_IOERR || lastResult == SQLITE_FULL) lastResult = Open("EXCLUSIVE");
  if (IsDamage(lastResult)) {
    MoveAside();
    // The old file is out of the way, so this creates and opens an empty one.
    lastResult = Open("NORMAL");
  }
  if (lastResult != SQLITE_OK) throw Failure(Format("Cannot read the saved progress: {}", Problem()));
}

bool StoreFile::Save(const Store::Values& values) {
  if (std::ranges::equal(values, saved, SameEntry)) return true;
  lastResult = Write(values);
  if (lastResult != SQLITE_OK) {
    // Write may stop in the middle of its transaction. The outcome of the rollback is ignored, so
    // lastResult still names the cause.
    Execute("ROLLBACK");
    return false;
  }
  // Only after a commit, so that the copy matches the file and a failed save is compared afresh
  // next time.
  saved = values;
  return true;
}

bool StoreFile::Sync() {
  // With synchronous = NORMAL, a commit in WAL mode does not wait for the disk. The checkpoint
  // syncs the log before copying it into the file.
  lastResult = Execute("PRAGMA wal_checkpoint");
  return lastResult == SQLITE_OK;
}

std::string StoreFile::Problem() const { return Format("{}: {}", path.string(), sqlite3_errstr(lastResult)); }

int StoreFile::Open(const char* lockingMode) {
  // Closed before MakePrivateFile opens the path again: closing any descriptor of a file drops the
  // POSIX locks this process holds on it.
  database.reset();
  saved.clear();
  if (const int result = MakePrivateFile(path)) return result;

  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually gives a handle even when opening fails, and it has to be closed, so it is owned
  // before the result is looked at.
  database.reset(opened);
  if (result != SQLITE_OK) return result;

  // Closing folds the log into the file, which a damaged one must be spared.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(opened, kOpeningPatienceMs);
  result = Execute(Format("PRAGMA locking_mode = {}; PRAGMA synchronous = NORMAL", lockingMode));
  if (result == SQLITE_OK) result = Load();
  if (result != SQLITE_OK) return result;
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return sqlite3_busy_timeout(opened, 0);  // a frame never waits for another program
}

int StoreFile::Load() {
  Statement check(database.get(), "PRAGMA quick_check");
  if (const int result = check.Step(); result != SQLITE_ROW) return result;
  if (check.Text(0) != "ok") return SQLITE_CORRUPT;

  // A new file has an empty schema. This step then gives SQLITE_DONE, the rows are never read, and
  // the store is simply empty. With a schema but no entries table, reading gives SQLITE_ERROR,
  // which counts as damage.
  int result = Statement(database.get(), "SELECT 1 FROM sqlite_schema").Step();
  Statement rows(database.get(), "SELECT key, value FROM entries");
  while (result == SQLITE_ROW && (result = rows.Step()) == SQLITE_ROW) saved[rows.Text(0)] = rows.Value(1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

void StoreFile::MoveAside() {
  database.reset();
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    // Takes the first free number, so earlier files set aside are not overwritten.
    aside = Format("{}.unreadable-{}", path.string(), ++number);
  } while (std::filesystem::exists(aside, error) || std::filesystem::exists(aside + "-wal", error));

  // The log may hold commits that are not in the main file yet, so it moves along under the
  // matching name. A side file that does not exist is skipped.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::rename(path.string() + suffix, aside + suffix, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw Failure(Format("Cannot read {} or move it aside: {}", path.string(), error.message()));
    }
  }
  Log::Warning(Format("Cannot read {}. It is kept as {}, and the game starts afresh.", Problem(), aside));
  startedAfresh = true;
}

int StoreFile::Write(const Store::Values& values) {
  // The journal mode cannot change to WAL inside a transaction, so it comes before BEGIN.
  // IMMEDIATE takes the write lock now rather than at the first change.
  const char* begin =
      "PRAGMA journal_mode = WAL; BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
  if (const int result = Execute(begin)) return result;

  // Prepared only now, because before the first save the table does not exist and preparing would
  // fail.
  Statement erase(database.get(), "DELETE FROM entries WHERE key = ?");
  for (const auto& [key, value] : saved) {
    if (values.contains(key)) continue;
    if (const int result = erase.Run(key)) return result;
  }
  Statement put(database.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
  for (const auto& entry : values) {
    const auto old = saved.find(entry.first);
    // With a = 1 and b = 2 saved, and b = 3 and c = 4 wanted, a is erased above, and b and c are
    // put here.
    if (old != saved.end() && SameEntry(*old, entry)) continue;
    if (const int result = put.Run(entry.first, entry.second)) return result;
  }
  return Execute("COMMIT");
}

int StoreFile::Execute(const std::string& sql) {
  // Runs the statements in order and stops at the first that fails.
  return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace zephrane
