#pragma once

#include <sys/types.h>

#include <string>

#include "server/certificate.h"
#include "tests/support/rig.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {

// The zephrane-server program on a fresh database, running for as long as this lives.
class ServerProgram {
 public:
  ServerProgram();
  ~ServerProgram() { Stop(); }

  Rig::Options Options() const {
    return {.server = address, .serverCertificate = certificate.certificatePem};
  }
  // Asks it to end. True if it did so in good order.
  bool Stop();

 private:
  ScratchFolder folder;
  Certificate certificate = MakeLoopbackCertificate();
  std::string address;
  pid_t process = 0;
};

}  // namespace zephrane
