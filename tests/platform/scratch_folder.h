/*
 * A uniquely named temporary folder that lives as long as its object, with helpers to write and
 * read whole files as bytes, and a matcher for failures.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/failure.h"

namespace zephrane {

// An empty folder that is gone again after the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "zephrane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Failure("Cannot make a scratch folder");
    path = pattern;
  }
  // A copy would delete the same folder a second time, while the other was still using it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream file(path / name, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::filesystem::path path;
};

inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<Failure>(testing::HasSubstr(text));
}

}  // namespace zephrane
