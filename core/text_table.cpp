/*
 * Reads one language's file into a single map of texts and into lists of tips and tutorial pages.
 * Faulty data is reported while loading, and a wrong key when At looks it up.
 */
#include "core/text_table.h"

#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/data/data_files.h"

namespace zephrane {

TextTable::TextTable(std::string_view languageCode) : file(Format("texts/{}.json", languageCode)) {
  const Json json = DataFiles::Load(file);
  const auto addSection = [this](const Json& section) {
    for (const auto& [key, text] : section.Members()) {
      // The sections share one map, so a key found in both texts and labels is rejected as well.
      if (!texts.emplace(key, text.String()).second) text.Reject("this key is used twice");
    }
  };
  addSection(json["texts"]);
  addSection(json["labels"]);
  for (const auto& area : json["captions"].Members()) addSection(area.second);

  // These two are never translated on their own.
  texts["ShopAmmoTimeTextString"] = At("PreGameObjective1TextString2");
  // Such copies have to follow the sections, since At throws for a key that is not loaded yet.
  texts["ShopRightLockedSpecial"] = At("ShopRightLockedString");

  tips = json["tips"].Strings();
  if (tips.empty()) json["tips"].Reject("expected at least one");
  const Json tutorial = json["tutorial"];
  headers = tutorial["headerStringData"].Strings();
  info1 = tutorial["info1StringData"].Strings();
  info2 = tutorial["info2StringData"].Strings();
  info3 = tutorial["info3StringData"].Strings();
}

const std::string& TextTable::At(std::string_view key) const {
  const auto found = texts.find(key);
  if (found == texts.end()) throw Failure(Format("{} has no text \"{}\"", file, key));
  return found->second;
}

}  // namespace zephrane
