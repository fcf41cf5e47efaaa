#pragma once

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"

namespace zephrane {

class Box;

// Lets a finger move a content box behind its own, which clips. The content coasts, and springs back from
// beyond its ends. Other drag listeners on the same object hear the drag too.
class ScrollView : public Component, public DragListener {
 public:
  Box* content = nullptr;  // a child
  bool horizontal = false, vertical = true;
  bool coasts = true;  // off for a pager, which settles the content itself
  Vec2 velocity;

  void OnCreate() override;
  void OnDragBegin(const Touch&) override;
  void OnDrag(const Touch& touch) override;
  void OnDragEnd() override;
  void OnLateFrame() override;

 private:
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  void FollowDrag();
  Vec2 Overshoot() const;

  bool dragging = false;
  Vec2 pendingDrag;
};

}  // namespace zephrane
