#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zephrane {

// One file of data/texts. A file that lacks a section, or uses a key twice, is a Failure.
struct TextTable {
  explicit TextTable(std::string_view languageCode);

  const std::string& At(std::string_view key) const;  // an unknown key is a Failure

  std::string file;
  std::map<std::string, std::string, std::less<>> texts;  // with the labels and captions
  std::vector<std::string> tips;
  std::vector<std::string> headers, info1, info2, info3;  // of the tutorial, by page
};

}  // namespace zephrane
