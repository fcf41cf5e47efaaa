/*
 * Serves reads and changes from a map in memory and writes that map to a StoreFile. The setters
 * only alter the map and mark it touched; Commit, called once a frame, saves it and, if Flush was
 * called, syncs it as well. A failed commit keeps the marks and spaces out the next attempts,
 * while TakeTrouble hands on what the player should hear.
 */
#include "platform/store/store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/store/store_file.h"

namespace zephrane {
namespace {

constexpr int kFirstRetryFrames = 15;
constexpr int kLongestRetryFrames = 300;

template <class T>
T ValueOr(std::string_view key, T fallback) {
  auto value = Store::Get(key);
  // The type must match exactly: an int stored under the key gives GetFloat its fallback, not a
  // converted number.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(std::move(*value)) : fallback;
}

std::filesystem::path DataHome() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return folder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    if (!user) throw Failure("Cannot keep progress: neither XDG_DATA_HOME nor HOME is set");
    home = user->pw_dir;
  }
  return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::filesystem::path Store::DefaultFolder() { return DataHome() / "zephrane-combat"; }

Store::Store(const std::filesystem::path& folder)
    : file(std::make_unique<StoreFile>(folder)),
      values(file->Saved()),
      tellStartedAfresh(file->StartedAfresh()) {}

Store::~Store() {
  // Saves without regard to the retry countdown, as this is the last chance. A destructor must not
  // throw, so a failure is only logged.
  if (!file->Save(values)) Log::Error(Format("The latest progress is not saved: {}", file->Problem()));
}

bool Store::Has(std::string_view key) { return Current().values.contains(key); }

std::optional<Store::Value> Store::Get(std::string_view key) {
  const auto& values = Current().values;
  const auto entry = values.find(key);
  if (entry == values.end()) return std::nullopt;
  return entry->second;
}

int Store::GetInt(std::string_view key, int fallback) { return ValueOr(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) { return ValueOr(key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) {
  return ValueOr(key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) { Change()[std::string(key)] = value; }
void Store::SetFloat(std::string_view key, float value) { Change()[std::string(key)] = value; }
void Store::SetString(std::string_view key, std::string_view value) {
  Change()[std::string(key)] = std::string(value);
}
void Store::Delete(std::string_view key) { Change().erase(std::string(key)); }
void Store::DeleteAll() { Change().clear(); }
void Store::Flush() { Current().flushWanted = true; }

void Store::Commit() {
  if (!touched && !flushWanted) return;
  // After a failure with an interval of 15, fourteen calls return here and the fifteenth tries
  // again.
  if (framesUntilRetry > 0 && --framesUntilRetry > 0) return;

  // If only the sync failed, the next Save finds nothing changed and returns true, so just the
  // sync is repeated.
  if (file->Save(values) && (!flushWanted || file->Sync())) {
    // Also withdraws a write trouble that nobody has taken yet, since it is over.
    touched = flushWanted = tellCannotWrite = false;
    retryInterval = 0;
  } else {
    RetryLater();
  }
}

std::optional<Store::Trouble> Store::TakeTrouble() {
  if (std::exchange(tellStartedAfresh, false)) return Trouble::startedAfresh;
  if (std::exchange(tellCannotWrite, false)) return Trouble::cannotWrite;
  return std::nullopt;
}

Store::Values& Store::Change() {
  Current().touched = true;
  return Current().values;
}

void Store::RetryLater() {
  // Only the first failure in a row is logged and told.
  if (retryInterval == 0) {
    Log::Error(Format("Cannot save progress, and will keep trying: {}", file->Problem()));
    tellCannotWrite = true;
  }
  // The interval goes 15, 30, 60, 120, 240 and then stays at 300.
  framesUntilRetry = retryInterval = std::clamp(retryInterval * 2, kFirstRetryFrames, kLongestRetryFrames);
}

}  // namespace zephrane
