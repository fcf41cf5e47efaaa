// The two rankings of the tournament screen, and the tabs that switch between them.
#include "core/localization_manager.h"
#include "core/sounds_manager.h"
#include "online/foreign_text.h"
#include "online/player_data.h"
#include "online/screen_parts.h"
#include "online/tournament_pregame.h"
#include "platform/base/format.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace zephrane {
namespace {

constexpr int kMostRows = 200;  // of a list, however many the server sends
constexpr Color kIdleTab{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Replaces the rows of one list and refreshes its reset time and pinned row; it neither shows the
// list nor selects its tab.
void TournamentPregame::BuildList(int list, const std::vector<TMatchRequestDetails>& records) {
  Object& content = ContentOf(list);
  for (Object* row : content.Children()) {
    row->Hide();
    row->Destroy();
  }
  Box::Of(content).SetPosition({});
  // The reset time is taken from the last record; an empty list clears it, as back() needs an
  // element.
  ShowForeignText(list == kGlobal ? *globalResetText : *countryResetText,
                  records.empty() ? "" : records.back().resets);

  const TMatchRequestDetails* own = nullptr;
  for (int rows = 0; const TMatchRequestDetails& record : records) {
    const bool isOwn = record.player == "yes";
    if (isOwn) own = &record;
    // Goes on rather than stopping, so a player at position 350 gets no row in the list but still
    // the pinned one.
    if (++rows > kMostRows) continue;
    PlayerData& row = *SpawnUnder(content, playerData).Find<PlayerData>();
    row.bgImg->color = bgColors[isOwn];
    FillRow(row, record, "");
  }

  playerThis[list]->Owner().SetShown(own != nullptr);
  if (own) FillRow(*playerThis[list], *own, Format(" ({})", LocalizationManager::youtext));
}

void TournamentPregame::FillRow(PlayerData& row, const TMatchRequestDetails& record,
                                const std::string& nameSuffix) {
  row.rankText->text = Format("{}.", record.rank);
  row.vehicleImg->picture = PictureOfPlane(record.planeid, vehicleSprites, nullSprite);
  ShowForeignText(*row.idText, record.name, nameSuffix);
  row.scoreText->text = std::to_string(record.finalscore);

  // Every cell is written in both cases, because the pinned row is reused: after a prize of 500, a
  // record with 0 must also clear the coin and the number.
  const bool hasPrize = record.winnings != 0;
  row.coinImg->SetShown(hasPrize);
  row.prizeText->text = hasPrize ? std::to_string(record.winnings) : "";
  ShowForeignText(*row.countryText, hasPrize ? "" : record.country);
}

void TournamentPregame::SelectList(int list) {
  // An empty list never counts as shown, so tapping its tab again repeats the message.
  if (!detailsSet || typesGo[list]->IsShown()) return;
  SoundsManager::instance->PlayMenuButtonSound();
  HighlightTab(list);
  // Both go before the check for an empty list, so the old one does not stay up with the message.
  HideLists();
  if ((list == kGlobal ? globalPlayers : countryPlayers).empty()) {
    return ShowInfo(LocalizationManager::noScoresInfo);
  }
  infoGo->Hide();
  typesGo[list]->Show();
  ContentOf(list).Show();
  scrollRect->content = &Box::Of(ContentOf(list));
  // One scroll view serves both lists, so a fling begun in one would carry on in the other.
  scrollRect->velocity = {};
}

void TournamentPregame::HighlightTab(int list) {
  for (const int tab : {kGlobal, kCountry}) typeImgs[tab]->color = tab == list ? kWhite : kIdleTab;
}

void TournamentPregame::HideLists() {
  for (const int list : {kGlobal, kCountry}) {
    typesGo[list]->Hide();
    ContentOf(list).Hide();
  }
}

}  // namespace zephrane
