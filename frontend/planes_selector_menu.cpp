/*
 * Switches between the two tabs by showing one set of objects, hiding the other and greying the
 * tab that is not open. The choice follows the tab: the plain one clears the special plane, the
 * special one at once selects the plane on the page where its row stands.
 */
#include "frontend/planes_selector_menu.h"

#include "frontend/snap_scroll.h"
#include "frontend/special_plane_selector.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {
namespace {

constexpr Color kOtherTab{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PlanesSelectorMenu::OnClickPlanes() {
  ShowTab(false);
  SpecialPlaneSelector::ClearChoice();
}

void PlanesSelectorMenu::OnClickPlanesSpecial() {
  ShowTab(true);
  SpecialPlaneSelector::instance->OnSelectPlane(snapScroll->CurrentPage());
}

void PlanesSelectorMenu::ShowTab(bool special) {
  for (Object* object : planes) object->SetShown(!special);
  buttonTabs[0]->color = special ? kOtherTab : kWhite;
  buttonTabs[1]->color = special ? kWhite : kOtherTab;
  planesSpecial->SetShown(special);
}

}  // namespace zephrane
