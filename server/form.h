#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace zephrane::server {

using Fields = std::multimap<std::string, std::string>;

// Its text names the field at fault, never the value.
struct MalformedField : std::runtime_error {
  using runtime_error::runtime_error;
};

// Checked access to the fields of a request. Throws MalformedField for one that is missing, given twice,
// or outside its bounds.
class Form {
 public:
  struct Range {
    int least;
    int most;
  };

  explicit Form(const Fields& fields) : fields(fields) {}

  // Valid UTF-8 whose length in bytes is in the range.
  const std::string& Text(const std::string& name, Range length) const;
  int Number(const std::string& name, Range range) const;

 private:
  const std::string& Value(const std::string& name) const;

  const Fields& fields;
};

}  // namespace zephrane::server
