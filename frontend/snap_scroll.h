#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/ui/listeners.h"

namespace zephrane {

class Box;
class Button;
class Image;
class ModeSelector;
class ScrollView;

// What the page number of a carousel selects.
enum class ScrollContent { gameModes, specialPlanes };

// Turns the scroll view of its object into a carousel that always comes to rest on one page. The children of
// the view's content are the pages.
class SnapScroll : public Component, public DragListener {
 public:
  ScrollContent scrollContent = ScrollContent::gameModes;
  int startingPage = 0;
  // A swipe quicker and longer than these turns exactly one page.
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;

  // All optional.
  Button* prevButton = nullptr;
  Button* nextButton = nullptr;
  Picture unselectedPage, selectedPage;
  Object* pageSelectionIcons = nullptr;  // one child with an image for each page
  ModeSelector* modeSelectorScript = nullptr;

  // Selects the page at once and glides there. Before the carousel's start it opens on that page instead.
  void LerpToPage(int aPageIndex);
  void NextScreen() { LerpToPage(currentPage + 1); }
  void PreviousScreen() { LerpToPage(currentPage - 1); }
  int CurrentPage() const { return currentPage; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDragBegin(const Touch&) override;
  void OnDrag(const Touch&) override;
  void OnDragEnd() override;

 private:
  void LayOutPages();
  void CollectDots();
  void MarkDot(int page);
  void ShowButtons();
  void AnnouncePage();
  int PageCount() const;
  int Clamped(int page) const;
  int NearestPage() const;

  ScrollView* view = nullptr;
  Box* container = nullptr;
  bool horizontal = true;
  int pageSize = 0;
  std::vector<Vec2> pagePositions;  // where the content lies to show each page
  int currentPage = 0;
  bool settling = false;

  bool dragging = false;
  double dragStartTime = 0;
  Vec2 dragStartPosition;

  std::vector<Image*> dots;
  int markedDot = -1;
};

}  // namespace zephrane
