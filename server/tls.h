#pragma once

#include <openssl/ssl.h>

#include <map>
#include <mutex>

namespace zephrane {
struct Certificate;
}

namespace zephrane::server {

// False if the certificate or the key cannot be read, or if they do not belong together.
bool UseCertificate(SSL_CTX& context, const Certificate& certificate);

// The open connections of a TLS context, which it must outlive. The HTTP library stops only when each
// client has finished or timed out, and does not say who they are: this is how to hang up on them.
class Connections {
 public:
  void Watch(SSL_CTX& context);

  // Stops listening to every client, now and from now on. A reply that is being made still goes out.
  void HangUp();

 private:
  static void OnProgress(const SSL* connection, int step, int);
  static void OnFree(void* connection, void* owner, CRYPTO_EX_DATA*, int, long, void*);
  static int OwnerSlot();

  std::mutex mutex;
  std::map<const void*, int> sockets;  // By connection.
  bool hungUp = false;
};

}  // namespace zephrane::server
