#pragma once

#include <string>

namespace zephrane {

// What a server needs to speak TLS. The certificate may be followed by the chain that vouches for it.
struct Certificate {
  std::string certificatePem;
  std::string keyPem;
};

// A new self-signed certificate for 127.0.0.1 and localhost. Throws std::runtime_error.
Certificate MakeLoopbackCertificate();

}  // namespace zephrane
