#include "missions/objective_indicator.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {

void ObjectiveIndicator::Hide() const {
  if (objIndicatorGo) objIndicatorGo->Hide();
}

void ObjectiveIndicator::Show(int totalObj, int completedObj) const {
  for (int index = 0; Image * dot : objImages) {
    dot->Owner().SetShown(index < totalObj);
    dot->color = objColor[index < completedObj];
    ++index;
  }
  if (objIndicatorGo) objIndicatorGo->Show();
}

}  // namespace zephrane
