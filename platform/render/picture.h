#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/vector.h"

namespace zephrane {

// Names a picture; cheap to copy. Its pixels are made on first use, at the size at which it is drawn.
class Picture {
 public:
  Picture() = default;

  // data/pictures/<path>.svg. A missing file is a Failure.
  static Picture Load(std::string_view path);
  // A downloaded PNG or JPEG. Empty when the bytes are neither, or hold too many pixels.
  static Picture Decode(std::string_view bytes);
  // Empty when the file cannot be read as a picture.
  static Picture FromFile(const std::string& file);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;

  const std::string& Name() const;  // the last piece of its path: "Enemy2"
  Vec2 NativeSize() const;

  struct Source;
  const std::shared_ptr<Source>& GetSource() const { return source; }

 private:
  explicit Picture(std::shared_ptr<Source> source) : source(std::move(source)) {}

  std::shared_ptr<Source> source;
};

}  // namespace zephrane
