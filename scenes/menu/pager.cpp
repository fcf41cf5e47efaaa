/*
 * Builds a carousel of equally wide pages on a ScrollView and a SnapScroll, which is given the
 * dots, the dot pictures and the two arrow buttons. BuildPager makes the boxes first, then
 * connects these parts, and returns the SnapScroll with the empty faces for the caller to fill.
 */
#include "scenes/menu/pager.h"

#include "frontend/snap_scroll.h"
#include "platform/ui/scroll_view.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

constexpr float kArrowWidth = 44;
constexpr float kDotsHeight = 20;

// A glyph that takes touches over the pager's whole height.
Button& AddArrow(Object& pager, std::string name, std::string_view icon, float side, bool plated) {
  // With side 0 or 1 the anchors and the pivot lie on that edge, so the strip is inside the pager
  // and stretches over its height.
  auto& object = AddBox(pager, std::move(name), {{side, 0}, {side, 1}, {side, 0.5f}, {}, {kArrowWidth, 0}});
  auto& button = object.Add<Button>();
  // A plated cap stops 20 above the foot, so the disc is centred on the page faces and not on the
  // whole pager.
  button.cap = &AddBox(object, "cap", Inset(0, 0, 0, plated ? kDotsHeight : 0));
  if (plated) Theme::Panel(*button.cap, Sized(kArrowWidth, kArrowWidth), Theme::kGlass, kArrowWidth / 2);
  button.image = &Theme::Icon(*button.cap, icon, Sized(28, 28));
  button.sinkDepth = 2;
  return button;
}

Object& AddDots(Object& pager, int count) {
  auto& row = Theme::Row(pager, At(Anchor::bottom, {0, 6}, {0, kDotsHeight}), 7);
  for (int dot = 0; dot < count; ++dot) Theme::Icon(row, "ui/dot_off", Sized(9, 9));
  return row;
}

}  // namespace

Pager BuildPager(Object& parent, const Place& place, int pageCount, const PagerLook& look) {
  auto& object = AddBox(parent, "pager", place);
  auto& content = AddBox(object, "pages", {.anchorMin = Anchor::bottom, .anchorMax = Anchor::top});

  auto& view = object.Add<ScrollView>();
  view.content = &Box::Of(content);
  view.horizontal = true;
  view.vertical = view.coasts = false;

  Pager pager{object.Add<SnapScroll>(), {}};
  // Read once, so the place must already resolve to its final width here; the pages keep this
  // width afterwards.
  const float width = Box::Of(object).Size().x;
  for (int page = 0; page < pageCount; ++page) {
    auto& slot =
        AddBox(content, "page", {.anchorMin = Anchor::bottom, .anchorMax = Anchor::top, .size = {width, 0}});
    pager.pages.push_back(&AddBox(slot, "face", Inset(0, 0, 0, kDotsHeight)));
  }

  SnapScroll& scroll = pager.scroll;
  scroll.fastSwipeThresholdDistance = 40;
  scroll.pageSelectionIcons = &AddDots(object, pageCount);
  scroll.selectedPage = Picture::Load("ui/dot_on");
  scroll.unselectedPage = Picture::Load("ui/dot_off");
  scroll.prevButton = &AddArrow(object, look.previousName, "icons/left", 0, look.plated);
  scroll.nextButton = &AddArrow(object, look.nextName, "icons/right", 1, look.plated);
  return pager;
}

}  // namespace zephrane
