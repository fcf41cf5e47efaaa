// The lobby from Play to take-off: the search, the line-up and the countdown.
#include <algorithm>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/shop_handler.h"
#include "online/foreign_text.h"
#include "online/game_server_client.h"
#include "online/json_helper.h"
#include "online/multi_game_manager.h"
#include "online/multi_pregame.h"
#include "online/picture_download.h"
#include "online/screen_parts.h"
#include "online/server_replies.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

constexpr float kSearchSeconds = 30;
constexpr float kMessageSeconds = 2;
constexpr int kCountdownSeconds = 5;
constexpr Color kUnknownPlaneTint{1, 0, 0, 1};

}  // namespace

std::string MultiPregame::fixJson(std::string_view value) { return JsonHelper::Wrap(value); }

void MultiPregame::OnClickCancleRequest() {
  // Stops the request and its timeout together, so neither can act on the panel after it closes.
  StopRoutines();
  SetPanelShown(false);
}

void MultiPregame::MatchRequest() {
  StopRoutines();  // nothing of an earlier search may close this one
  SetPanelShown(true);
  checkPlayerGo->Show();
  checkPlayerText->text = Texts::checkingForPlayersString;
  checkPlayerLoadingGo->Show();
  onMatchGo->Hide();

  // The timeout and the request each hold the other's task. Whichever finishes first stops the
  // other, so only one of them decides what happens to the panel.
  cancleRequestCo = Run(CancleMatchRequest());
  requestCo = Run(WaitForRequest(GameServerClient::RequestMatch(currentBetValue)));
}

Routine MultiPregame::CancleMatchRequest() {
  co_await Seconds(kSearchSeconds);
  requestCo.Stop();
  SetPanelShown(false);
}

Routine MultiPregame::WaitForRequest(WebRequest request) {
  co_await request;
  // Must happen before a match is set up. A timeout left running would close the panel in the
  // middle of the countdown.
  cancleRequestCo.Stop();
  Log::Debug(request.Body());

  const MatchReply reply = request.Failed() ? MatchReply() : ReadMatchReply(request.Body());
  if (reply.outcome == MatchReply::Outcome::error) {
    Run(DisableMatchGo(Texts::errorTryAgainString));
  } else if (reply.outcome == MatchReply::Outcome::noMatches) {
    // The panel stays open for the message, and DisableMatchGo closes it two seconds later.
    Run(DisableMatchGo(Texts::noMatchFoundString));
  } else if (CoinBalance() < currentBetValue) {
    // The check made on Play may be up to 30 seconds old, and the balance can change meanwhile.
    // The bet cannot, as the panel locks it. This is the last check before MatchStartTimer takes
    // the coins.
    SetPanelShown(false);
    ShowTooFewCoins();
  } else {
    checkPlayerGo->Hide();
    onMatchGo->Show();
    SetDetails(reply.opponents);
  }
}

Routine MultiPregame::DisableMatchGo(std::string message) {
  checkPlayerText->text = message;
  checkPlayerLoadingGo->Hide();
  co_await Seconds(kMessageSeconds);
  SetPanelShown(false);
}

void MultiPregame::SetDetails(const PerOpponent<MatchRequestDetails>& opponents) {
  // The lobby keeps a copy for the line-up and the result screen, and the scoreboard gets its own
  // for the replay.
  matchRequestDetailsArray = opponents;
  // Compares the score of the last second, not finalscore. On a tie the earlier opponent wins:
  // 300, 450, 450, 200 picks the second.
  matchRequestDetails = std::ranges::max(
      opponents, {}, [](const MatchRequestDetails& opponent) { return opponent.sec.back(); });
  multiGameManager->matchRequestDetailsArray = opponents;
  for (int slot = 0; slot < kOpponents; ++slot) {
    multiGameManager->oppSecScoreArrays[slot].oppSecsScore = opponents[slot].sec;
  }

  betValueText->text = std::to_string(currentBetValue);
  ShowPlayers();
  Run(SetOppImage());
  Run(MatchStartTimer());
}

void MultiPregame::ShowPlayers() {
  ShowForeignText(*playerIdTextMD, SaveManager::Instance->state.globalPlayerName);
  ShowForeignText(*playerCountryText, matchRequestDetailsArray[0].playercountrycode);
  playerPicMD->picture = PlayerPicture();
  playerPlaneImage->picture = PlanePicture(ShopHandler::PlaneIdInUse());

  for (int slot = 0; slot < kOpponents; ++slot) {
    const MatchRequestDetails& opponent = matchRequestDetailsArray[slot];
    ShowForeignText(*opponentIdText[slot], opponent.opponentname);
    ShowForeignText(*oppCountryText[slot], opponent.opponentcountry);
    // Set before SetOppImage runs, so a missing or failed download leaves the placeholder and not
    // the face from an earlier search.
    oppPic[slot]->picture = noProfilePic;
    Image& plane = *oppPlaneImage[slot];
    plane.picture = PlanePicture(opponent.opponentplaneid);
    // The widgets are reused between searches, so a known plane has to be set back to white after
    // a red one.
    plane.color = plane.picture == imageNotAvailable ? kUnknownPlaneTint : kWhite;
  }
}

// Downloads run one after another in slot order, so a slow picture delays those behind it but not
// the countdown, which is a separate routine.
Routine MultiPregame::SetOppImage() {
  for (int slot = 0; slot < kOpponents; ++slot) {
    Routine download =
        DownloadPicture(matchRequestDetailsArray[slot].opponentprofilepic, &oppPic[slot]->picture);
    co_await std::move(download);
  }
}

Routine MultiPregame::MatchStartTimer() {
  matchFoundText->text = Texts::matchFoundString;
  // Remembered for TakeStake, which lets the result screen settle exactly the amount removed here,
  // whatever the bet is by then.
  stake = currentBetValue;
  ScoreHandler::instance->removeSpecialPoints(stake);
  ShowBalance();

  for (int left = kCountdownSeconds; left >= 0; --left) {
    matchStartsInText->text = Format("{} {}", Texts::matchStartsInString, left);
    // The last round draws 0 without waiting, so the numbers 5 to 0 take five seconds and not six.
    if (left > 0) co_await Seconds(1);
  }
  GameManager::instance->StartGame(true, true);
  Owner().Hide();
}

}  // namespace zephrane
