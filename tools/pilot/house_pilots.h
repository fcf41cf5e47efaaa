#pragma once

#include <cstdint>
#include <string>

namespace zephrane {

// Flies real matches with pilots from drowsy to sharp, and writes them as the server's house pilots.
bool RecordHousePilots(const std::string& file, std::uint64_t seed);

}  // namespace zephrane
