#pragma once

#include <filesystem>

namespace zephrane {

// Makes a folder that only its owner can enter and keeps other processes out of it. The system drops the
// lock when this process ends, however it ends.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace zephrane
