/*
 * Checks the fields of a request as they are read. Text and Number both fetch through Value, which
 * insists on exactly one field of the name. The references handed out point into the caller's map
 * and last no longer than it does.
 */
#include "server/form.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace zephrane::server {
namespace {

// Judged by the JSON writer, because a stored text that it refused would spoil other players' replies.
bool IsUtf8(const std::string& text) {
  try {
    // In its default mode dump throws type_error on invalid UTF-8. Its result is not needed.
    nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

bool Within(std::ptrdiff_t value, Form::Range range) { return range.least <= value && value <= range.most; }

}  // namespace

const std::string& Form::Text(const std::string& name, Range length) const {
  const std::string& text = Value(name);
  if (!Within(std::ssize(text), length) || !IsUtf8(text)) throw MalformedField(name);
  return text;
}

int Form::Number(const std::string& name, Range range) const {
  const std::string& text = Value(name);
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the whole text: "12a" parses as 12 but stops at the a. Empty text, a
  // leading space or plus, and overflow are refused too.
  if (error != std::errc() || stop != end || !Within(number, range)) throw MalformedField(name);
  return number;
}

const std::string& Form::Value(const std::string& name) const {
  if (fields.count(name) != 1) throw MalformedField(name);
  return fields.find(name)->second;
}

}  // namespace zephrane::server
