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
  void NextScreen() { LerpToPage(_currentPage + 1); }
  void PreviousScreen() { LerpToPage(_currentPage - 1); }
  int CurrentPage() const { return _currentPage; }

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
  void GlideToCurrentPage();
  void AnnouncePage();
  int PageAfterDrag() const;
  int Clamped(int page) const;
  int NearestPage() const;

  ScrollView* _scrollRectComponent = nullptr;
  Box* _scrollRectRect = nullptr;
  Box* _container = nullptr;
  bool _horizontal = true;
  int _fastSwipeThresholdMaxLimit = 0;  // one page
  std::vector<Vec2> _pagePositions;     // where the content lies to show each page
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;  // gliding to _lerpTo
  Vec2 _lerpTo;

  bool _dragging = false;
  double _timeStamp = 0;  // when and where the drag began
  Vec2 _startPosition;

  std::vector<Image*> _pageSelectionImages;  // the dots; empty when they are not in use
  int _previousPageSelectionIndex = -1;
};

}  // namespace zephrane
