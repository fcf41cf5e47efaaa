/*
 * Runs the tournament screen from connecting to showing a ranking or claiming an award. Each
 * enabling starts LoadTournament, which checks the connection, makes sure of a player id and
 * passes the reply through RequestResults to SetDetails. That either offers the award on the first
 * record or fills both lists and opens the global one. A claim works on the same stored records
 * and ends by loading again, so the screen moves on to whatever the server then reports.
 */
#include "online/tournament_pregame.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/sounds_manager.h"
#include "online/award_collector.h"
#include "online/foreign_text.h"
#include "online/game_server_client.h"
#include "online/json_helper.h"
#include "online/screen_parts.h"
#include "online/server_replies.h"
#include "platform/base/chance.h"
#include "platform/base/format.h"
#include "platform/scene/object.h"
#include "platform/services/calendar.h"
#include "platform/services/service_settings.h"
#include "platform/ui/label.h"
#include "platform/web/web.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

void SetAll(const std::vector<Label*>& labels, const std::string& text) {
  for (Label* label : labels) label->text = text;
}

// The server's own words for the lists are English.
std::string ListName(const std::string& type) {
  const bool translated = Texts::CurrentLanguage() != Texts::Language::english;
  if (translated && type == "global") return Texts::globalString;
  if (translated && type == "country") return Texts::countryString;
  return type;
}

std::string CoinsRewarded(int coins) {
  if (Texts::IsJapanese())
    return Format("{}{}{}", Texts::coinsRewardedString1Jp, coins, Texts::coinsRewardedString2Jp);
  return Format("{} {}", coins, Texts::coinsRewardedString);
}

}  // namespace

void TournamentPregame::OnEnable() {
  ShowBalance();
  // SelectList ignores a list that is already showing, so both must be hidden for SetDetails to
  // open the global one later.
  HideLists();
  HighlightTab(kGlobal);
  detailsSet = false;
  infoPopup->Hide();
  rewardPopup->Hide();
  Run(LoadTournament());
  LocalizeStaticTexts();
  SetupIPhoneX();
}

void TournamentPregame::OnClickPlay() {
  SoundsManager::instance->PlayMenuButtonSound();
  GameManager::instance->StartGame(true, true);
}

void TournamentPregame::OnClickHome() { LeaveForMainMenu(Owner()); }

void TournamentPregame::OnClickShop() { LeaveForShop(Owner()); }

void TournamentPregame::OnClickPopupOkay() { infoPopup->Hide(); }

void TournamentPregame::OnClickClaimReward() {
  SoundsManager::instance->PlayMenuButtonSound();
  // Gone before the request starts, so a second tap cannot send another claim; ShowAward brings it
  // back.
  claimGo->Hide();
  Run(ClaimRewardCo());
}

std::string TournamentPregame::fixJson(std::string_view value) { return JsonHelper::Wrap(value); }

void TournamentPregame::LocalizeStaticTexts() {
  globalText->text = Texts::globalString;
  countryText->text = Texts::countryString;
  SetAll(srankTexts, Texts::rank);
  SetAll(splayeridTexts, Texts::playerid);
  SetAll(sscoreTexts, Texts::ScoreString);
  SetAll(scountryTexts, Texts::countryString);
  pregameMsgText->text = Texts::tPregameMsg;
}

void TournamentPregame::SetupIPhoneX() { LowerOnTallScreens(*playerCoinsText); }

void TournamentPregame::ShowBalance() { playerCoinsText->text = std::to_string(CoinBalance()); }

void TournamentPregame::ShowInfo(const std::string& message, bool busy) {
  infoGo->Show();
  infoText->text = message;
  loading->SetShown(busy);
}

Routine TournamentPregame::LoadTournament() {
  ShowInfo(Texts::connectingToTournamentMsg, true);
  rewardGo->Hide();

  const WebRequest probe = Web::Get(ServiceSettings::Current().probePage);
  co_await probe;
  // A failure here is shown as having no internet, while one in RequestResults is put down to the
  // game server.
  if (probe.Failed()) co_return ShowInfo(Texts::tournamentNoInternetMsg);

  SetIds();
  const WebRequest request = GameServerClient::RequestRankings();
  co_await request;
  RequestResults(request);
}

void TournamentPregame::SetIds() {
  SaveState& player = SaveManager::Instance->state;
  if (!player.globalPlayerID.empty()) return;
  const Calendar::Date today = Calendar::Today();
  // Two digits each for month and day, then five for the number: 7 March and 42 give ID030700042,
  // which is also the player's initial name.
  player.globalPlayerID = player.globalPlayerName =
      Format("ID{:02}{:02}{:05}", today.month, today.day, Chance::Rules().Int(0, 99'999));
  SaveManager::Instance->UpdateState();
}

void TournamentPregame::RequestResults(const WebRequest& request) {
  if (request.Failed()) return ShowInfo(Texts::errorContactingServer);
  RankingsReply reply = ReadRankingsReply(request.Body());
  switch (reply.outcome) {
    case RankingsReply::Outcome::unreadable: return ShowInfo(Texts::tEmptyErrorMsg);
    case RankingsReply::Outcome::noUserId: return ShowInfo(Texts::tNullErrorMsg);
    case RankingsReply::Outcome::noRecords: return ShowInfo(Texts::noScoresInfo);
    // Only this outcome is sure to hold a record, which SetDetails needs, as it reads the first
    // without a check.
    case RankingsReply::Outcome::records: return SetDetails(std::move(reply.records));
  }
}

void TournamentPregame::SetDetails(std::vector<TMatchRequestDetails> records) {
  matchRequestDetailsArray = std::move(records);
  infoGo->Hide();
  // An award comes before the rankings: no list is built and detailsSet is left alone, so after a
  // fresh enabling the tabs do nothing until a claim has reloaded the records.
  if (matchRequestDetailsArray[0].award == "yes") return ShowAward(matchRequestDetailsArray[0]);

  globalPlayers.clear();
  countryPlayers.clear();
  for (const TMatchRequestDetails& record : matchRequestDetailsArray) {
    if (record.tournamenttype == "global") globalPlayers.push_back(record);
    if (record.tournamenttype == "country") countryPlayers.push_back(record);
  }
  BuildList(kGlobal, globalPlayers);
  BuildList(kCountry, countryPlayers);
  detailsSet = true;
  // Acts as a tap on the tab, sound included. detailsSet has to be true by now, or SelectList
  // would return at once.
  OnClickGlobal();
}

void TournamentPregame::ShowAward(const TMatchRequestDetails& award) {
  rewardGo->Show();
  claimGo->Show();
  placeText->text = Format("{} {}", Texts::rank, award.rank);
  ShowForeignText(*rewardInfoText, Format("{} {}", Texts::youWonAwardFor, ListName(award.tournamenttype)),
                  " " + Texts::ranking);
  rewardCoinsText->text = std::to_string(award.winnings);
}

Routine TournamentPregame::ClaimRewardCo() {
  // Kept in a local, so the amount shown is the amount expected even if the stored records are
  // replaced during the wait.
  const int winnings = matchRequestDetailsArray[0].winnings;
  const WebRequest claim = GameServerClient::CollectAward(matchRequestDetailsArray[0].tournamentid);
  AwardCollector::instance->Expect(claim, winnings);
  co_await claim;

  if (GameServerClient::WasAccepted(claim)) {
    rewardText->text = CoinsRewarded(winnings);
    rewardPopup->Show();
    // Without this, the timer of an earlier claim could close the new popup early.
    rewardTimer.Stop();
    rewardTimer = Run(DisableReward());
  } else {
    // Only this answer counts as a refusal; a failed request or any other unaccepted body is shown
    // as trouble reaching the server.
    const bool refused = !claim.Failed() && claim.Body() == "updateerror";
    infoTitleText->text = Texts::error;
    infoInfoText->text = refused ? Texts::errorAwardingCoins : Texts::errorContactingServer;
    infoPopup->Show();
  }
  // Runs after a failure too: if the server still reports the award, it can be claimed again.
  Run(LoadTournament());
}

Routine TournamentPregame::DisableReward() {
  co_await Seconds(3);
  rewardPopup->Hide();
}

}  // namespace zephrane
