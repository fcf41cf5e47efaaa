/*
 * Shows planes as interface images with turning rotors. Each image gets a group of rotors for
 * every plane that has some, all hidden at first, and a RotorSwitch that shows the group whose
 * plane picture the image holds. Callers therefore only set the picture.
 */
#include "scenes/shop/plane_pictures.h"

#include "flight/effects.h"
#include "scenes/shop/plane_table.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

// Shows the rotors of whichever plane an image holds.
struct RotorSwitch : Component {
  // Must be set before the first late frame, which reads it without a test.
  Image* image = nullptr;
  std::vector<std::pair<Picture, Object*>> rotorsByPlane;

  void OnLateFrame() override {
    for (const auto& [plane, rotors] : rotorsByPlane) {
      rotors->SetShown(image->IsEnabled() && image->picture == plane);
    }
  }
};

Object& AddRotors(Object& picture, const PlaneEntry& plane) {
  Object& rotors = AddBox(picture, "rotors", Fill());
  for (const PlaneEntry::Rotor& rotor : plane.rotors) {
    // Place and size are shares of the image. With the middle at 0.5, a rotor of size 0.4 and no
    // offset spans 0.3 to 0.7.
    const Vec2 center = Anchor::center + rotor.offset;
    Image& blades = Theme::Icon(rotors, "", {center - rotor.size / 2, center + rotor.size / 2});
    blades.picture = rotor.picture;
    // Interface images turn about z, where the sprites of the catalogue turn about y.
    blades.Owner().Add<Rotator>(0, 0, -kRotorTurn);
  }
  rotors.Hide();
  return rotors;
}

// Rows of rankings ask for a picture each, so the files are read only once.
const std::vector<PlaneEntry>& Planes() {
  static const std::vector<PlaneEntry> planes = PlaneTable::Load().All();
  return planes;
}

}  // namespace

std::vector<Picture> PlanePicturesById() {
  std::vector<Picture> pictures;
  for (const PlaneEntry& plane : Planes()) {
    // Planes may come in any order of id: an id of 7 grows the list to eight entries, and ids that
    // no plane has keep an empty picture.
    if (plane.id >= std::ssize(pictures)) pictures.resize(plane.id + 1);
    pictures[plane.id] = plane.picture;
  }
  return pictures;
}

PlanePicture AddPlanePicture(Object& parent, const Place& place) {
  PlanePicture picture{.image = &Theme::Icon(parent, "", place)};
  auto& rotorSwitch = picture.image->Owner().Add<RotorSwitch>();
  rotorSwitch.image = picture.image;

  for (const PlaneEntry& plane : Planes()) {
    if (plane.rotors.empty()) continue;
    Object* rotors = &AddRotors(picture.image->Owner(), plane);
    rotorSwitch.rotorsByPlane.emplace_back(plane.picture, rotors);
    // These names must match planes.json. A plane that is missing or has no rotors leaves its
    // pointer null.
    if (plane.name == "Apache") picture.apacheRotor = rotors;
    if (plane.name == "V-22 Osprey") picture.ospreyRotors = rotors;
    if (plane.name == "Quin Jet") picture.quinJetFans = rotors;
  }
  return picture;
}

}  // namespace zephrane
