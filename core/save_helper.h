#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_state.h"
#include "platform/base/format.h"
#include "platform/data/xml_record.h"

namespace zephrane {

// A plain record as XML text. The record names itself with kName and lists its fields with ForEachField, as
// SaveState does.
class SaveHelper {
 public:
  template <class Record>
  static std::string Serialize(const Record& record) {
    XmlRecord xml{std::string(Record::kName), {}};
    Record::ForEachField(record, [&](std::string_view name, const auto& field) {
      xml.fields.emplace_back(name, Format("{}", field));
    });
    return xml.Write();
  }

  // Empty when the text is no such record. A field that is missing or unreadable keeps its fresh value.
  template <class Record = SaveState>
  static std::optional<Record> Deserialize(std::string_view text) {
    const auto xml = XmlRecord::Read(text, Record::kName);
    if (!xml) return {};

    Record record;
    Record::ForEachField(record, [&](std::string_view name, auto& field) {
      if (const std::string* stored = xml->Find(name)) Read(*stored, field);
    });
    return record;
  }

 private:
  static std::string_view Trimmed(std::string_view text);

  // Each leaves the field alone unless the whole text is a value of its type.
  static void Read(const std::string& text, std::string& field) { field = text; }
  static void Read(const std::string& text, bool& field);
  template <class Number>
  static void Read(const std::string& text, Number& field) {
    const auto digits = Trimmed(text);
    const char* end = digits.data() + digits.size();
    Number value{};
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec == std::errc() && result.ptr == end && std::isfinite(value)) field = value;
  }
};

}  // namespace zephrane
