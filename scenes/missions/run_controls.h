#pragma once

#include "scenes/stage.h"

namespace zephrane {

class Button;
class InGameGUI;
class Label;

struct FlareButton {
  Button* button;
  Label* count;
};

// The fire, flare and ability buttons in the bottom corners of an in-run screen, for either hand.
FlareButton BuildRunControls(Stage& stage, InGameGUI& screen);

}  // namespace zephrane
