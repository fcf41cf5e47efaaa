/*
 * Keeps a record of progress in memory and its serialized text in the store. In the main scene
 * each frame copies the plane in use and a few counters into the record, writes it out if
 * something differs, and reads it back. The last text and its parsed form are kept side by side,
 * so that an unchanged record is neither parsed nor serialized again. The daily bonus goes through
 * the same commit.
 */
#include "core/save_manager.h"

#include "core/gui_manager.h"
#include "core/save_helper.h"
#include "core/score_handler.h"
#include "core/store_keys.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item.h"
#include "frontend/shop_item_properties.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/input/keys.h"
#include "platform/scene/scene.h"
#include "platform/services/calendar.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

constexpr std::string_view kRecord = "save";
constexpr std::string_view kDamagedRecord = "saveDamaged";

constexpr float kDailyBonusDelay = 1;
constexpr int kDailyBonus = 500;

// The same in every language, or changing the language would pay the bonus again.
std::string TodayAtMidnight() {
  const auto today = Calendar::Today();
  return Format("{:04}-{:02}-{:02} 00:00:00", today.year, today.month, today.day);
}

}  // namespace

void SaveManager::OnCreate() {
  // A second manager destroys its own object before it loads anything, and the first stays in
  // charge.
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
  Load();
}

void SaveManager::OnStart() {
  After(kDailyBonusDelay, [this] { PayDailyBonus(); });
}

void SaveManager::OnFrame() {
  if (Keys::WentDown(Key::d)) Reset();
  if (Scene::Name() != "main") return;
  TakeSnapshot();
  UpdateState();
}

void SaveManager::Load() {
  std::string text = Store::GetString(kRecord);
  if (text != knownText) {
    const auto record = SaveHelper::Deserialize(text);
    if (!record && !text.empty()) {
      Log::Warning("The saved record cannot be read; it is set aside and a fresh one is started");
      Store::SetString(kDamagedRecord, text);
    }
    known = record.value_or(SaveState());
    // Left empty after a failed read, this makes the next Save serialize even though state equals
    // known.
    knownText = record ? std::move(text) : std::string();
  }
  state = known;
}

void SaveManager::Save() {
  if (knownText.empty() || state != known) {
    known = state;
    knownText = SaveHelper::Serialize(state);
  }
  if (Store::GetString(kRecord) != knownText) Store::SetString(kRecord, knownText);
}

void SaveManager::UpdateState() {
  // Loading first would put known over state and lose the change.
  Save();
  Load();
}

void SaveManager::Reset() { Store::Delete(kRecord); }

void SaveManager::TakeSnapshot() {
  // With no item in use the record keeps the last plane's values.
  if (const ShopItem* inUse = ShopHandler::instance->shopItemToUse) {
    const ShopItemProperties& properties = inUse->Properties();
    state.plane = inUse->Name();
    state.speed = properties.SpeedMultiplier;
    state.turnSpeed = properties.steeringPower;
    state.firerate = properties.fireRate;
  }
  state.flareCount = Store::GetInt(StoreKey::kFlareCount);
  state.bonusSTime = Store::GetInt(StoreKey::kShieldSeconds);
  state.bonusBTime = Store::GetInt(StoreKey::kBoostSeconds);
  state.controllerIndex = Store::GetInt(StoreKey::kControllerIndex);
}

void SaveManager::PayDailyBonus() {
  const std::string today = TodayAtMidnight();
  if (state.lastLoginDate == today) return;

  ScoreHandler::instance->increaseSpecialPoints(kDailyBonus);
  // The date has to be in the record before the commit, or the next start on the same day would
  // pay again.
  state.lastLoginDate = today;
  UpdateState();
  GUIManager::instance->mainMenuGUI->ShowDailyBonusCoins();
}

}  // namespace zephrane
