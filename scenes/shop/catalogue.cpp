/*
 * Builds the planes of the shop as objects in the world, with a sky, clouds and a camera that
 * looks down on them. Positions and sizes are given in interface units and scaled by kUnit, so
 * that the sprites line up with the widgets laid over them. The planes of the row are on the layer
 * that the camera draws; the special ones are on another, and are there for the ShopItem and
 * properties they carry. PlaneNamed finds either kind by the name of its object.
 */
#include "flight/effects.h"
#include "frontend/scroll_handler.h"
#include "frontend/shop_camera.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item_container.h"
#include "platform/base/format.h"
#include "platform/render/backdrop.h"
#include "platform/render/sprite.h"
#include "platform/ui/interface.h"
#include "scenes/builders.h"
#include "scenes/shop/plane_table.h"
#include "scenes/shop/shop_parts.h"

namespace zephrane {
namespace {

constexpr int kShopLayer = 1;
constexpr int kUnseenLayer = 2;  // the special planes are shown on their pages instead
// From back to front: the rotors come last so that the blades lie over their plane.
enum Order { sky, clouds, planes, rotors };

// World units for one of the interface: at this scale the row follows the finger.
constexpr float kUnit = ShopHandler::kDragScale * ScrollHandler::kPixelsAcross / Interface::kWidth;
constexpr float kPlaneSize = 148 * kUnit;

Sprite& AddSprite(Object& object, const Picture& picture, Vec2 size, Order order, int layer = kShopLayer) {
  auto& sprite = object.Add<Sprite>(picture, size, order);
  sprite.layer = layer;
  return sprite;
}

// The object takes the plane's name, which is what PlaneNamed searches for.
void AddPlane(Object& parent, const PlaneEntry& plane, int layer) {
  Object& object = parent.AddChild(plane.name);
  Sprite& sprite = AddSprite(object, plane.picture, Vec2(kPlaneSize), planes, layer);
  sprite.castsShadow = true;
  sprite.shadowOffset = Vec2(10, -15) * kUnit;
  object.Add<ShopItem>().unlocksAtLevel = plane.unlocksAtLevel;

  auto& properties = object.Add<ShopItemProperties>();
  properties.planeId = plane.id;
  properties.sprite = &sprite;
  properties.SpeedMultiplier = plane.speed;
  properties.steeringPower = plane.steering;
  properties.fireRate = plane.fireInterval;

  for (const PlaneEntry::Rotor& rotor : plane.rotors) {
    // The offset is a share of the picture, and its y becomes z because the planes lie flat. An
    // offset of (0, 0.25) puts the blades 0.25 * 148 = 37 interface units up the picture.
    Object& blades = object.AddChild("rotor", Vec3(rotor.offset.x, 0, rotor.offset.y) * kPlaneSize);
    AddSprite(blades, rotor.picture, Vec2(rotor.size * kPlaneSize), rotors, layer);
    // Turns about y, the axis that points at the camera.
    blades.Add<Rotator>(0, kRotorTurn, 0);
  }
}

void AddCamera(Object& shop) {
  Object& object = shop.AddChild("ShopCamera", {0, 10, 0});
  // Tilted to look straight down from a height of 10 on the planes, which lie at y = 0.
  object.localRotation = FromAngles(90, 0, 0);
  auto& camera = object.Add<Camera>();
  // The view is as high as the interface, measured in kUnit, so one interface unit covers the same
  // length on the screen in both.
  camera.viewHeight = Interface::Size().y * kUnit;
  camera.layer = kShopLayer;
  camera.order = 1;
  // Off until something else enables it; nothing in this builder does.
  camera.SetEnabled(false);
  object.Add<ShopCamera>();
}

void AddSky(Object& shop) {
  auto& backdrop = shop.AddChild("sky").Add<Backdrop>();
  backdrop.top = Color::Hex(0x2b7fd8);
  backdrop.bottom = Color::Hex(0x8fdcf5);
  backdrop.layer = kShopLayer;
  backdrop.order = sky;

  // In interface units from the middle of the screen.
  struct Cloud {
    int picture;
    float x, z, width;
  };
  constexpr Cloud kClouds[] = {
      {1, -175, 110, 170}, {2, 165, 215, 130}, {3, 20, 365, 100}, {4, 150, -340, 200}};
  for (const Cloud& cloud : kClouds) {
    Object& object = shop.AddChild("cloud", Vec3(cloud.x, 0, cloud.z) * kUnit);
    const Picture picture = Picture::Load(Format("sky/cloud{}", cloud.picture));
    // Clouds are half as high as they are wide: a width of 170 gives 170 by 85.
    AddSprite(object, picture, Vec2(1, 0.5f) * cloud.width * kUnit, clouds).color = kWhite.WithAlpha(0.22f);
  }
}

}  // namespace

void BuildCatalogue(Stage& stage) {
  const PlaneTable table = PlaneTable::Load();
  Object& shop = Scene::AddObject("Shop");
  AddCamera(shop);
  AddSky(shop);

  // 142 + 22 = 164 interface units above the middle of the screen.
  Object& row = shop.AddChild("row", {0, 0, (kShowcaseRise + kRowRise) * kUnit});
  row.Add<ShopItemContainer>();
  // On the row itself, so that a drag moves nothing while the other tab or the popup hides it.
  row.Add<ScrollHandler>().SetEnabled(false);
  for (const PlaneEntry& plane : table.row) AddPlane(row, plane, kShopLayer);

  Object& special = shop.AddChild("specialPlanes");
  for (const PlaneEntry& plane : table.special) AddPlane(special, plane, kUnseenLayer);

  stage.managers.Add<ShopHandler>();
}

// Goes through every ShopItem found in the scene and returns the first match, so names have to be
// unique across the row and the special planes.
ShopItem& PlaneNamed(std::string_view name) {
  for (ShopItem* item : Scene::FindAll<ShopItem>()) {
    if (item->Name() == name) return *item;
  }
  throw Failure(Format("planes.json has no plane named {}", name));
}

}  // namespace zephrane
