#include "server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <future>

#include "server/endpoints.h"
#include "server/routes.h"
#include "server/tls.h"

namespace zephrane {
namespace {

constexpr int kWorkers = 4;

}  // namespace

class GameServer::Running {
 public:
  explicit Running(const Options& options)
      : http([&](SSL_CTX& context) { return server::UseCertificate(context, options.certificate); }),
        endpoints(options) {
    if (!http.is_valid()) throw std::runtime_error("the certificate and the key are not a matching PEM pair");
    std::signal(SIGPIPE, SIG_IGN);  // A client may leave in the middle of its reply.
    connections.Watch(*http.ssl_context());
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_tcp_nodelay(true);
    // A connection that is kept alive would hold one of the few workers while it idles.
    http.set_keep_alive_max_count(1);
    server::AddRoutes(http, endpoints);
    Bind(options.address, options.port);
    listening = std::async(std::launch::async, [this] { http.listen_after_bind(); });
  }

  ~Running() {
    // A stop that comes before the listening has begun is lost.
    while (!http.is_running() && !HasEnded()) continue;
    http.stop();
    connections.HangUp();
    listening.wait();
  }

  int port = 0;

 private:
  void Bind(const std::string& address, int wantedPort) {
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([this](int socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      listener = socket;
    });
    if (wantedPort == 0) {
      port = http.bind_to_any_port(address);
    } else if (http.bind_to_port(address, wantedPort)) {
      port = wantedPort;
    }
    if (port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, wantedPort));
    // The library queues five callers, and the sixth would try again only a second later.
    listen(listener, SOMAXCONN);
  }

  bool HasEnded() const {
    return listening.wait_for(std::chrono::microseconds(100)) == std::future_status::ready;
  }

  server::Connections connections;
  httplib::SSLServer http;
  server::Endpoints endpoints;
  int listener = -1;
  std::future<void> listening;
};

GameServer::GameServer(const Options& options) : running(std::make_unique<Running>(options)) {}

GameServer::~GameServer() = default;

int GameServer::Port() const { return running->port; }

}  // namespace zephrane
