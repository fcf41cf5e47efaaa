/*
 * Converts lists of server records to and from JSON, with one field list per record type serving
 * both directions. Reading goes from FromJson through ReadRecord to ReadValue, which is chosen by
 * the field's type; writing walks the same fields and sets each in an object. FromJson expects the
 * array under the Items key, so a bare array has to go through Wrap first.
 */
#include "online/json_helper.h"

#include "online/match_request_details.h"
#include "online/t_match_request_details.h"
#include "platform/base/format.h"
#include "platform/data/json.h"

namespace zephrane::JsonHelper {
namespace {

constexpr char kItems[] = "Items";

enum class Need { optional, required };

void ForEachField(MatchRequestDetails& record, auto visit) {
  visit("gameid", record.gameid, Need::optional);
  visit("opponentname", record.opponentname, Need::optional);
  visit("opponentcountry", record.opponentcountry, Need::optional);
  visit("opponentcountrycode", record.opponentcountrycode, Need::optional);
  visit("opponentprofilepic", record.opponentprofilepic, Need::optional);
  visit("opponentplaneid", record.opponentplaneid, Need::optional);
  visit("missileshit", record.missileshit, Need::optional);
  visit("totaldeaths", record.totaldeaths, Need::optional);
  visit("playercountrycode", record.playercountrycode, Need::optional);
  visit("finalscore", record.finalscore, Need::optional);
  for (int second = 1; second <= kMatchSeconds; ++second) {
    // Index 0 is read from sec1, whereas a posted match spells that key 1sec. A record lacking
    // even one second is refused.
    visit(Format("sec{}", second), record.sec[second - 1], Need::required);
  }
}

void ForEachField(TMatchRequestDetails& record, auto visit) {
  visit("award", record.award, Need::optional);
  visit("rank", record.rank, Need::required);
  visit("name", record.name, Need::optional);
  visit("userid", record.userid, Need::optional);
  visit("country", record.country, Need::optional);
  visit("planeid", record.planeid, Need::optional);
  visit("finalscore", record.finalscore, Need::optional);
  visit("resets", record.resets, Need::optional);
  visit("winnings", record.winnings, Need::optional);
  visit("tournamenttype", record.tournamenttype, Need::required);
  visit("tournamentid", record.tournamentid, Need::optional);
  visit("player", record.player, Need::optional);
}

bool ReadValue(const Json& value, int& field) {
  // Nothing is converted: the text "12" does not fill a number but makes the record unsound.
  if (value.IsInt()) field = value.Int();
  return value.IsInt();
}

bool ReadValue(const Json& value, std::string& field) {
  if (value.IsString()) field = value.String();
  return value.IsString();
}

template <class T>
bool ReadRecord(const Json& item, T& record) {
  bool sound = item.IsObject();
  ForEachField(record, [&](std::string_view key, auto& field, Need need) {
    const bool given = item.Has(key) && !item[key].IsNull();
    // Once a field has failed, the short circuit stops further reads. An absent or null optional
    // key leaves the field as the new record had it.
    sound = sound && (given ? ReadValue(item[key], field) : need == Need::optional);
  });
  return sound;
}

}  // namespace

// Doubled braces print as one, so [1] becomes {"Items":[1]}.
std::string Wrap(std::string_view array) { return Format("{{\"{}\":{}}}", kItems, array); }

template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
  const auto parsed = Json::Parse(json);
  if (!parsed || !parsed->Has(kItems) || !(*parsed)[kItems].IsArray()) return std::nullopt;
  Wrapper<T> wrapper;
  for (const Json& item : (*parsed)[kItems].Items()) {
    // One unsound record rejects the whole list, while an empty array gives an empty list rather
    // than none.
    if (!ReadRecord(item, wrapper.Items.emplace_back())) return std::nullopt;
  }
  // A member is not moved on return by itself; without the move the list would be copied.
  return std::move(wrapper.Items);
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
  Json items = Json::Array();
  // Copies each record, because ForEachField takes a changeable reference and the array is const.
  for (T record : array) {
    Json item = Json::Object();
    ForEachField(record, [&](std::string_view key, const auto& field, Need) { item.Set(key, field); });
    items.Append(item);
  }
  return Json::Object().Set(kItems, items).Dump(prettyPrint);
}

// The templates are defined in this file, so others can link only to the types instantiated here.
// A new record type needs both lines and its own ForEachField.
template std::optional<std::vector<MatchRequestDetails>> FromJson(std::string_view);
template std::optional<std::vector<TMatchRequestDetails>> FromJson(std::string_view);
template std::string ToJson(const std::vector<MatchRequestDetails>&, bool);
template std::string ToJson(const std::vector<TMatchRequestDetails>&, bool);

}  // namespace zephrane::JsonHelper
