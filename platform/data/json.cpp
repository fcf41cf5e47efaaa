/*
 * Wraps an ordered nlohmann tree in light handles. A Json shares a Node, which points to one value
 * and carries the source and key path that Reject puts into its message. Reading a member or item
 * makes a new Node pointing into the same tree; nothing is copied. Set and Append go through
 * OwnNode, which first copies the value if anything else shares it. Parse runs LimitCheck over the
 * text before it lets a tree be built.
 */
#include "platform/data/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/failure.h"
#include "platform/base/format.h"

namespace zephrane {
namespace {

using Tree = nlohmann::ordered_json;

// Reads a text without building anything. Deep nesting would overflow the stack when a tree is copied, and
// an object that keeps its order takes quadratic time to fill.
class LimitCheck final : public nlohmann::json_sax<Tree> {
 public:
  bool start_object(std::size_t) override { return Enter(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }
  // A repeated key counts each time. The 2001st key of one object returns false, which stops the
  // parse.
  bool key(string_t&) override { return ++keysByDepth.back() <= kMaxKeys; }
  // Returning false makes malformed text end in a plain false from sax_parse.
  bool parse_error(std::size_t, const std::string&, const Tree::exception&) override { return false; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }

 private:
  static constexpr std::size_t kMaxDepth = 64;
  static constexpr int kMaxKeys = 2000;

  // Counts the container being opened, so 64 levels pass and the 65th fails, even if it is empty.
  bool Enter() {
    keysByDepth.push_back(0);
    return keysByDepth.size() <= kMaxDepth;
  }
  bool Leave() {
    keysByDepth.pop_back();
    return true;
  }

  // One counter for each open object or array, the innermost last, so that an object's count
  // resumes when a nested one closes.
  std::vector<int> keysByDepth;
};

// Items() rejects anything but an array, and a wrong item throws with its own path, such as
// "sizes[2]".
template <class T>
std::vector<T> ReadEach(const Json& array, T (Json::*read)() const) {
  std::vector<T> values;
  for (const Json& item : array.Items()) values.push_back((item.*read)());
  return values;
}

}  // namespace

struct Json::Node {
  static Node Root(Tree tree, std::string source = "JSON") {
    return {std::make_shared<Tree>(std::move(tree)), std::move(source), ""};
  }
  // The braces build an aliasing shared_ptr: it points to the member but shares ownership of the
  // whole document. Key "b" under path "a" gives "a.b"; at the root it is just "b".
  Node Member(std::string_view key, Tree& member) const {
    return {{tree, &member}, source, Format("{}{}{}", path, path.empty() ? "" : ".", key)};
  }
  // An index follows the path without a dot, as in "levels[3]".
  Node Item(std::size_t index) const {
    return {{tree, &(*tree)[index]}, source, Format("{}[{}]", path, index)};
  }

  std::shared_ptr<Tree> tree;  // keeps its whole document alive
  std::string source;
  std::string path;
};

std::optional<Json> Json::Parse(std::string_view text, std::string source) {
  // The parser would take a NUL for the end of the text and overlook what follows.
  if (text.find('\0') != text.npos) return std::nullopt;
  // A first pass over the text applies the limits, so the costly tree is built only from text that
  // keeps them.
  LimitCheck check;
  if (!Tree::sax_parse(text, &check)) return std::nullopt;
  return Json(Node::Root(Tree::parse(text), std::move(source)));
}

Json Json::Object() { return Json(Node::Root(Tree::object())); }
Json Json::Array() { return Json(Node::Root(Tree::array())); }
Json::Json() : Json(Node::Root(nullptr)) {}
Json::Json(bool value) : Json(Node::Root(value)) {}
Json::Json(int value) : Json(Node::Root(value)) {}
Json::Json(double value) : Json(Node::Root(value)) {}
Json::Json(const char* value) : Json(Node::Root(value)) {}
Json::Json(const std::string& value) : Json(Node::Root(value)) {}
// Each new handle gets a Node of its own; only copying a Json shares one, and OwnNode relies on
// that count.
Json::Json(Node node) : node(std::make_shared<Node>(std::move(node))) {}

bool Json::IsNull() const { return node->tree->is_null(); }
bool Json::IsObject() const { return node->tree->is_object(); }
bool Json::IsArray() const { return node->tree->is_array(); }
bool Json::IsString() const { return node->tree->is_string(); }
bool Json::IsBool() const { return node->tree->is_boolean(); }
bool Json::IsNumber() const { return node->tree->is_number(); }

// Goes by value and not by spelling: 3.0 is an int, while 3.5 and 2147483648 are not.
bool Json::IsInt() const {
  if (!IsNumber()) return false;
  const auto number = node->tree->get<double>();
  using Limits = std::numeric_limits<int>;
  return number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
}

// False for anything that is not an object, with no exception.
bool Json::Has(std::string_view key) const { return node->tree->contains(key); }

Json Json::operator[](std::string_view key) const {
  if (!IsObject()) Reject("expected an object");
  const auto member = node->tree->find(key);
  if (member == node->tree->end()) Reject(Format("\"{}\" is missing", key));
  return Json(node->Member(key, *member));
}

Json Json::operator[](std::size_t index) const {
  if (!IsArray()) Reject("expected an array");
  if (index >= Size()) Reject(Format("item {} is missing", index));
  return Json(node->Item(index));
}

std::size_t Json::Size() const {
  if (!IsArray() && !IsObject()) Reject("expected an array or an object");
  return node->tree->size();
}

std::vector<Json> Json::Items() const {
  if (!IsArray()) Reject("expected an array");
  std::vector<Json> items;
  for (std::size_t index = 0; index < Size(); ++index) items.push_back(Json(node->Item(index)));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject()) Reject("expected an object");
  std::vector<std::pair<std::string, Json>> members;
  // Taken by reference, so that each member's Node points into the tree itself and not into a
  // passing copy.
  for (auto& [key, member] : node->tree->get_ref<Tree::object_t&>()) {
    members.emplace_back(key, Json(node->Member(key, member)));
  }
  return members;
}

int Json::Int() const {
  if (!IsInt()) Reject("expected a whole number");
  // IsInt has established that the value is whole and in range, so the conversion loses nothing.
  return node->tree->get<int>();
}

float Json::Float() const {
  if (!IsNumber()) Reject("expected a number");
  const auto number = node->tree->get<double>();
  // Converting a double beyond float's range is undefined, so 1e39 must be stopped before the
  // cast.
  if (std::abs(number) > std::numeric_limits<float>::max()) Reject("the number is too large");
  return static_cast<float>(number);
}

bool Json::Bool() const {
  if (!IsBool()) Reject("expected true or false");
  return node->tree->get<bool>();
}

std::string Json::String() const {
  if (!IsString()) Reject("expected a text");
  return node->tree->get<std::string>();
}

std::vector<int> Json::Ints() const { return ReadEach(*this, &Json::Int); }
std::vector<float> Json::Floats() const { return ReadEach(*this, &Json::Float); }
std::vector<std::string> Json::Strings() const { return ReadEach(*this, &Json::String); }

// For a root value the path is empty and its colon drops out: "JSON: expected an object".
void Json::Reject(std::string_view problem) const {
  throw Failure(Format("{}: {}{}{}", node->source, node->path, node->path.empty() ? "" : ": ", problem));
}

// Replaces the value of a key that exists, which keeps its place, and adds a new key at the end.
Json& Json::Set(std::string_view key, const Json& value) {
  if (!IsObject()) Reject("expected an object");
  // Copied before anything changes, because `value` may be this very object or a part of it. An
  // object set into itself stores its earlier state.
  Tree member = *value.node->tree;
  (*OwnNode().tree)[std::string(key)] = std::move(member);
  return *this;
}

Json& Json::Append(const Json& value) {
  if (!IsArray()) Reject("expected an array");
  // Copied first for the same reason as in Set: appending an array to itself adds its old items as
  // one nested array.
  Tree item = *value.node->tree;
  OwnNode().tree->push_back(std::move(item));
  return *this;
}

std::string Json::Dump(bool pretty) const {
  // An indent of -1 puts everything on one line. The replace handler writes U+FFFD for malformed
  // UTF-8, where the default would throw.
  return node->tree->dump(pretty ? 2 : -1, ' ', false, Tree::error_handler_t::replace);
}

// Call it before every change. A second owner of the node is a copy of this Json; a second owner
// of the tree is a handle elsewhere in the same document. After `m = doc["a"]` the tree has two
// owners, so m.Set copies m's part and leaves doc alone, and doc.Set leaves m with the old values.
Json::Node& Json::OwnNode() {
  const bool shared = node.use_count() > 1 || node->tree.use_count() > 1;
  // The copy is a root of its own: it keeps the source, but its path starts again from empty.
  if (shared) *this = Json(Node::Root(*node->tree, node->source));
  return *node;
}

}  // namespace zephrane
