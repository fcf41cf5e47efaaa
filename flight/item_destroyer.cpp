/*
 * Clears the world in steps: listed items, then the spawners' delayed items, then loose objects by
 * tag.
 */
#include "flight/item_destroyer.h"

#include <algorithm>

#include "flight/follow_icons.h"
#include "flight/player_manager.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "platform/scene/scene.h"

namespace zephrane {

void ItemDestroyer::ClearAllItems() {
  using enum FollowIcons::Kind;
  // DestroyAll removes the whole tree above each listed sprite, not just the sprite.
  for (const auto kind : {enemyPlane, bonus, points, life, opponentPlane})
    FollowIcons::instance->DestroyAll(kind);
  for (auto* spawner : SpawnerManager::instance->Owner().FindAllBelow<SpawnInPlaneRadius>()) {
    spawner->DropDelayedItems();
  }

  // No list holds bullets, a helicopter's missiles or the hazards that are fading away.
  constexpr std::string_view kUnlisted[] = {Tag::kMissile,       Tag::kEnemyPlanes,  Tag::kOpponent,
                                            Tag::kPlayerBullets, Tag::kEnemyBullets, Tag::kFlares};
  // Only root objects are checked, so a tagged object below another root is not matched by itself.
  for (Object* object : Scene::Roots()) {
    if (std::ranges::count(kUnlisted, object->tag) > 0) object->Destroy();
  }
  // The loop has just destroyed the flares, so the container must not keep its entries for them.
  PlayerManager::instance->FlareContainer.clear();
}

}  // namespace zephrane
