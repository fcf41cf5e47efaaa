/*
 * Builds the fire button with its rings and reload tab, and puts the PlayerFiring component on the
 * panel behind them. The volleys come from guns.json, and their bullets and flashes from the
 * TemplateLibrary. RegisterGunTemplates therefore has to run before the panel is built.
 */
#include "scenes/flight/gun_panel.h"

#include "flight/player_firing.h"
#include "platform/data/data_files.h"
#include "scenes/flight/templates.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

void ReadVolleys(PlayerFiring& gun) {
  const Json guns = DataFiles::Load("guns.json");
  for (const auto& [plane, row] : guns["volleys"].Members()) {
    // The row's bullet is a style and a colour joined by an underscore, as in the names that
    // RegisterGunTemplates adds; its flash is a colour alone.
    gun.volleys[plane] = {row["guns"].Int(), TemplateLibrary::Load(FlashPath(row["flash"].String())),
                          TemplateLibrary::Load(BulletPath(row["bullet"].String()))};
  }
  // The fallback has two guns, and its flash needs a colour called Yellow among the flashColors.
  gun.plainVolley = {2, TemplateLibrary::Load(FlashPath("Yellow")),
                     TemplateLibrary::Load(BulletPath(guns["plainBullet"].String()))};
}

}  // namespace

Object& BuildGunPanel(Object& parent, const Place& place) {
  Object& panel = AddBox(parent, "GunPanel", place);
  auto& gun = panel.Add<PlayerFiring>();
  ReadVolleys(gun);

  Theme::Ring(panel, Fill(-4), Theme::kInk.WithAlpha(0.25f), 5);
  gun.bulletPower = &Theme::Ring(panel, Fill(-4), Theme::kCoin, 5);
  // All three rings share one place, 4 units outside the panel, so the fill and the warning lie
  // exactly over the dark track.
  gun.emptyIndication = &Theme::Ring(panel, Fill(-4), Theme::kDanger, 5);

  Button& fire = Theme::AddButton(panel, "fire", Fill(5),
                                  {.tone = Theme::Tone::action, .icon = "fire", .round = true}, {});
  // Firing follows press and release, which is why the click handler above is empty. The gun lives
  // on the panel that holds the button, so the reference stays good as long as the panel does.
  fire.onHold = [&gun](bool held) { gun.TriggerFire(held); };
  gun.fireBulletBtn = &fire;
  gun.bulletsFilled = Picture::Load("icons/fire");
  gun.bulletsEmpty = Picture::Load("icons/fire_empty");

  // A tab above the thumb: a sight while the gun is loaded, the seconds left while it reloads.
  Object& tab = Theme::Panel(panel, Around(Anchor::top, {0, 0}, {36, 22}), Theme::kInk, 11).Owner();
  gun.emptyIndication2 = &Theme::Panel(tab, Fill(), Theme::kDanger, 11);
  gun.magazineIcon = &Theme::Icon(tab, "icons/target", Sized(16, 16), Theme::kCoin);
  gun.countdownText = &Theme::Text(tab, " ", Fill(1), Theme::kSkyText.OfSize(15).OneLine());
  return panel;
}

}  // namespace zephrane
