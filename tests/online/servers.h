#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/match_request_details.h"
#include "online/t_match_request_details.h"
#include "platform/scene/object.h"
#include "platform/web/web.h"
#include "server/game_server.h"
#include "tests/support/game.h"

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

// A server that says what it is told to. Pages go by the last piece of their path; the probe page is "".
class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  Rig::Options Options() const;
  void Answer(const std::string& page, const std::string& body, int status = 200);
  // Keeps the page's answers back until it is released.
  void Hold(const std::string& page);
  void Release();
  // The forms posted to a page, with their fields in the order of the wire.
  std::vector<Form> Posts(const std::string& page) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// An opponent whose score rises by `pace` every second.
MatchRequestDetails Opponent(const std::string& name, int pace);
TMatchRequestDetails Ranking(const std::string& list, int rank, const std::string& name);
template <class T>
std::string ReplyOf(const std::vector<T>& records);

}  // namespace zephrane
