#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

// Hosts, addresses and identifiers, from data/settings.json.
class ServiceSettings : public Single<ServiceSettings> {
 public:
  ServiceSettings();

  std::string version;
  std::string serverHost;             // "https://host:port"; the stand-in's when the file names none
  std::string serverCertificateFile;  // trusted for that host, besides the system's authorities
  std::string probePage;              // the host's "/" when the file names none
  std::string probeMarker, ipEchoPage;
  std::string storePage, termsOfService, privacyPolicy, houseAd, contactAddress;
  std::string rewardedAdUnit, careerLeaderboard, multiplayerLeaderboard;
};

}  // namespace zephrane
