/*
 * Holds an exclusive flock on a file inside the folder for as long as the object lives.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/failure.h"
#include "platform/base/format.h"

namespace zephrane {
namespace {

Failure Unusable(const std::filesystem::path& folder, std::string_view cause) {
  return Failure(Format("Cannot keep progress in {}: {}", folder.string(), cause));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  // True only if the folder was made just now, so the mode of an existing one is left alone.
  if (std::filesystem::create_directories(folder, error)) chmod(folder.c_str(), S_IRWXU);
  if (error) throw Unusable(folder, error.message());

  descriptor = open((folder / "progress.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw Unusable(folder, std::strerror(errno));
  // LOCK_NB makes a taken lock fail at once instead of waiting for its holder.
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

  // Saved first, as close may change errno. The destructor does not run when a constructor throws,
  // so the descriptor is closed here.
  const int cause = errno;
  close(descriptor);
  throw Unusable(folder,
                 cause == EWOULDBLOCK ? "another copy of the game is already running" : std::strerror(cause));
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace zephrane
