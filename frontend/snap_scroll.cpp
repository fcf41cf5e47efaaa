/*
 * Moves a scroll view's content so that one page fills the view, and reports the page chosen.
 * Creation counts the pages and the start lays them out, recording for each the content position
 * that shows it. Buttons, drags and outside callers all choose through LerpToPage, which sets the
 * current page at once, while OnFrame glides the content after it. The dots follow the page
 * nearest to the view, so during a glide they can differ from the current page.
 */
#include "frontend/snap_scroll.h"

#include <algorithm>
#include <cmath>

#include "core/mode_selector.h"
#include "frontend/special_plane_selector.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace zephrane {
namespace {

constexpr float kSnapDistance = 0.5f;

}  // namespace

void SnapScroll::OnCreate() {
  _scrollRectComponent = Owner().Find<ScrollView>();
  _scrollRectRect = &Box::Of(*this);
  _container = _scrollRectComponent->content;
  // Counted once; the layout, the clamping and the dots all rely on this number of children.
  _pageCount = static_cast<int>(_container->Owner().Children().size());
}

void SnapScroll::OnStart() {
  // Vertical only when that is the sole direction enabled; both or neither gives horizontal.
  _horizontal = _scrollRectComponent->horizontal || !_scrollRectComponent->vertical;
  if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
    Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }

  LayOutPages();
  _currentPage = Clamped(startingPage);
  // The opening page is set without a glide and is not announced from here.
  if (_pageCount > 0) _container->SetPosition(_pagePositions[_currentPage]);
  CollectDots();
  MarkDot(_currentPage);
  ShowButtons();

  if (nextButton) nextButton->onClick = [this] { NextScreen(); };
  if (prevButton) prevButton->onClick = [this] { PreviousScreen(); };
}

void SnapScroll::LayOutPages() {
  const Vec2 viewSize = _scrollRectRect->Size();
  const int pageSize = static_cast<int>(_horizontal ? viewSize.x : viewSize.y);
  _fastSwipeThresholdMaxLimit = pageSize;
  const int length = _pageCount * pageSize;
  _container->size = _horizontal ? Vec2(length, 0) : Vec2(0, length);

  // Pages are centred around the content's middle: three of 400 start at 200 - 600 = -400, then 0
  // and 400.
  int along = pageSize / 2 - length / 2;
  for (const Object* page : _container->Owner().Children()) {
    const Vec2 position = _horizontal ? Vec2(along, 0) : Vec2(0, -along);
    Box::Of(*page).SetPosition(position);
    // Showing a page means shifting the content by the opposite amount, so the page at -400 needs
    // the content at 400.
    _pagePositions.push_back(-position);
    along += pageSize;
  }
}

void SnapScroll::LerpToPage(int aPageIndex) {
  _currentPage = Clamped(aPageIndex);
  // Nothing is laid out before the start, so the page is kept for OnStart to open on.
  if (_pagePositions.empty()) {
    startingPage = _currentPage;
  } else {
    GlideToCurrentPage();
  }
  AnnouncePage();
  ShowButtons();
}

void SnapScroll::GlideToCurrentPage() {
  _lerpTo = _pagePositions[_currentPage];
  _lerp = true;
}

void SnapScroll::AnnouncePage() {
  if (scrollContent == ScrollContent::gameModes) {
    if (modeSelectorScript) modeSelectorScript->SelectMode(_currentPage);
  } else if (SpecialPlaneSelector::instance) {
    SpecialPlaneSelector::instance->OnSelectPlane(_currentPage);
  }
}

void SnapScroll::ShowButtons() {
  if (prevButton) prevButton->Owner().SetShown(_currentPage > 0);
  if (nextButton) nextButton->Owner().SetShown(_currentPage < _pageCount - 1);
}

void SnapScroll::OnFrame() {
  if (!_lerp) return;
  // At the default rate and 60 frames a second, each frame covers a sixth of what is left. That
  // alone would only creep up on the target, hence the snap below.
  _container->SetPosition(Lerp(_container->Position(), _lerpTo, decelerationRate * Clock::Delta()));
  if (Length(_container->Position() - _lerpTo) < kSnapDistance) {
    _container->SetPosition(_lerpTo);
    // Speed left in the scroll view would carry the content off the page again.
    _scrollRectComponent->velocity = {};
    _lerp = false;
  }
  MarkDot(NearestPage());
}

// Stops a glide so that it does not pull against the finger, and makes the next OnDrag record a
// new start.
void SnapScroll::OnDragBegin(const Touch&) { _dragging = _lerp = false; }

void SnapScroll::OnDrag(const Touch&) {
  // Only the first movement of a drag records the time and place; later ones just update the dots.
  if (_dragging) return MarkDot(NearestPage());
  _dragging = true;
  _timeStamp = Clock::RealNow();
  _startPosition = _container->Position();
}

void SnapScroll::OnDragEnd() {
  // If another finger has left the screen meanwhile, it did so with the page that was chosen then.
  if (IsActive()) {
    LerpToPage(PageAfterDrag());
  } else {
    GlideToCurrentPage();
  }
  _dragging = false;
}

int SnapScroll::PageAfterDrag() const {
  const Vec2 moved = _container->Position() - _startPosition;
  // Going to a later page moves the content left or up, so both directions count as positive here.
  const float forward = _horizontal ? -moved.x : moved.y;
  const float distance = std::abs(forward);
  const bool fastSwipe = _dragging && Clock::RealNow() - _timeStamp < fastSwipeThresholdTime &&
                         distance > fastSwipeThresholdDistance && distance < _fastSwipeThresholdMaxLimit;
  // With pages of 400, a quick swipe of 150 turns the page although the old one is still nearest.
  // A slow swipe, or one of a full page or more, goes to the nearest. The result may lie one past
  // either end; LerpToPage clamps it.
  return fastSwipe ? _currentPage + (forward > 0 ? 1 : -1) : NearestPage();
}

// The outer max makes this 0 when there are no pages.
int SnapScroll::Clamped(int page) const { return std::max(0, std::min(page, _pageCount - 1)); }

int SnapScroll::NearestPage() const {
  if (_pagePositions.empty()) return _currentPage;
  const auto distance = [this](Vec2 position) { return Length(position - _container->Position()); };
  return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void SnapScroll::CollectDots() {
  if (!unselectedPage || !selectedPage) return;
  // Dots are matched to pages by index, so unequal counts leave the list empty and MarkDot does
  // nothing.
  if (!pageSelectionIcons || std::ssize(pageSelectionIcons->Children()) != _pageCount) {
    return Log::Warning("Different count of pages and selection icons - will not show page selection");
  }
  for (const Object* icon : pageSelectionIcons->Children()) {
    auto* image = icon->Find<Image>();
    if (!image)
      Log::Warning(Format("Page selection icon at position {} is missing Image component",
                          _pageSelectionImages.size()));
    // A missing image is stored as null to keep the later dots in line with their pages.
    _pageSelectionImages.push_back(image);
  }
}

void SnapScroll::MarkDot(int page) {
  if (_pageSelectionImages.empty() || page == _previousPageSelectionIndex) return;
  const auto paint = [this](int dot, const Picture& picture) {
    // The previous index is -1 until a dot has been marked, so there is none to reset the first
    // time.
    if (dot < 0 || !_pageSelectionImages[dot]) return;
    _pageSelectionImages[dot]->picture = picture;
    _pageSelectionImages[dot]->SetNativeSize();
  };
  paint(_previousPageSelectionIndex, unselectedPage);
  paint(page, selectedPage);
  _previousPageSelectionIndex = page;
}

}  // namespace zephrane
