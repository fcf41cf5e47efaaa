/*
 * Runs the lobby up to the moment a search starts: choosing a bet, showing the balance and
 * checking that a match can be asked for. The bet, the balance and the visibility of the
 * matchmaking panel are the state behind it all. SetBet, ShowBalance and SetPanelShown change one
 * of these and then refresh what depends on it. Play goes through CheckConnection, which either
 * opens a popup or hands over to MatchRequest.
 */
#include "online/multi_pregame.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/sounds_manager.h"
#include "frontend/identity.h"
#include "online/check_net_conn.h"
#include "online/foreign_text.h"
#include "online/multi_profile.h"
#include "online/screen_parts.h"
#include "platform/base/format.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

// The rung of the bet ladder above an amount.
int StepAbove(int bet) { return bet < 1000 ? 100 : bet < 10'000 ? 1000 : 10'000; }

}  // namespace

void MultiPregame::OnStart() {
  titleText->text = Texts::multiplayerTitleString;
  infoText->text = Texts::multiInfoString;
  betInstructionText->text = Texts::multiBetString;
}

void MultiPregame::OnEnable() {
  SetupIPhoneX();
  // Closing the panel also lifts the lock, so a lobby that was left during a countdown opens with
  // Play enabled.
  SetPanelShown(false);
  betTitleText->text = betTitleText1->text = Texts::betString;
  ShowBalance();
  SetBet(kLowestBet);
  GameManager::instance->gameState = GameManager::GameState::menu;
  HidePopups();
  // Has to come before the ID is shown, so that the label can pick up a fallback one.
  SetIds();
  ShowForeignText(*playerIdText, SaveManager::Instance->state.globalPlayerID);
}

// The daily bonus or a tournament award can arrive while the lobby is open.
void MultiPregame::OnFrame() {
  // playerCoins is the balance last drawn, so the labels are rebuilt only on a change.
  if (playerCoins != CoinBalance()) ShowBalance();
}

void MultiPregame::OnPlayButtonClick() {
  if (IsLocked()) return;
  SoundsManager::instance->PlayMenuButtonSound();
  CheckConnection();
}

void MultiPregame::OnHomeButtonClick() {
  LeaveForMainMenu(Owner());
  HidePopups();
}

void MultiPregame::OnShopButtonClick() {
  LeaveForShop(Owner());
  HidePopups();
}

void MultiPregame::OnPopupClose() {
  SoundsManager::instance->PlayMenuButtonSound();
  HidePopups();
}

void MultiPregame::OnClickIncrementBet() {
  // From 900 the step is 100, giving 1000. From 1000 it is 1000, giving 2000.
  if (!IsLocked()) SetBet(currentBetValue + StepAbove(currentBetValue));
}

void MultiPregame::OnClickDecrementBet() {
  // Subtracting 1 first picks the rung below the bet, so going down retraces the way up. 1000
  // looks up 999 and drops by 100 to 900; looking up 1000 itself would drop it to 0.
  if (!IsLocked()) SetBet(currentBetValue - StepAbove(currentBetValue - 1));
}

const Picture& MultiPregame::PlayerPicture() const {
  const Picture& own = MultiProfile::instance->playerPicSprite;
  return own ? own : noProfilePic;
}

const Picture& MultiPregame::PlanePicture(int planeId) const {
  return PictureOfPlane(planeId, planeSprites, imageNotAvailable);
}

void MultiPregame::SetupIPhoneX() { LowerOnTallScreens(*playerCoinsText); }

void MultiPregame::SetIds() { EnsureFallbackIdentity(); }

void MultiPregame::ShowBalance() {
  playerCoins = CoinBalance();
  playerCoinsText->text = std::to_string(playerCoins);
  // The colour of the bet depends on the balance, so it is redrawn too.
  DrawBet();
}

void MultiPregame::SetBet(int bet) {
  // The value is not limited here. The range from kLowestBet to kHighestBet is kept by
  // UpdateButtons, which disables the button at either end.
  currentBetValue = bet;
  UpdateButtons();
  DrawBet();
}

void MultiPregame::DrawBet() {
  // A bet above the balance turns a paler grey but can still be chosen. CheckConnection refuses it
  // on Play.
  const char* color = currentBetValue > playerCoins ? "#606060FF" : "#323232FF";
  betText->text = Format("<color={}>{}</color>", color, currentBetValue);
}

void MultiPregame::SetPanelShown(bool shown) {
  matchMakingGo->SetShown(shown);
  choosingGo->SetShown(!shown);
  UpdateButtons();
}

// The visible panel is itself the lock, so there is no separate flag to keep in step.
bool MultiPregame::IsLocked() const { return matchMakingGo->IsShown(); }

void MultiPregame::UpdateButtons() {
  decrementButton->SetInteractable(currentBetValue > kLowestBet);
  incrementButton->SetInteractable(currentBetValue < kHighestBet);
  playButton->SetInteractable(!IsLocked());
}

void MultiPregame::CheckConnection() {
  if (!checkNetConn->isConnected) return ShowNoConnection();
  HidePopups();
  // Compares the current balance and not playerCoins, which is only as fresh as the last draw.
  if (CoinBalance() < currentBetValue) return ShowTooFewCoins();
  MatchRequest();
}

void MultiPregame::ShowNoConnection() {
  connPopupTitleText->text = Texts::noInternetString;
  connPopupInfoText->text = Texts::noNetPopupInfoString;
  connPopupOkText->text = Texts::PopupOkString;
  connPopup->Show();
}

void MultiPregame::ShowTooFewCoins() {
  coinsPopupTitleText->text = Texts::insufficientCoinsString;
  // The refusal has already been decided by the bet. minCoins only selects the wording, so a
  // player above it can still end up here.
  coinsPopupInfoText->text = CoinBalance() < minCoins
                                 ? Format("{}: {}", Texts::minCoinsRequiredForMultiplayerString, minCoins)
                                 : Texts::moreCoinsRequiredForMultiplayerString;
  coinsPopupOkText->text = Texts::PopupOkString;
  coinsPopup->Show();
}

void MultiPregame::HidePopups() {
  coinsPopup->Hide();
  connPopup->Hide();
}

}  // namespace zephrane
