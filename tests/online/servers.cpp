/*
 * Builds a GameServer inside the test process and describes it to the game as a loopback address
 * with its certificate. The server gets its house pilots from a JSON file written just before, and
 * asks for the time through a callback that reads the member that NextDay moves.
 */
#include "tests/online/servers.h"

#include "platform/base/format.h"
#include "platform/data/json.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

// The pace is points a second: Ace's 100 ends on 6000 after sixty seconds.
Json HousePilots() {
  Json pilots = Json::Array();
  for (const auto& [name, pace] : {std::pair{"Ace", 100}, {"Bee", 1}, {"Cub", 0}, {"Dot", 0}}) {
    Json seconds = Json::Array();
    for (const int score : Opponent(name, pace).sec) seconds.Append(score);
    Json pilot = Json::Object();
    pilot.Set("name", name)
        .Set("planeid", 5)
        .Set("missileshit", 3)
        .Set("totaldeaths", 0)
        .Set("seconds", seconds);
    pilots.Append(pilot);
  }
  return pilots;
}

}  // namespace

RealServer::RealServer() {
  const ScratchFolder folder;
  server = std::make_unique<GameServer>(
      GameServer::Options{.housePilots = folder.Write("pilots.json", HousePilots().Dump()),
                          .certificate = certificate,
                          .now = [this] { return now.load(); }});
}

Rig::Options RealServer::Options() const {
  return {.server = Format("https://127.0.0.1:{}", server->Port()),
          .serverCertificate = certificate.certificatePem};
}

}  // namespace zephrane
