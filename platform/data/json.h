#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zephrane {

// A JSON value, cheap to copy. Reading is strict: a missing key or a value of another type throws a Failure
// that names the file and the key path. With text from outside, ask Has and Is... first; they never throw.
class Json {
 public:
  // Empty if the text is malformed, or nested or keyed beyond reason. Failures will name `source`.
  static std::optional<Json> Parse(std::string_view text, std::string source = "JSON");

  static Json Object();
  static Json Array();
  Json();  // null
  Json(bool value);
  Json(int value);
  Json(double value);
  Json(const char* value);
  Json(const std::string& value);

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInt() const;  // a whole number that fits an int
  bool Has(std::string_view key) const;

  Json operator[](std::string_view key) const;
  Json operator[](std::size_t index) const;
  std::size_t Size() const;  // of an array or an object
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;  // in the order of the text

  int Int() const;
  float Float() const;
  bool Bool() const;
  std::string String() const;
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<std::string> Strings() const;

  // Throws the Failure of a value that its reader cannot use: "levels.json: [3].kind: <problem>".
  [[noreturn]] void Reject(std::string_view problem) const;

  // These change this value only, never a copy of it or the value it was read from.
  Json& Set(std::string_view key, const Json& value);
  Json& Append(const Json& value);
  std::string Dump(bool pretty = false) const;

 private:
  struct Node;
  explicit Json(Node node);
  Node& OwnNode();

  std::shared_ptr<Node> node;
};

}  // namespace zephrane
