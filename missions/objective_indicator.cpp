/*
 * Uses a fixed set of images as dots: with three objectives and one met, dots 0 to 2 are visible
 * and only dot 0 takes the met colour.
 */
#include "missions/objective_indicator.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {

void ObjectiveIndicator::Hide() const {
  if (objIndicatorGo) objIndicatorGo->Hide();
}

void ObjectiveIndicator::Show(int totalObj, int completedObj) const {
  for (int dot = 0; dot < std::ssize(objImages); ++dot) {
    objImages[dot]->Owner().SetShown(dot < totalObj);
    objImages[dot]->color = objColor[dot < completedObj];
  }
  if (objIndicatorGo) objIndicatorGo->Show();
}

}  // namespace zephrane
