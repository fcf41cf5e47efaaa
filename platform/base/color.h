/*
 * Holds a color as four floats in which 1 is full strength. The operators work on each channel,
 * alpha included, and clamp nothing, so a sum may pass 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zephrane {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Reads the low 24 bits and leaves alpha at 1: 0xff8000 gives r = 1, g = 128 / 255 and b = 0.
  static constexpr Color Hex(std::uint32_t rgb) {
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
  }
  static std::optional<Color> Parse(std::string_view text);  // "#rrggbb" or "#rrggbbaa"

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float by) const { return {r * by, g * by, b * by, a * by}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
// White rather than black, so that a blend between kClear and kWhite changes alpha alone.
constexpr Color kClear{1, 1, 1, 0};

}  // namespace zephrane
