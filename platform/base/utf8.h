#pragma once

#include <string>
#include <string_view>

namespace zephrane::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Each byte that is not part of a well-formed character becomes kReplacement.
std::u32string Decode(std::string_view text);

// Surrogates and values beyond Unicode become kReplacement.
std::string Encode(std::u32string_view characters);

// The bytes taken by the first character of the text: 0 if it is empty or starts with a malformed one.
std::size_t FirstLength(std::string_view text);

}  // namespace zephrane::Utf8
