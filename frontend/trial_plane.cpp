/*
 * Offers one plane for a limited free trial in return for watching a video, and replaces the
 * offered plane periodically. The save record holds the state, so trial and offer both run on
 * while the game is closed. SetUp completes that record and must finish before OnFrame does
 * anything. From then on each frame works out the seconds left, either of the trial or until the
 * next plane, and acts when they run out.
 */
#include "frontend/trial_plane.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/mode_selector.h"
#include "core/save_manager.h"
#include "core/sounds_manager.h"
#include "frontend/ads_manager.h"
#include "frontend/shop_gui.h"
#include "frontend/shop_handler.h"
#include "frontend/special_plane_selector.h"
#include "platform/base/chance.h"
#include "platform/base/format.h"
#include "platform/services/calendar.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

// Both helpers need SaveManager::Instance, which is why OnEnable checks it before calling SetUp.
SaveState& Record() { return SaveManager::Instance->state; }
void StoreRecord() { SaveManager::Instance->UpdateState(); }

// A clock that was set back before that moment counts as no time passed.
double WholeSecondsSince(std::uint64_t ticks) {
  const std::uint64_t now = Calendar::LocalTicks();
  // The ticks are unsigned, so subtracting a later moment would wrap round to a huge number. The
  // integer division drops any part of a second.
  return now > ticks ? (now - ticks) / Calendar::kTicksPerSecond : 0;
}

}  // namespace

void TrialPlane::OnEnable() {
  init = false;
  trialPanel->Hide();
  // If there is no save manager yet, the delayed call in OnStart does the work. SetUp may run
  // twice, since it only fills in stored values that are still unset.
  if (SaveManager::Instance) SetUp();
}

void TrialPlane::OnStart() {
  init = false;
  trialPanel->Hide();
  After(1, [this] { SetUp(); });
}

void TrialPlane::SetUp() {
  SaveState& record = Record();
  // A trytime of 0 marks a record in which no time has been stored yet.
  if (record.trytime == 0) {
    record.isTrial = false;
    record.trytime = Calendar::LocalTicks();
  }
  if (record.timeForNewTrialPlane <= 0) record.timeForNewTrialPlane = trialTimeForNewPlanes;
  if (record.gameStartTime == 0) record.gameStartTime = Calendar::LocalTicks();

  if (record.todayShopItem.empty()) record.todayShopItem = todayShopItem->Name();
  // The record holds only a name. If no plane in the list has it, the current todayShopItem stays.
  for (ShopItem* item : trailShopItems) {
    if (item->Name() == record.todayShopItem) todayShopItem = item;
  }
  ShowPlane();
  StoreRecord();
  FillCaptions();
  ShowOffer();
  // Set last, so that OnFrame does not work with a half-filled record.
  init = true;
}

// By key, since the first set-up runs before the text fields are filled.
void TrialPlane::FillCaptions() {
  freeTrialText->text = Texts::Text("MenuFreeTrialTextString");
  tryThisPlaneText->text = Texts::Text("TryThisPlaneTextString");
  tryThisPlaneForText->text = Texts::Text("tryThisPlaneFor");
  mins10Text->text = Texts::Text("mins10String");
  offerEndsInText->text = Texts::Text("offerEndsInString");
  afterShortVideoAdText->text = Texts::Text("afterShortVideoString");
  startFreeTrialText->text = Texts::Text("StartFreeTrialString");
  selectThisPlaneText->text = Texts::Text("selectThisPlaneString");
}

void TrialPlane::ShowPlane() {
  for (Image* preview : previewShopItemImg) preview->picture = todayShopItem->Properties().spriteImage;
  ExtendedPlaneObjects();
}

void TrialPlane::ExtendedPlaneObjects() {
  for (Object* blades : heliBlades) blades->SetShown(todayShopItem->Name() == "Apache");
  for (Object* blades : usNavyBlades) blades->SetShown(todayShopItem->Name() == "V-22 Osprey");
}

void TrialPlane::OnFrame() {
  if (!init) return;
  ShowOffer();
  CorrectTimer();
  // A trial that runs out during a run is ended only after the game has left that state.
  if (Record().isTrial && sLeft <= 0 && GameManager::instance->gameState != GameState::game) EndTrial();
}

void TrialPlane::ShowOffer() {
  const SaveState& record = Record();
  // gameStartTime stays fixed while timeForNewTrialPlane grows with every change of plane, so
  // together they give the moment of the next change.
  sLeft = record.isTrial ? trialTimeInSecs - WholeSecondsSince(record.trytime)
                         : record.timeForNewTrialPlane - WholeSecondsSince(record.gameStartTime);
  // sLeft itself may be negative or too large, which CorrectTimer relies on; only the displayed
  // number is limited.
  ShowCountdown(static_cast<int>(std::clamp<double>(sLeft, 0, trialTimeForNewPlanes)));

  useButton->SetShown(record.isTrial);
  watchButton->Owner().SetShown(!record.isTrial);
  // One trial for each offer: the button stays disabled until CorrectTimer brings the next plane.
  watchButton->SetInteractable(!record.planeTried);
}

void TrialPlane::ShowCountdown(int secondsLeft) {
  // 3725 seconds become 1, 2 and 5, shown as 01:02:05 in the menu.
  const int hours = secondsLeft / 3600, minutes = secondsLeft / 60 % 60, seconds = secondsLeft % 60;
  MenuTimerText->text = Format("{:02}:{:02}:{:02}", hours, minutes, seconds);

  std::string& text = panelTimerText->text;
  text.clear();
  // The panel leaves out leading units that are zero: 125 seconds show minutes and seconds only.
  if (hours > 0) text += Format("{:02}{} ", hours, Texts::Text("hourString"));
  if (hours > 0 || minutes > 0) text += Format("{:02}{} ", minutes, Texts::Text("minString"));
  text += Format("{:02}{}", seconds, Texts::Text("secString"));
}

// After a long absence it catches up by one period a frame.
void TrialPlane::CorrectTimer() {
  SaveState& record = Record();
  // The offer does not change during a trial, so the plane being tried stays the same. More than
  // one period left can come from a clock that was set back.
  if (record.isTrial || (sLeft > 0 && sLeft <= trialTimeForNewPlanes)) return;

  MenuTimerText->text = panelTimerText->text = "";
  // With a period of 100 and 230 seconds gone, a limit of 200 leaves -30; raising it to 300 leaves
  // 70. Too much time left lowers the limit in the same way.
  record.timeForNewTrialPlane += sLeft <= 0 ? trialTimeForNewPlanes : -trialTimeForNewPlanes;
  todayShopItem = Chance::Rules().Pick(trailShopItems);
  record.todayShopItem = todayShopItem->Name();
  record.planeTried = false;
  StoreRecord();
  ShowPlane();
}

void TrialPlane::EndTrial() {
  Record().isTrial = false;
  // A plane that the player has taken from the shop since is theirs to keep, with its ability.
  if (ShopHandler::instance->shopItemToUse != todayShopItem) return StoreRecord();

  // The trial plane is still in use, so the default one takes its place and the trial's ability
  // goes with it.
  ShopHandler::instance->SetShopItemToUse(*defaultItem);
  // A special plane that is showing in the shop stays chosen.
  if (!SpecialPlaneSelector::instance->IsActive()) SpecialPlaneSelector::ClearChoice();
  ClearAbility();
}

void TrialPlane::OnClickTrialPlane() {
  SoundsManager::instance->PlayMenuButtonSound();
  trialPanel->Show();
}

void TrialPlane::OnClickCancle() {
  SoundsManager::instance->PlayMenuButtonSound();
  trialPanel->Hide();
}

void TrialPlane::OnClickWatchAd() {
  SoundsManager::instance->PlayMenuButtonSound();
  // Recorded before the video starts; OnAdCompleted sets it back to 0.
  Record().rewardAdId = kVideoRequest;
  StoreRecord();
  AdsManager::instance->ShowRewardVideo();
}

void TrialPlane::OnAdCompleted() {
  SaveState& record = Record();
  record.rewardAdId = 0;
  // A second completion for the same plane must not restart the trial's clock.
  if (!record.planeTried) {
    record.isTrial = record.planeTried = true;
    record.trytime = Calendar::LocalTicks();
  }
  StoreRecord();
}

void TrialPlane::OnClickUsePlane() {
  SoundsManager::instance->PlayMenuButtonSound();
  ShopGUI::instance->OnClickPlayTrialPlane();
  trialPanel->Hide();
  // The menu stays if the selected mode cannot be played.
  if (ModeSelector::instance->canPlay) menuUI->Hide();
}

}  // namespace zephrane
