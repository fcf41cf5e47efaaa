#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/match_request_details.h"
#include "online/t_match_request_details.h"
#include "platform/web/web.h"
#include "tests/support/rig.h"

namespace zephrane {

// A server that says what it is told to. Pages go by the last piece of their path; the probe page is "".
class ScriptedServer {
 public:
  enum class Scheme { http, https };

  explicit ScriptedServer(Scheme scheme = Scheme::http);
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
