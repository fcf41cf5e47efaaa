#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zephrane {

class Image;
class Label;

// A debugging aid: puts a text and a downloaded picture on the screen.
class Test : public Component {
 public:
  static inline Handle<Test> instance;

  Label* testText = nullptr;
  Image* testImg = nullptr;

  void SetText(const std::string& s);
  void SetImage(const std::string& url);

  void OnStart() override { instance = this; }
};

}  // namespace zephrane
