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
  view = Owner().Find<ScrollView>();
  container = view->content;
}

void SnapScroll::OnStart() {
  horizontal = view->horizontal || !view->vertical;
  if (view->horizontal == view->vertical) {
    Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }

  LayOutPages();
  currentPage = Clamped(startingPage);
  if (PageCount() > 0) container->SetPosition(pagePositions[currentPage]);
  CollectDots();
  MarkDot(currentPage);
  ShowButtons();

  if (nextButton) nextButton->onClick = [this] { NextScreen(); };
  if (prevButton) prevButton->onClick = [this] { PreviousScreen(); };
}

void SnapScroll::LayOutPages() {
  const Vec2 viewSize = Box::Of(*this).Size();
  pageSize = static_cast<int>(horizontal ? viewSize.x : viewSize.y);
  const int length = PageCount() * pageSize;
  container->size = horizontal ? Vec2(length, 0) : Vec2(0, length);

  int along = pageSize / 2 - length / 2;
  for (const Object* page : container->Owner().Children()) {
    const Vec2 position = horizontal ? Vec2(along, 0) : Vec2(0, -along);
    Box::Of(*page).SetPosition(position);
    pagePositions.push_back(-position);
    along += pageSize;
  }
}

void SnapScroll::LerpToPage(int aPageIndex) {
  currentPage = Clamped(aPageIndex);
  if (pagePositions.empty()) {
    startingPage = currentPage;
  } else {
    settling = true;
  }
  AnnouncePage();
  ShowButtons();
}

void SnapScroll::AnnouncePage() {
  if (scrollContent == ScrollContent::gameModes) {
    if (modeSelectorScript) modeSelectorScript->SelectMode(currentPage);
  } else if (SpecialPlaneSelector::instance) {
    SpecialPlaneSelector::instance->OnSelectPlane(currentPage);
  }
}

void SnapScroll::ShowButtons() {
  if (prevButton) prevButton->Owner().SetShown(currentPage > 0);
  if (nextButton) nextButton->Owner().SetShown(currentPage < PageCount() - 1);
}

void SnapScroll::OnFrame() {
  if (!settling) return;
  const Vec2 target = pagePositions[currentPage];
  container->SetPosition(Lerp(container->Position(), target, decelerationRate * Clock::Delta()));
  if (Length(container->Position() - target) < kSnapDistance) {
    container->SetPosition(target);
    view->velocity = {};
    settling = false;
  }
  MarkDot(NearestPage());
}

void SnapScroll::OnDragBegin(const Touch&) { dragging = settling = false; }

void SnapScroll::OnDrag(const Touch&) {
  if (dragging) return MarkDot(NearestPage());
  dragging = true;
  dragStartTime = Clock::RealNow();
  dragStartPosition = container->Position();
}

void SnapScroll::OnDragEnd() {
  const Vec2 moved = container->Position() - dragStartPosition;
  const float forward = horizontal ? -moved.x : moved.y;
  const bool fastSwipe = dragging && Clock::RealNow() - dragStartTime < fastSwipeThresholdTime &&
                         std::abs(forward) > fastSwipeThresholdDistance && std::abs(forward) < pageSize;
  LerpToPage(fastSwipe ? currentPage + (forward > 0 ? 1 : -1) : NearestPage());
  dragging = false;
}

int SnapScroll::PageCount() const { return static_cast<int>(container->Owner().Children().size()); }

int SnapScroll::Clamped(int page) const { return std::max(0, std::min(page, PageCount() - 1)); }

int SnapScroll::NearestPage() const {
  if (pagePositions.empty()) return currentPage;
  const auto distance = [this](Vec2 position) { return Length(position - container->Position()); };
  return static_cast<int>(std::ranges::min_element(pagePositions, {}, distance) - pagePositions.begin());
}

void SnapScroll::CollectDots() {
  if (!unselectedPage || !selectedPage) return;
  if (!pageSelectionIcons || std::ssize(pageSelectionIcons->Children()) != PageCount()) {
    return Log::Warning("Different count of pages and selection icons - will not show page selection");
  }
  for (const Object* icon : pageSelectionIcons->Children()) {
    auto* image = icon->Find<Image>();
    if (!image)
      Log::Warning(Format("Page selection icon at position {} is missing Image component", dots.size()));
    dots.push_back(image);
  }
}

void SnapScroll::MarkDot(int page) {
  if (dots.empty() || page == markedDot) return;
  const auto paint = [this](int dot, const Picture& picture) {
    if (dot < 0 || !dots[dot]) return;
    dots[dot]->picture = picture;
    dots[dot]->SetNativeSize();
  };
  paint(markedDot, unselectedPage);
  paint(page, selectedPage);
  markedDot = page;
}

}  // namespace zephrane
