#pragma once

#include <memory>
#include <string>

#include "app/phone_services.h"
#include "platform/runtime.h"

namespace zephrane {

class GameServer;

// The whole game but its window: the runtime, the phone's services, a server to talk to, and the scenes.
// A Device must exist first.
class Assembly {
 public:
  struct Options {
    Runtime::Options runtime;
    // In place of the settings' host and certificate.
    std::string server, serverCertificate;
    bool videos = true;
  };

  explicit Assembly(const Options& options);
  ~Assembly();

  Runtime& GetRuntime() { return runtime; }

 private:
  void ChooseServer(const Options& options);
  void StartStandInServer(const Options& options);

  std::unique_ptr<GameServer> standInServer;  // outlives the runtime, whose last posts may be on their way
  Runtime runtime;
  PhoneServices phoneServices;
};

}  // namespace zephrane
