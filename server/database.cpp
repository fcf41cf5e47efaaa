#include "server/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/log.h"
#include "server/schema.h"

namespace zephrane::server {
namespace {

namespace fs = std::filesystem;

constexpr int kLockWaitMilliseconds = 2000;

void Check(sqlite3* connection, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  // The statements are fixed, so a plain error too comes from what the file holds, such as an unknown format.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection), damaged);
}

// The file holds device tokens. SQLite gives its side files the same permissions, and reports the
// failure if there is still no file after this.
void CreateForOwnerOnly(const fs::path& file) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (created >= 0) close(created);
}

fs::path MoveAside(const fs::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
  for (const char* suffix : {"-shm", "-wal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql, Values values)
    : connection(connection), statement(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
  statement.reset(prepared);

  int index = 0;
  for (const auto& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      const char* start = text->empty() ? "" : text->data();  // A null pointer would bind NULL.
      Check(connection,
            sqlite3_bind_text64(prepared, ++index, start, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else {
      Check(connection, sqlite3_bind_int64(prepared, ++index, std::get<std::int64_t>(value)));
    }
  }
}

bool Rows::Next() {
  const int status = sqlite3_step(statement.get());
  Check(connection, status);
  return status == SQLITE_ROW;
}

int Rows::Number(int column) const { return sqlite3_column_int(statement.get(), column); }

std::string Rows::Text(int column) const {
  const auto* text = sqlite3_column_text(statement.get(), column);
  return std::string(text, text + sqlite3_column_bytes(statement.get(), column));
}

Database::Database(const fs::path& file) : connection(nullptr, sqlite3_close) {
  try {
    Open(file);
  } catch (const DatabaseError& error) {
    if (!error.damaged) {
      throw DatabaseError(fmt::format("cannot open the database {}: {}", file.string(), error.what()), false);
    }
    connection.reset();
    LogError(fmt::format("the database was damaged and is now {}", MoveAside(file).string()));
    Open(file);
  }
}

Rows Database::Query(const char* sql, Rows::Values values) { return Rows(connection.get(), sql, values); }

int Database::Run(const char* sql, Rows::Values values) {
  for (Rows rows = Query(sql, values); rows.Next();) continue;
  return sqlite3_changes(connection.get());
}

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
    throw;
  }
}

void Database::Open(const fs::path& file) {
  if (!file.empty()) CreateForOwnerOnly(file);
  sqlite3* opened = nullptr;
  const int status =
      sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  connection.reset(opened);
  Check(opened, status);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);

  // The game waits for its server to start and to stop, so neither waits for the disk: empty tables are
  // not worth it, and the write-ahead log is as good a place for the data as the file itself.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run("PRAGMA synchronous = OFF");
  CheckIntegrity();
  Run("PRAGMA journal_mode = WAL");
  Transact([&] {
    for (const char* table : kSchema) Run(table);
  });
  Run("PRAGMA synchronous = NORMAL");
}

void Database::CheckIntegrity() {
  Rows verdict = Query("PRAGMA quick_check(1)");
  if (!verdict.Next() || verdict.Text(0) != "ok") throw DatabaseError("the file is damaged", true);
}

}  // namespace zephrane::server
