/*
 * Converts a flat record to XML and back with pugixml. Write tests each text with FitsXml and
 * stores one that XML would refuse or alter as hex digits, marked by an attribute; Read looks for
 * that mark and decodes. Only texts get this treatment, so the root and field names must be valid
 * XML names already.
 */
#include "platform/data/xml_record.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/base/format.h"
#include "platform/base/utf8.h"

namespace zephrane {
namespace {

// Marks a field whose text XML cannot carry, and which holds two hex digits for each byte instead.
constexpr const char* kHexAttribute = "hex";

bool FitsXml(std::string_view text) {
  while (!text.empty()) {
    const auto character = text.substr(0, Utf8::FirstLength(text));
    // FirstLength gives 0 for malformed UTF-8, which makes the character empty. U+FFFE and U+FFFF
    // are well formed, but XML excludes them.
    if (character.empty() || character == "\uFFFE" || character == "\uFFFF") return false;
    // Carriage returns fail here too, since an XML parser turns them into line feeds and the text
    // would come back changed.
    if (character < " " && character != "\n" && character != "\t") return false;
    text.remove_prefix(character.size());
  }
  return true;
}

std::string ToHex(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += Format("{:02x}", byte);
  return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (; !digits.empty(); digits.remove_prefix(2)) {
    unsigned char byte = 0;
    const char* end = digits.data() + 2;
    // from_chars stops at the first character that is not a hex digit, so "4g" ends one short and
    // is refused.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace

std::optional<XmlRecord> XmlRecord::Read(std::string_view xml, std::string_view root) {
  pugi::xml_document document;
  // Without the second flag a text made only of spaces would be dropped and read back as empty.
  const auto keepBlankTexts = pugi::parse_default | pugi::parse_ws_pcdata_single;
  if (!document.load_buffer(xml.data(), xml.size(), keepBlankTexts, pugi::encoding_utf8)) return std::nullopt;
  if (document.document_element().name() != root) return std::nullopt;

  XmlRecord record{.root = std::string(root)};
  for (const auto element : document.document_element().children()) {
    // Skips comments and other nodes that are not fields.
    if (element.type() != pugi::node_element) continue;
    std::optional<std::string> text = element.child_value();
    if (element.attribute(kHexAttribute).as_bool()) text = FromHex(*text);
    // A damaged field costs only itself: its reader falls back to the field's default.
    if (text) record.fields.emplace_back(element.name(), std::move(*text));
  }
  return record;
}

std::string XmlRecord::Write() const {
  pugi::xml_document document;
  auto parent = document.append_child(root.c_str());
  for (const auto& [name, text] : fields) {
    auto element = parent.append_child(name.c_str());
    if (!FitsXml(text)) {
      element.append_attribute(kHexAttribute) = true;
      element.text() = ToHex(text).c_str();
    } else if (!text.empty()) {
      // No NUL can reach this point, as FitsXml sends such texts to hex, so c_str() cuts nothing
      // off. An empty text leaves a bare element, which reads back as empty.
      element.text() = text.c_str();
    }
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return std::move(xml).str();
}

// The pointer leads into `fields` and lasts only until that vector changes.
const std::string* XmlRecord::Find(std::string_view name) const {
  const auto field = std::ranges::find(fields, name, &decltype(fields)::value_type::first);
  return field == fields.end() ? nullptr : &field->second;
}

}  // namespace zephrane
