/*
 * Reads the planes from planes.json and joins to each its rotors from fit_out.json, matched by the
 * plane's name. Empty lists and ids below 1 are reported through Reject on the value concerned.
 * Load reads the files anew on each call and returns a plain value, which the caller may keep.
 */
#include "scenes/shop/plane_table.h"

#include "platform/data/data_files.h"

namespace zephrane {
namespace {

std::vector<PlaneEntry::Rotor> ReadRotors(const Json& fitOut, const std::string& planeName) {
  std::vector<PlaneEntry::Rotor> rotors;
  // Most likely a plane without rotors, so a missing name gives an empty list and no failure.
  if (!fitOut["rotors"].Has(planeName)) return rotors;

  // Dividing by the span turns the file's measures into shares of the picture: with a span of 4, x
  // = 1 becomes 0.25 and a size of 2 becomes 0.5.
  const float span = fitOut["pictureSpan"].Float();
  for (const Json& rotor : fitOut["rotors"][planeName].Items()) {
    rotors.push_back({.picture = Picture::Load(rotor["picture"].String()),
                      .offset = Vec2(rotor["x"].Float(), rotor["z"].Float()) / span,
                      .size = rotor["size"].Float() / span});
  }
  return rotors;
}

std::vector<PlaneEntry> ReadPlanes(const Json& list, const Json& fitOut) {
  if (list.Size() == 0) list.Reject("needs at least one plane");
  std::vector<PlaneEntry> planes;
  for (const Json& plane : list.Items()) {
    // Ids serve as indices into the list of pictures, where 0 is kept empty.
    if (plane["id"].Int() < 1) plane["id"].Reject("must be 1 or more");
    // A plane without unlocksAtLevel gets level 1.
    planes.push_back({.name = plane["name"].String(),
                      .id = plane["id"].Int(),
                      .picture = Picture::Load(plane["picture"].String()),
                      .speed = plane["speed"].Float(),
                      .steering = plane["steering"].Float(),
                      .fireInterval = plane["fireInterval"].Float(),
                      .unlocksAtLevel = plane.Has("unlocksAtLevel") ? plane["unlocksAtLevel"].Int() : 1,
                      .rotors = ReadRotors(fitOut, plane["name"].String())});
  }
  return planes;
}

}  // namespace

PlaneTable PlaneTable::Load() {
  const Json planes = DataFiles::Load("planes.json");
  const Json fitOut = DataFiles::Load("fit_out.json");
  if (planes["trial"].Size() == 0) planes["trial"].Reject("needs at least one plane");
  return {ReadPlanes(planes["row"], fitOut), ReadPlanes(planes["special"], fitOut),
          planes["trial"].Strings()};
}

std::vector<PlaneEntry> PlaneTable::All() const {
  // The row comes first, then the special planes, each in the order of the file.
  std::vector<PlaneEntry> all = row;
  all.insert(all.end(), special.begin(), special.end());
  return all;
}

}  // namespace zephrane
