#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zephrane::server {

// A statement that failed. Its text never holds a bound value.
struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& reason, bool damaged) : runtime_error(reason), damaged(damaged) {}
  bool damaged;
};

// A prepared statement with its values bound, read one row at a time.
class Rows {
 public:
  using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  Rows(sqlite3* connection, const char* sql, Values values);

  bool Next();
  int Number(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* connection;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// The server's SQLite file, for one thread at a time. Every operation throws DatabaseError.
class Database {
 public:
  // A damaged file is moved aside and a new one begun. An empty path keeps the data in memory.
  explicit Database(const std::filesystem::path& file);

  Rows Query(const char* sql, Rows::Values values = {});

  // Returns how many rows it changed.
  int Run(const char* sql, Rows::Values values = {});

  // Keeps all that `work` changes, or nothing if it throws.
  void Transact(const std::function<void()>& work);

 private:
  void Open(const std::filesystem::path& file);
  void CheckIntegrity();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace zephrane::server
