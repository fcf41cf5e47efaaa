#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "server/game_server.h"
#include "tests/support/game.h"
#include "tests/support/scripted_server.h"

namespace zephrane {

// The real server, with a clock that the test moves and four house pilots who finish on 6000 points, 60, 0
// and 0.
class RealServer {
 public:
  RealServer();

  Rig::Options Options() const;
  void NextDay() { now += 24 * 60 * 60; }

 private:
  std::atomic<std::int64_t> now = 1'800'000'000;
  Certificate certificate = MakeLoopbackCertificate();
  std::unique_ptr<GameServer> server;
};

}  // namespace zephrane
