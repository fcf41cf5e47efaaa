#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "online/t_match_request_details.h"
#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/web/web_request.h"

namespace zephrane {

class Image;
class Label;
class PlayerData;
class ScrollView;

// The screen before a tournament run: the global and the country ranking, or an award to claim.
class TournamentPregame : public Component {
 public:
  static inline Handle<TournamentPregame> instance;

  template <class T>
  using PerList = std::array<T, 2>;  // global, country

  Label* playerCoinsText = nullptr;
  Label* pregameMsgText = nullptr;
  Label* globalText = nullptr;
  Label* countryText = nullptr;
  PerList<Image*> typeImgs{};  // the tabs
  PerList<Object*> typesGo{};  // each list's headers, reset time and pinned row
  std::vector<Label*> srankTexts, splayeridTexts, sscoreTexts, scountryTexts;

  Object* infoGo = nullptr;
  Label* infoText = nullptr;
  Object* loading = nullptr;

  ScrollView* scrollRect = nullptr;
  Object* globalContent = nullptr;
  Object* countryContent = nullptr;
  Label* globalResetText = nullptr;
  Label* countryResetText = nullptr;
  Template playerData;                // a row; it carries a PlayerData
  PerList<PlayerData*> playerThis{};  // the player's own row, pinned
  std::array<Color, 2> bgColors;      // of other players' rows, and of the player's own
  std::vector<Picture> vehicleSprites;
  Picture nullSprite;

  Object* rewardGo = nullptr;
  Label* placeText = nullptr;
  Label* rewardCoinsText = nullptr;
  Label* rewardInfoText = nullptr;
  Object* claimGo = nullptr;
  Object* rewardPopup = nullptr;
  Label* rewardText = nullptr;
  Object* infoPopup = nullptr;
  Label* infoTitleText = nullptr;
  Label* infoInfoText = nullptr;

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFrame() override { ShowBalance(); }

  void OnClickGlobal() { SelectList(kGlobal); }
  void OnClickCountry() { SelectList(kCountry); }
  void OnClickPlay();
  void OnClickHome();
  void OnClickShop();
  void OnClickPopupOkay();
  void OnClickClaimReward();

  static std::string fixJson(std::string_view value);

 private:
  static constexpr int kGlobal = 0, kCountry = 1;

  void LocalizeStaticTexts();
  void SetupIPhoneX();
  void ShowBalance();
  void ShowInfo(const std::string& message, bool busy = false);

  Routine LoadTournament();
  void SetIds();
  void RequestResults(const WebRequest& request);
  void SetDetails(std::vector<TMatchRequestDetails> records);

  Object& ContentOf(int list) const { return list == kGlobal ? *globalContent : *countryContent; }
  void BuildList(int list, const std::vector<TMatchRequestDetails>& records);
  void FillRow(PlayerData& row, const TMatchRequestDetails& record, const std::string& nameSuffix);
  void SelectList(int list);
  void HighlightTab(int list);
  void HideLists();

  void ShowAward(const TMatchRequestDetails& award);
  Routine ClaimRewardCo();
  Routine DisableReward();

  std::vector<TMatchRequestDetails> matchRequestDetailsArray, globalPlayers, countryPlayers;
  bool detailsSet = false;  // the lists are built, so the tabs work
  Task rewardTimer;
};

}  // namespace zephrane
