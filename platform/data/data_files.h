#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/json.h"

// The files of data/, which lie in ../share/zephrane-combat as seen from the running program.
namespace zephrane::DataFiles {

std::filesystem::path Path(std::string_view relative);

// A file that is missing or malformed is a Failure that names it.
std::string Read(std::string_view relative);
Json Load(std::string_view relative);

// Looks in another folder from now on; an empty path goes back to the usual one.
void UseFolder(std::filesystem::path folder);

}  // namespace zephrane::DataFiles
