#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/folder_lock.h"
#include "platform/store/store.h"

struct sqlite3;

namespace zephrane {

// The store's database, progress.db. Opening writes nothing to it; a damaged one is moved aside.
class StoreFile {
 public:
  explicit StoreFile(const std::filesystem::path& folder);

  const Store::Values& Saved() const { return saved; }
  bool StartedAfresh() const { return startedAfresh; }

  // Writes how `values` differ from Saved(), as one transaction. False if it failed, and Problem() says why.
  bool Save(const Store::Values& values);

  // Waits until all that was saved is on the disk itself.
  bool Sync();

  std::string Problem() const;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  int Open(const char* lockingMode);
  int Load();
  void MoveAside();
  int Write(const Store::Values& values);
  int Execute(const std::string& sql);

  FolderLock lock;
  std::filesystem::path path;
  std::unique_ptr<sqlite3, Closer> database;
  Store::Values saved;
  bool startedAfresh = false;
  int lastResult = 0;
};

}  // namespace zephrane
