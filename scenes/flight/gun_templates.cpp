/*
 * Makes the templates for bullets and muzzle flashes, which are functions that fit out an empty
 * object when a shot is fired. Pictures and numbers are read once, when the template is made, and
 * captured. The player's templates go into the TemplateLibrary under names built by BulletPath and
 * FlashPath, while the enemies' are returned directly to whoever builds the craft.
 */
#include "flight/effects.h"
#include "flight/projectiles.h"
#include "flight/tags.h"
#include "platform/base/format.h"
#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "scenes/flight/parts.h"
#include "scenes/flight/templates.h"

namespace zephrane {
namespace {

// Styles run from 0 to 5, and each needs a picture named bullets/style0 to bullets/style5.
constexpr int kBulletStyles = 6;

// The collider is longer than a step's flight, so nothing is skipped; a player's is also wide enough to close
// the gap between two guns.
Template BulletTemplate(const Json& stats, std::string_view tag, std::string_view pictureName, Color color) {
  // The template keeps values and not the Json, which may be gone when a bullet is made. The tag
  // is captured as a view, so its text must outlive the template, as a constant does.
  return [tag, color, picture = Picture::Load(pictureName), speed = stats["speed"].Float(),
          seconds = stats["seconds"].Float(), collider = ReadSize(stats["collider"])](Object& bullet) {
    bullet.name = "Bullet";
    bullet.tag = tag;
    bullet.Add<Sprite>(picture, Vec2(0.27f, 0.72f), SkyOrder::bullets).color = color;
    bullet.Add<Body>();
    bullet.Add<Trigger>(collider).group = kLooseThingsGroup;
    bullet.Add<MovePlayerBullets>(speed);
    // Bounds the range: a bullet that hits nothing flies about speed times seconds.
    bullet.Add<SelfDestroy>(seconds);
  };
}

Template FlashTemplate(Color color, bool heard) {
  return [color, heard, picture = Picture::Load("effects/muzzle")](Object& object) {
    object.name = "MuzzleFlash";
    auto& flash = object.Add<Emitter>();
    flash.picture = picture;
    flash.order = SkyOrder::effects;
    flash.burst = 1;
    flash.duration = 0.09f;
    // With both ends equal to the duration, the single particle lives the whole 0.09 s.
    flash.lifetime = {flash.duration, flash.duration};
    // Keeps the flash at the muzzle while the plane flies on.
    flash.followsObject = flash.aligned = true;
    flash.spread = 0;
    flash.size = {0.6f, 0.75f};
    flash.growth = 0.6f;
    flash.startColor = color;
    flash.endColor = color.WithAlpha(0.6f);
    if (heard) object.Add<SoundEffect>("shot");
  };
}

}  // namespace

// Style 2 of a colour named Red is passed as "2_Red" and gives "Player
// Bullets/PlayerBullets2_Red". Registration and lookup both use this function, so the two cannot
// drift apart.
std::string BulletPath(const std::string& styleAndColor) {
  return "Player Bullets/PlayerBullets" + styleAndColor;
}

std::string FlashPath(const std::string& color) { return "PMuzzleFlashEffect " + color; }

void RegisterGunTemplates(const Json& guns) {
  for (const auto& [name, color] : guns["flashColors"].Members()) {
    TemplateLibrary::Add(FlashPath(name), FlashTemplate(ReadColor(color), true));
  }
  for (const auto& [name, color] : guns["bulletColors"].Members()) {
    // Every colour gets all six styles. They differ in picture and tint only, as speed, lifetime
    // and collider come from the one playerBullet entry.
    for (int style = 0; style < kBulletStyles; ++style) {
      TemplateLibrary::Add(BulletPath(Format("{}_{}", style, name)),
                           BulletTemplate(guns["playerBullet"], Tag::kPlayerBullets,
                                          Format("bullets/style{}", style), ReadColor(color)));
    }
  }
}

Template EnemyBulletTemplate(const Json& guns) {
  return BulletTemplate(guns["enemyBullet"], Tag::kEnemyBullets, "bullets/enemy", kWhite);
}

// Without sound, unlike the player's flashes.
Template EnemyFlashTemplate() { return FlashTemplate(Color::Hex(0xff8a4a), false); }

}  // namespace zephrane
