/*
 * Runs a real GameServer on the loopback interface and talks to it over HTTPS, to check what the
 * in-process tests cannot: certificates, routing, form encoding, body limits, shutdown and
 * refusals to start. The fixture makes a certificate, gives it to the server through the options
 * and writes it to a file that its clients trust.
 */
#include <httplib.h>

#include "tests/server/fixture.h"

namespace zephrane::server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kPostScore = "/zephrane/zeph_combat/savegame_tournament.php";
const std::string kRankings = "/zephrane/zeph_combat/leaderboardrequest.php";

class Https : public ServerTest {
 protected:
  Https() {
    options.certificate = MakeLoopbackCertificate();
    std::ofstream(folder.path / "trusted.pem") << options.certificate.certificatePem;
  }

  httplib::Client ClientOf(const GameServer& server, const std::string& host = "127.0.0.1") {
    httplib::Client client("https://" + host + ":" + std::to_string(server.Port()));
    client.set_ca_cert_path(folder.path / "trusted.pem");
    client.set_tcp_nodelay(true);
    return client;
  }

  // The body of a request that succeeded, or else what went wrong.
  static std::string Reply(const httplib::Result& result) {
    if (!result) return to_string(result.error());
    return result->status == 200 ? result->body : std::to_string(result->status);
  }
};

TEST_F(Https, ServesItsPagesAndFormsToAClientThatChecksTheCertificate) {
  const GameServer server(options);
  auto client = ClientOf(server);
  EXPECT_THAT(Reply(client.Get("/")).substr(0, 80), HasSubstr("Zephrane"));
  EXPECT_EQ(Reply(ClientOf(server, "localhost").Get("/ip")), "Current IP Address: 127.0.0.1<br>");
  EXPECT_EQ(Reply(client.Get(kRankings)), "404");
  EXPECT_EQ(Reply(client.Post("/zephrane/zeph_combat/other.php")), "404");

  // The name mixes non-ASCII letters with characters that have a meaning in an encoded form. A "+"
  // sent or read without its escape, for example, would come back as a space.
  const std::string name = "Ас & 1+1=2 100%";
  EXPECT_EQ(Reply(client.Post(kPostScore, ScoreForm(name, 10))), "done");
  EXPECT_EQ(Json::parse(Reply(client.Post(kRankings, FormOf("Bo", {})))).at(0).at("name"), name);
}

TEST_F(Https, RefusesAnOversizeBodyAlsoWhenItIsCompressed) {
  const GameServer server(options);
  auto client = ClientOf(server);
  // A run of 100,000 equal letters compresses to very little, so the second pass is refused only
  // if the limit counts the unpacked size. The form's own fields stay valid.
  const Fields padded = With(ScoreForm("Ann", 10), "zzz", std::string(100'000, 'x'));
  for (const bool compressed : {false, true}) {
    client.set_compress(compressed);
    EXPECT_EQ(Reply(client.Post(kPostScore, padded)), "nullerror") << compressed;
  }
  EXPECT_EQ(RowsIn("scores"), 0);
}

// A server that waited for this client instead would never stop, because it never falls silent.
TEST_F(Https, HangsUpOnAClientThatNeverFinishes) {
  std::optional<GameServer> server(std::in_place, options);
  auto client = ClientOf(*server);
  std::atomic<bool> sending = false;
  const auto dribble = [&](std::size_t, std::size_t, httplib::DataSink& sink) {
    sending = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return sink.write("x", 1);
  };
  // At one byte per 5 ms this body would take about 58 days to send.
  constexpr std::size_t kEndless = 1'000'000'000;
  std::jthread caller(
      [&] { client.Post(kPostScore, kEndless, dribble, "application/x-www-form-urlencoded"); });
  while (!sending) std::this_thread::yield();
  // Runs while the body is under way. The caller is joined after this, which needs its Post to
  // fail once the connection is closed.
  server.reset();
}

TEST_F(Https, StopsRightAfterStartingAndFreesItsPort) {
  // The temporary server is gone by the end of the statement, and its port goes into the options.
  // From the second round on, a server must therefore bind the port that was freed a moment ago.
  for (int run = 0; run < 20; ++run) options.port = GameServer(options).Port();
  const GameServer server(options);
  EXPECT_THAT(Reply(ClientOf(server).Get("/")), HasSubstr("Zephrane"));
}

TEST_F(Https, SaysWhyItCannotStart) {
  const GameServer other(options);
  // Spoils a copy, so the cases do not affect one another, and expects the constructor itself to
  // throw.
  const auto expectRefusal = [&](const char* reason, auto spoil) {
    GameServer::Options spoiled = options;
    spoil(spoiled);
    EXPECT_THAT([&] { GameServer server(spoiled); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  };
  expectRefusal("cannot listen", [&](auto& spoiled) { spoiled.port = other.Port(); });
  expectRefusal("certificate", [](auto& spoiled) { spoiled.certificate = {}; });
  // A sound key, but of another certificate.
  expectRefusal("key", [](auto& spoiled) { spoiled.certificate.keyPem = MakeLoopbackCertificate().keyPem; });
  expectRefusal("database", [&](auto& spoiled) { spoiled.database = folder.path; });
  expectRefusal("house pilots", [&](auto& spoiled) { spoiled.housePilots = folder.path / "trusted.pem"; });
}

}  // namespace
}  // namespace zephrane::server
