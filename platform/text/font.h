#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/pixels.h"

struct _TTF_Font;

namespace zephrane {

// One face of a font file, at any size. It is opened on first use and needs no renderer.
class Font {
 public:
  struct Lettering {
    Pixels pixels;  // white
    float baseline;
  };

  Font(std::string file, int face) : file(std::move(file)), face(face) {}
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // As a share of the size; empty when the font lacks the character.
  std::optional<float> Advance(char32_t character);
  Lettering Rasterise(const std::string& text, float size);

 private:
  _TTF_Font* AtSize(float size);

  std::string file;
  int face;
  _TTF_Font* font = nullptr;
  float currentSize = 0;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace zephrane
