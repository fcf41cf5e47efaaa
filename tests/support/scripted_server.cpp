/*
 * Runs an HTTP or HTTPS server on the loopback address, in a thread of its own, and answers each
 * request with what the test has laid down for the last piece of its path. The constructor returns
 * once the server is running, so the address that Options gives can be used at once. The test and
 * the request handlers meet in State, where one mutex guards the answers, the recorded forms and
 * the held page. The functions at the end build records and the reply text to feed to Answer.
 */
#include "tests/support/scripted_server.h"

#include <httplib.h>

#include <condition_variable>
#include <optional>

#include "online/json_helper.h"
#include "platform/base/format.h"
#include "platform/data/json.h"
#include "server/certificate.h"
#include "server/tls.h"

namespace zephrane {
namespace {

// Splits a form body, keeping the order of its fields: "a=1&b=x+y" gives a with "1" and b with "x
// y". Only the values are decoded.
Form FieldsOf(const std::string& body) {
  Form form;
  std::istringstream stream(body);
  for (std::string field; std::getline(stream, field, '&');) {
    const std::size_t equals = field.find('=');
    form.emplace_back(field.substr(0, equals), httplib::detail::decode_url(field.substr(equals + 1), true));
  }
  return form;
}

}  // namespace

struct ScriptedServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string page = request.path.substr(request.path.rfind('/') + 1);
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that a test can see the form of a request whose answer is still
    // held back.
    if (request.method == "POST") posts[page].push_back(FieldsOf(request.body));
    // The wait gives up the mutex while it sleeps, so Answer, Posts and Release can still get in.
    // An empty optional differs from every page, even from "", so with nothing held the request
    // passes straight through.
    released.wait(lock, [&] { return held != page; });
    // Looked up after the wait, so an answer changed during the hold is the one that is sent.
    if (answers.contains(page)) std::tie(response.body, response.status) = answers[page];
  }

  Certificate certificate;
  std::unique_ptr<httplib::Server> http = std::make_unique<httplib::Server>();
  std::string address;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  std::optional<std::string> held;
  std::map<std::string, std::pair<std::string, int>> answers;
  std::map<std::string, std::vector<Form>> posts;
};

ScriptedServer::ScriptedServer(Scheme scheme) : state(std::make_unique<State>()) {
  if (scheme == Scheme::https) {
    state->certificate = MakeLoopbackCertificate();
    // The certificate has to be made first, because the callback that reads it runs while the
    // SSLServer is being constructed.
    state->http = std::make_unique<httplib::SSLServer>(
        [&](SSL_CTX& context) { return server::UseCertificate(context, state->certificate); });
  }
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out); };
  state->http->Get(".*", serve).Post("/zephrane/zeph_combat/.*", serve).set_tcp_nodelay(true);
  // The system picks a free port. Binding here, before the thread starts, makes the address known
  // to the constructor.
  state->address = Format("{}://127.0.0.1:{}", scheme == Scheme::https ? "https" : "http",
                          state->http->bind_to_any_port("127.0.0.1"));
  state->thread = std::thread([this] { state->http->listen_after_bind(); });
  while (!state->http->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // A handler still waiting for its page would never finish, and the join below would hang.
  Release();
  state->http->stop();
  state->thread.join();
}

Rig::Options ScriptedServer::Options() const {
  Rig::Options options{.server = state->address, .serverCertificate = state->certificate.certificatePem};
  options.webPatience = 0.2f;  // an answer that is held back must not hold up the game
  return options;
}

void ScriptedServer::Answer(const std::string& page, const std::string& body, int status) {
  const std::scoped_lock lock(state->mutex);
  state->answers[page] = {body, status};
}

void ScriptedServer::Hold(const std::string& page) {
  const std::scoped_lock lock(state->mutex);
  // One page is held at a time; a second call takes the place of the first.
  state->held = page;
}

void ScriptedServer::Release() {
  const std::scoped_lock lock(state->mutex);
  state->held.reset();
  state->released.notify_all();
}

std::vector<Form> ScriptedServer::Posts(const std::string& page) const {
  const std::scoped_lock lock(state->mutex);
  // Gives a copy made under the lock, empty for a page that had no posts.
  return state->posts[page];
}

MatchRequestDetails Opponent(const std::string& name, int pace) {
  MatchRequestDetails opponent{.gameid = "game" + name, .opponentname = name, .opponentplaneid = 1};
  // Second 1 sits at index 0: with a pace of 5 the scores are 5, 10, 15 and so on.
  for (int second = 1; second <= kMatchSeconds; ++second) opponent.sec[second - 1] = second * pace;
  return opponent;
}

TMatchRequestDetails Ranking(const std::string& list, int rank, const std::string& name) {
  return {.rank = rank, .name = name, .planeid = 1, .tournamenttype = list, .tournamentid = "day7"};
}

template <class T>
std::string ReplyOf(const std::vector<T>& records) {
  // ToJson wraps the records in an object; the reply is the bare array under its "Items".
  return (*Json::Parse(JsonHelper::ToJson(records)))["Items"].Dump();
}
// The template's body is only in this file, so each record type that others use it with has to be
// listed here to link.
template std::string ReplyOf(const std::vector<MatchRequestDetails>&);
template std::string ReplyOf(const std::vector<TMatchRequestDetails>&);

}  // namespace zephrane
