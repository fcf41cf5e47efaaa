#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Arrays of the server's records as JSON. T is MatchRequestDetails or TMatchRequestDetails.
namespace zephrane::JsonHelper {

template <class T>
struct Wrapper {
  std::vector<T> Items;
};

// Turns the bare array of a reply into the text of a Wrapper.
std::string Wrap(std::string_view array);

// Empty unless the text is a Wrapper of sound records: each key of the right type, and none missing that a
// record is useless without. A null counts as missing, and unknown keys are ignored.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json);

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false);

}  // namespace zephrane::JsonHelper
