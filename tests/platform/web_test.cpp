/*
 * A small server runs in a thread on loopback, and the client under test fetches from it, with or
 * without TLS. Requests go on in the background, but their results are handed over when the client
 * is polled; the blocking calls serve where a test needs the answer at once. The order of
 * declaration matters: the client is declared after the site, so it closes first, while the server
 * can still answer.
 */
#include "platform/web/web.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>

#include "platform/base/format.h"
#include "server/certificate.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// A few pages on loopback; over TLS if it is given a certificate.
class Site {
 public:
  explicit Site(const Certificate* certificate = nullptr) {
    // The server reads both files while it is constructed, so the folder may go at the end of this
    // block.
    if (certificate) {
      const ScratchFolder folder;
      folder.Write("certificate", certificate->certificatePem);
      folder.Write("key", certificate->keyPem);
      server = std::make_unique<httplib::SSLServer>((folder.path / "certificate").c_str(),
                                                    (folder.path / "key").c_str());
    }
    AddPages();
    server->set_tcp_nodelay(true);
    origin =
        Format("{}://127.0.0.1:{}", certificate ? "https" : "http", server->bind_to_any_port("127.0.0.1"));
    // The constructor returns once the server is running, so a test can send a request straight
    // away.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  ~Site() {
    // Stalled handlers wait for this. Were it not set first, the join below would wait for them
    // without end.
    closing.set_value();
    server->stop();
    thread.join();
  }

  std::string RedirectTo(const std::string& url) const { return origin + "/redirect?to=" + url; }

  std::string origin;
  std::atomic<int> posts = 0;

 private:
  void AddPages() {
    using In = const httplib::Request&;
    using Out = httplib::Response&;
    server->Get("/hello", [](In, Out out) { out.set_content("hello", "text/plain"); });
    server->Get("/redirect", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
    server->Get("/loop", [](In, Out out) { out.set_redirect("/loop"); });
    server->Get(R"(/bytes/(\d+))", [](In in, Out out) { out.body.assign(std::stoul(in.matches[1]), 'x'); });
    server->Post("/stall", [this](In, Out) { closed.wait(); });
    server->Post("/echo", [this](In in, Out out) {
      ++posts;
      out.set_content(in.get_header_value("Content-Type") + " " + in.body, "text/plain");
    });
  }

  std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
  std::promise<void> closing;
  // A shared future, because more than one stalled request may wait for it.
  std::shared_future<void> closed = closing.get_future();
  std::thread thread;
};

WebRequest Finished(WebRequest request) {
  Web::WaitFor(request, 1min);
  return request;
}

TEST(Web, ARequestFinishesOnlyInPoll) {
  const Site site;
  Web web;
  const WebRequest request = Web::Get(site.origin + "/hello");
  web.WaitForActivity(30s);
  // The first answer has come in, and a second request runs from start to finish. Even so, the
  // first is not marked as done until the poll below.
  EXPECT_EQ(Web::GetNow(site.origin + "/bytes/3").Body(), "xxx");
  EXPECT_FALSE(request.IsDone());
  EXPECT_TRUE(web.Busy());

  web.Poll();
  EXPECT_TRUE(request.IsDone());
  EXPECT_FALSE(request.Failed());
  EXPECT_EQ(request.Body(), "hello");
  EXPECT_FALSE(web.Busy());
}

TEST(Web, PostsItsFieldsEscapedAndInOrder) {
  const Site site;
  Web web;
  // The names are not in alphabetical order, so sorting would show. An empty value is still sent,
  // a space becomes %20 and not a plus, and the zero byte does not end the text.
  const Form form = {{"2sec", "a&b=c d+"}, {"1sec", ""}, {"name", "Я\0"s}};
  EXPECT_EQ(Finished(Web::Post(site.origin + "/echo", form)).Body(),
            "application/x-www-form-urlencoded 2sec=a%26b%3Dc%20d%2B&1sec=&name=%D0%AF%00");
}

TEST(Web, FailsOnBadStatusAddressOrSize) {
  const ScratchFolder folder;
  folder.Write("secret", "secret");
  const std::string file = "file://" + (folder.path / "secret").string();
  // The temporary site is gone at the end of this statement, so its address has no server behind
  // it.
  const std::string nobody = Site().origin;
  const Site site;
  Web web({.maxBytes = 100'000});

  // Exactly the cap is allowed, even after a redirect; one byte more fails below.
  EXPECT_FALSE(Web::GetNow(site.RedirectTo("/bytes/100000")).Failed());
  EXPECT_EQ(Web::GetNow(site.origin + "/nowhere").Status(), 404);
  // The address with a zero byte would load the greeting page if it were cut at the zero, so it
  // has to be refused as a whole. The local file is tried both directly and by way of a redirect.
  for (const std::string& url :
       {site.origin + "/nowhere", site.origin + "/bytes/100001", site.origin + "/loop",
        site.origin + "/hello\0x"s, nobody, file, site.RedirectTo(file), ""s}) {
    const WebRequest request = Finished(Web::Get(url));
    EXPECT_TRUE(request.Failed()) << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST(Web, GivesUpOnASilentServer) {
  const Site site;
  Web web({.timeout = 100ms});
  EXPECT_TRUE(Finished(Web::Post(site.origin + "/stall", {})).Failed());
}

TEST(Web, TrustsACertificateForItsOwnOriginOnly) {
  const Certificate certificate = MakeLoopbackCertificate();
  const Certificate another = MakeLoopbackCertificate();
  // The twin has the same certificate but another port, and so another origin. The impostor has
  // the expected address but shows a different certificate.
  const Site trusted(&certificate), twin(&certificate), impostor(&another);
  Web web;
  EXPECT_TRUE(Web::GetNow(trusted.origin + "/hello").Failed());

  web.Trust(trusted.origin, certificate.certificatePem);
  web.Trust(impostor.origin, certificate.certificatePem);
  EXPECT_EQ(Web::GetNow(trusted.origin + "/hello").Body(), "hello");
  EXPECT_TRUE(Web::GetNow(twin.origin + "/hello").Failed());
  // Trust does not follow a redirect to another origin.
  EXPECT_TRUE(Web::GetNow(trusted.RedirectTo(twin.origin + "/hello")).Failed());
  EXPECT_TRUE(Web::GetNow(impostor.origin + "/hello").Failed());
}

TEST(Web, PicturesComeOverHttpsOnlyAndWithinTheirOwnCap) {
  const Certificate certificate = MakeLoopbackCertificate();
  const Site secure(&certificate), plain;
  Web web({.maxPictureBytes = 10});
  web.Trust(secure.origin, certificate.certificatePem);

  EXPECT_EQ(Finished(Web::GetPicture(secure.RedirectTo("/bytes/10"))).Body().size(), 10u);
  for (const auto& url :
       {secure.origin + "/bytes/11", plain.origin + "/hello", secure.RedirectTo(plain.origin + "/hello")}) {
    EXPECT_TRUE(Finished(Web::GetPicture(url)).Failed()) << url;
    // The same addresses load as ordinary requests, so it is the rules for pictures that refuse
    // them above.
    EXPECT_FALSE(Finished(Web::Get(url)).Failed()) << url;
  }
}

TEST(Web, ReachesLoopbackPastAProxy) {
  const auto fetchWithADeadProxy = [] {
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const Site site;
    Web web;
    return Web::GetNow(site.origin + "/hello").Failed();
  };
  // The check runs in a child process, which keeps the changed environment away from other tests.
  // Its exit code is 0 when the request did not fail.
  EXPECT_EXIT(_exit(fetchWithADeadProxy()), testing::ExitedWithCode(0), "");
}

TEST(Web, ClosingDeliversADroppedPostButDoesNotWaitForEver) {
  const Site site;
  {
    // The request is dropped at once and the client closes right after it, so the post arrives
    // only because closing waits for it.
    Web web({.closingTime = 30s});
    Web::Post(site.origin + "/echo", {{"score", "1"}});
  }
  EXPECT_EQ(site.posts, 1);

  // The server never answers this one while the site lives, and the site closes after the client.
  // If closing did not give up after 50 milliseconds, the test would hang for as long as the
  // timeout of a day.
  Web web({.timeout = 24h, .closingTime = 50ms});
  Web::Post(site.origin + "/stall", {});
}

}  // namespace
}  // namespace zephrane
