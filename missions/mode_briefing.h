#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class Label;

// Names and explains the mode on the pre-run screen that single, survival and time attack share.
class ModeBriefing : public Component {
 public:
  Label *nameText = nullptr, *infoText = nullptr;

  void OnEnable() override;
};

}  // namespace zephrane
