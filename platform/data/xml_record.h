#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zephrane {

// A flat record as XML: a root element with one child for each field. Any bytes at all survive as a
// field's text.
struct XmlRecord {
  std::string root;
  std::vector<std::pair<std::string, std::string>> fields;  // name and text, in order

  // Empty if the text is unreadable or has another root.
  static std::optional<XmlRecord> Read(std::string_view xml, std::string_view root);
  std::string Write() const;

  // The text of the first field of that name, or null.
  const std::string* Find(std::string_view name) const;

  bool operator==(const XmlRecord&) const = default;
};

}  // namespace zephrane
