#include "core/save_helper.h"

#include <charconv>
#include <cmath>

#include "platform/base/format.h"
#include "platform/data/xml_record.h"

namespace zephrane {
namespace {

constexpr std::string_view kRoot = "SaveState";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Each leaves the field alone unless the whole text is a value of its type.
void Read(const std::string& text, std::string& field) { field = text; }

void Read(const std::string& text, bool& field) {
  const auto word = Trimmed(text);
  if (word == "true" || word == "1") field = true;
  if (word == "false" || word == "0") field = false;
}

template <class Number>
void Read(const std::string& text, Number& field) {
  const auto digits = Trimmed(text);
  const char* end = digits.data() + digits.size();
  Number value{};
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec == std::errc() && result.ptr == end && std::isfinite(value)) field = value;
}

}  // namespace

std::string SaveHelper::Serialize(const SaveState& record) {
  XmlRecord xml{std::string(kRoot), {}};
#define FIELD(Type, name, fresh) xml.fields.emplace_back(#name, Format("{}", record.name));
#include "core/save_fields.inc"
#undef FIELD
  return xml.Write();
}

std::optional<SaveState> SaveHelper::Deserialize(std::string_view text) {
  const auto xml = XmlRecord::Read(text, kRoot);
  if (!xml) return {};

  SaveState record;
  const auto read = [&](std::string_view name, auto& field) {
    if (const std::string* stored = xml->Find(name)) Read(*stored, field);
  };
#define FIELD(Type, name, fresh) read(#name, record.name);
#include "core/save_fields.inc"
#undef FIELD
  return record;
}

}  // namespace zephrane
