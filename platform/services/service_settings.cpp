/*
 * Reads the settings file once, on construction, and copies its texts into plain string members.
 * Later readers use those members and never go back to the file, so a change to it shows only in a
 * newly constructed object.
 */
#include "platform/services/service_settings.h"

#include "platform/data/data_files.h"

namespace zephrane {

ServiceSettings::ServiceSettings() {
  const Json file = DataFiles::Load("settings.json");
  version = file["version"].String();

  const Json server = file["server"];
  serverHost = server["host"].String();
  serverCertificateFile = server["certificateFile"].String();
  probePage = server["probePage"].String();
  probeMarker = server["probeMarker"].String();
  ipEchoPage = server["ipEchoPage"].String();

  const Json links = file["links"];
  storePage = links["storePage"].String();
  termsOfService = links["termsOfService"].String();
  privacyPolicy = links["privacyPolicy"].String();
  houseAd = links["houseAd"].String();
  contactAddress = links["contactAddress"].String();

  // These identifiers sit outside the two groups above, the leaderboards in a group of their own.
  rewardedAdUnit = file["rewardedAdUnit"].String();
  careerLeaderboard = file["leaderboards"]["career"].String();
  multiplayerLeaderboard = file["leaderboards"]["multiplayer"].String();
}

}  // namespace zephrane
