/*
 * Resolves the names of data files against a folder and reads them whole, as text or as JSON. Path
 * chooses the folder at each call: the one set by UseFolder, or else the one found beside the
 * program. Read and Load both go through it, so a new folder affects later reads only.
 */
#include "platform/data/data_files.h"

#include <fstream>
#include <sstream>

#include "platform/base/failure.h"
#include "platform/base/format.h"

namespace zephrane::DataFiles {
namespace {

std::filesystem::path chosenFolder;

std::filesystem::path FolderBesideProgram() {
  std::error_code error;
  // Linux's link to the running program, which makes the result independent of the working
  // directory: /opt/bin/game gives /opt/share/zephrane-combat.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw Failure(Format("Cannot find the game's data folder: {}", error.message()));
  return program.parent_path().parent_path() / "share" / "zephrane-combat";
}

}  // namespace

std::filesystem::path Path(std::string_view relative) {
  if (!chosenFolder.empty()) return chosenFolder / relative;
  // Looked up once, and not at all while a chosen folder is in use, so that a failing lookup
  // cannot hurt then.
  static const auto usualFolder = FolderBesideProgram();
  return usualFolder / relative;
}

std::string Read(std::string_view relative) {
  const auto path = Path(relative);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure(Format("{}: the file is missing or cannot be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Json Load(std::string_view relative) {
  const auto json = Json::Parse(Read(relative), std::string(relative));
  if (!json) throw Failure(Format("{}: the file is not valid JSON", Path(relative).string()));
  return *json;
}

void UseFolder(std::filesystem::path folder) { chosenFolder = std::move(folder); }

}  // namespace zephrane::DataFiles
