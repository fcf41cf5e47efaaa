/*
 * Runs the game server from the command line until SIGINT or SIGTERM arrives. Run parses the
 * options, reads the certificate and key, and passes them to ServeUntilStopped, which waits while
 * the server works on its own threads. Errors travel up as exceptions to main, which prints them
 * and returns a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <fstream>
#include <random>

#include "server/game_server.h"

namespace zephrane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return {std::istreambuf_iterator<char>(stream), {}};
}

void SetAddress(GameServer::Options& options, const std::string& listen) {
  const std::size_t colon = listen.rfind(':');
  const char* end = listen.data() + listen.size();
  // Sixteen bits, so that from_chars itself reports 65536 and above as out of range.
  std::uint16_t port = 0;
  // With no colon, npos + 1 wraps to 0 and the parse starts at the beginning, still within the
  // text. The test below then refuses it.
  const auto [stop, error] = std::from_chars(listen.data() + (colon + 1), end, port);
  if (colon == std::string::npos || colon == 0 || error != std::errc() || stop != end) {
    throw std::runtime_error(fmt::format("--listen takes ADDRESS:PORT, not {}", listen));
  }
  options.address = listen.substr(0, colon);
  options.port = port;
}

fs::path HousePilotsFile() {
  // Goes up from the running program, not the working directory: /opt/game/bin/server gives
  // /opt/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  return prefix / "share/zephrane-combat/server/house_pilots.json";
}

void ServeUntilStopped(const GameServer::Options& options) {
  // Blocked before the server's threads exist, so that they inherit it and only sigwait sees the signals.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const GameServer server(options);
  // The port is asked of the server, because the one in the options may be 0.
  fmt::print("Listening on https://{}:{}\n", options.address, server.Port());
  // Output to a pipe or file is buffered, and the line would sit there for as long as the server
  // runs.
  std::fflush(stdout);
  int received = 0;
  // Once this returns, leaving the function destroys the server, which stops it.
  sigwait(&stops, &received);
}

void Run(int argc, char** argv) {
  GameServer::Options options;
  std::string certificateFile;
  std::string keyFile;
  std::string listen = "127.0.0.1:8443";

  CLI::App command("The match and tournament server of Zephrane Combat.");
  // Applies to options added after it, so it has to come first.
  command.option_defaults()->always_capture_default();
  command.add_option("--db", options.database, "SQLite file, made if missing")->required()->default_str("");
  command.add_option("--cert", certificateFile, "PEM certificate")->required()->check(CLI::ExistingFile);
  command.add_option("--key", keyFile, "PEM private key")->required()->check(CLI::ExistingFile);
  command.add_option("--listen", listen, "ADDRESS:PORT; port 0 takes any free one");
  command.add_option("--country", options.country.name, "The country of this server's players");
  command.add_option("--country-code", options.country.code, "Its short form");
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Asking for help ends in success. Other parse errors go on to main.
    fmt::print("{}", command.help());
    return;
  }

  SetAddress(options, listen);
  options.certificate.certificatePem = ReadFile(certificateFile);
  options.certificate.keyPem = ReadFile(keyFile);
  options.housePilots = HousePilotsFile();
  // A new seed at every start, so opponents are not drawn in the same sequence again.
  options.seed = std::random_device()();
  ServeUntilStopped(options);
}

}  // namespace
}  // namespace zephrane

int main(int argc, char** argv) {
  try {
    zephrane::Run(argc, argv);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zephrane-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
