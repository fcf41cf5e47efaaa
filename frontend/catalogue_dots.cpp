/*
 * Unlights every dot each frame and then lights the one at the shop's selected index.
 */
#include "frontend/catalogue_dots.h"

#include "frontend/shop_handler.h"
#include "platform/ui/image.h"

namespace zephrane {

void CatalogueDots::OnLateFrame() {
  for (Image* dot : dots) dot->picture = unlit;
  dots[ShopHandler::instance->SelectedIndex()]->picture = lit;
}

}  // namespace zephrane
