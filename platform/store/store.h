#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/single.h"

namespace zephrane {

class StoreFile;

// The player's progress: integers, floats and strings under text keys. Reads come from memory, and the
// changes of one frame reach the disk together or not at all.
class Store : public Single<Store> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  enum class Trouble { startedAfresh, cannotWrite };

  // $XDG_DATA_HOME/zephrane-combat, or ~/.local/share/zephrane-combat.
  static std::filesystem::path DefaultFolder();

  // A Failure if the folder cannot be used, or another copy of the game is using it.
  explicit Store(const std::filesystem::path& folder);
  ~Store();  // commits what is left

  static bool Has(std::string_view key);
  static std::optional<Value> Get(std::string_view key);

  // A key that is absent, or holds another type, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Makes this frame's commit wait for the disk, so that it also survives a power cut.
  static void Flush();

  // Once a frame. After a failure the changes stay in memory, and later calls try again, ever more rarely.
  void Commit();

  // What the player should be told; each trouble is given once.
  std::optional<Trouble> TakeTrouble();

 private:
  static Values& Change();
  void RetryLater();

  std::unique_ptr<StoreFile> file;
  Values values;
  bool touched = false;
  bool flushWanted = false;
  int retryInterval = 0;  // in frames; 0 while commits succeed
  int framesUntilRetry = 0;
  bool tellStartedAfresh = false;
  bool tellCannotWrite = false;
};

}  // namespace zephrane
