/*
 * Puts the game together in a fixed order: the runtime and phone services as members, then the
 * choice of server, then the scenes. The choice is made through the shared ServiceSettings and the
 * certificates handed to Web, so it has to be settled before OpenScenes(). The host comes from the
 * options, else from the settings, else from a server started in this process.
 */
#include "app/assembly.h"

#include "online/award_collector.h"
#include "platform/base/failure.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/data/data_files.h"
#include "platform/services/service_settings.h"
#include "platform/web/web.h"
#include "scenes/main_scene.h"
#include "server/database.h"
#include "server/game_server.h"

namespace zephrane {
namespace {

// A database that cannot be opened, as on a full disk, must not keep the player from the game.
std::unique_ptr<GameServer> StartServer(GameServer::Options options) {
  try {
    try {
      // The options are copied into this function, so clearing the database path for the second
      // try leaves the caller's options as they were.
      return std::make_unique<GameServer>(options);
    } catch (const server::DatabaseError& error) {
      Log::Warning(Format("Matches and rankings last only until the game closes: {}", error.what()));
      options.database.clear();
      return std::make_unique<GameServer>(options);
    }
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
}

}  // namespace

Assembly::Assembly(const Options& options)
    : runtime(options.runtime), phoneServices(runtime, {options.videos}) {
  ChooseServer(options);
  OpenScenes();
}

Assembly::~Assembly() {
  if (AwardCollector::instance) AwardCollector::instance->Finish();
}

void Assembly::ChooseServer(const Options& options) {
  ServiceSettings& settings = ServiceSettings::Current();
  if (!options.server.empty()) {
    settings.serverHost = options.server;
    // Cleared so that the end of this method derives the page from the new host instead of keeping
    // the one that went with the old host.
    settings.probePage.clear();
    if (!options.serverCertificate.empty()) Web::Current().Trust(options.server, options.serverCertificate);
  } else if (settings.serverHost.empty()) {
    StartStandInServer(options);
  } else if (!settings.serverHost.starts_with("https://")) {
    throw Failure("settings.json: server.host must begin with https://");
  } else if (!settings.serverCertificateFile.empty()) {
    Web::Current().Trust(settings.serverHost, DataFiles::Read(settings.serverCertificateFile));
  }

  // One trailing slash goes, so that the page below is the host plus exactly one "/" when the host
  // ended in one.
  if (settings.serverHost.ends_with('/')) settings.serverHost.pop_back();
  if (settings.probePage.empty()) settings.probePage = settings.serverHost + "/";
}

void Assembly::StartStandInServer(const Options& options) {
  GameServer::Options server{.database = std::filesystem::path(options.runtime.dataFolder) / "server.db",
                             .housePilots = DataFiles::Path("server/house_pilots.json"),
                             .certificate = MakeLoopbackCertificate(),
                             .seed = static_cast<std::uint32_t>(options.runtime.seed)};
  // Without a clock in the runtime's options, the server keeps its own default for now.
  if (const auto clock = options.runtime.unixSeconds) {
    server.now = [clock] { return static_cast<std::int64_t>(clock()); };
  }
  standInServer = StartServer(server);

  ServiceSettings& settings = ServiceSettings::Current();
  // The port is known only once the server has started, so the host and its certificate are
  // registered after that.
  settings.serverHost = Format("https://127.0.0.1:{}", standInServer->Port());
  settings.probePage.clear();
  Web::Current().Trust(settings.serverHost, server.certificate.certificatePem);
}

}  // namespace zephrane
