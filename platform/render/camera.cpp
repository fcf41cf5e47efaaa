/*
 * Builds a fresh View for each conversion, so no earlier camera state is reused.
 */
#include "platform/render/camera.h"

#include "platform/render/view.h"

namespace zephrane {

Vec3 Camera::WorldToScreen(Vec3 point) const { return View(*this).ToScreen(point); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return View(*this).ToWorld(point); }

}  // namespace zephrane
