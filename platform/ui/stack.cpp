/*
 * Lines up child boxes in two passes: the first picks the items and adds up their length, the
 * second places them about the middle of the box.
 */
#include "platform/ui/stack.h"

#include "platform/ui/box.h"

namespace zephrane {

void Stack::Arrange() {
  const int axis = horizontal ? 0 : 1;
  std::vector<Box*> items;
  float length = 0;
  for (const Object* child : Owner().Children()) {
    Box* item = child->IsShown() ? child->Find<Box>() : nullptr;
    if (!item || item->anchorMin[axis] != item->anchorMax[axis]) continue;
    length += item->size[axis] + (items.empty() ? 0 : spacing);
    items.push_back(item);
  }
  if (fitsBox) Box::Of(*this).size[axis] = length + 2 * padding;

  // Rows run with their axis, columns against it.
  const float direction = horizontal ? 1 : -1;
  // Items of 30 and 50 with spacing 10 have length 90 and start at -45, so their middles land at
  // -30 and 20 in a row, or at 30 and -20 in a column.
  float start = -length / 2;
  for (Box* item : items) {
    const float extent = item->size[axis];
    item->anchorMin[axis] = item->anchorMax[axis] = 0.5f;
    // The position is that of the pivot, hence the shift from the item's middle.
    item->Owner().localPosition[axis] =
        direction * (start + extent / 2) + (item->pivot[axis] - 0.5f) * extent;
    start += extent + spacing;
  }
}

}  // namespace zephrane
