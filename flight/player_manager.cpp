/*
 * Makes planes, keeps the flare stock and drives the automatic gun. DeployFlares starts a routine
 * that spawns a flare at the plane, lowers the count and both texts, and clears the flare away
 * after its time. The automatic gun is a repeating call that looks up the plane anew each time, so
 * it can carry on across a respawn.
 */
#include "flight/player_manager.h"

#include "core/save_manager.h"
#include "core/store_keys.h"
#include "flight/guns.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kRespawnDelay = 2;
constexpr float kAutomaticGunPeriod = 1;

bool FliesFlarePlane() { return SaveManager::Instance->state.flarePlaneSelected; }

}  // namespace

void PlayerManager::OnStart() {
  if (!Plane::instance) SpawnNewPlane();
  LoadFlaresCount();
}

void PlayerManager::SpawnNewPlane() { Spawn(planeToSpawn); }

void PlayerManager::SpawnMultiPlane() {
  After(kRespawnDelay, [this] { SpawnNewPlane(); });
}

void PlayerManager::LoadFlaresCount() {
  // The flare plane has its own saved count, and FlareRoutine leaves the store alone for it.
  if (FliesFlarePlane()) {
    flaresCount = SaveManager::Instance->state.planeFlareCount;
  } else {
    if (!Store::Has(StoreKey::kFlareCount)) Store::SetInt(StoreKey::kFlareCount, 0);
    flaresCount = Store::GetInt(StoreKey::kFlareCount);
  }
  ShowFlaresCount();
}

void PlayerManager::ShowFlaresCount() {
  flareCountText->text = flareCountTextNC->text = std::to_string(flaresCount);
}

void PlayerManager::ShowFlareButtons(bool on) {
  FlareButton->Owner().SetShown(on);
  FlareButtonNC->Owner().SetShown(on);
}

void PlayerManager::DeployFlares() { Run(FlareRoutine()); }

Routine PlayerManager::FlareRoutine() {
  if (flaresCount > 0) {
    // Without a plane no flare is charged.
    if (!Plane::instance) co_return;
    const Object& plane = Plane::instance->Owner();
    const Handle<Object> flare = Spawn(FlaresCollider, plane.Position(), plane.Rotation());
    FlareContainer.push_back(flare);
    --flaresCount;
    ShowFlaresCount();
    if (!FliesFlarePlane()) Store::SetInt(StoreKey::kFlareCount, flaresCount);

    co_await Seconds(FlaresDeploymentTimer);
    std::erase(FlareContainer, flare);
    // The flare may have gone during the wait, so the handle is tested first.
    if (flare) flare->Destroy();
  }
  // Read after the wait, so flares gained meanwhile keep the buttons, and the last flare hides
  // them only when its time is up.
  if (flaresCount == 0) ShowFlareButtons(false);
}

void PlayerManager::StartContinuousFire() {
  // A second start is ignored while the timer runs.
  if (!continuousFire.IsRunning())
    continuousFire = Repeat(0, kAutomaticGunPeriod, [this] { ContinuousFire(); });
}

void PlayerManager::StopContinuousFire() { continuousFire.Stop(); }

void PlayerManager::ContinuousFire() {
  if (!Plane::instance || !Plane::instance->isFiring) return;
  if (!ClaimVolley(nextFire, PlaneController::instance->fireRate)) return;
  FireVolley(Plane::instance->firingPoint, Plane::instance->fireEffectPoints,
             TemplateLibrary::Load("Player Bullets/PlayerBullets4_Blue"),
             TemplateLibrary::Load("PMuzzleFlashEffect Purple"));
}

}  // namespace zephrane
