#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/ui/place.h"

namespace zephrane {

class Image;
class Object;

// Indexed by plane id. Ids start at 1, so the first picture is empty.
std::vector<Picture> PlanePicturesById();

// A plane in the interface. Set the image's picture and the right rotors appear and spin by themselves;
// they are named here for the screens that keep references to them.
struct PlanePicture {
  Image* image = nullptr;
  Object* apacheRotor = nullptr;   // plane id 5
  Object* ospreyRotors = nullptr;  // plane id 7
  Object* quinJetFans = nullptr;   // plane id 20
};
// The place should be square. The rotors are children of the image's object.
PlanePicture AddPlanePicture(Object& parent, const Place& place);

}  // namespace zephrane
