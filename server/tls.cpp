#include "server/tls.h"

#include <openssl/err.h>
#include <sys/socket.h>

#include "server/certificate.h"
#include "server/owned.h"

namespace zephrane::server {
namespace {

Owned<BIO, BIO_free> Reader(const std::string& pem) {
  return Owned<BIO, BIO_free>(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

// Without this, an encrypted key makes OpenSSL ask on the terminal.
int NoPassword(char*, int, int, void*) { return -1; }

Owned<X509, X509_free> NextCertificate(BIO* reader) {
  return Owned<X509, X509_free>(PEM_read_bio_X509(reader, nullptr, NoPassword, nullptr));
}

}  // namespace

bool UseCertificate(SSL_CTX& context, const Certificate& certificate) {
  const auto chain = Reader(certificate.certificatePem);
  const auto own = NextCertificate(chain.get());
  const Owned<EVP_PKEY, EVP_PKEY_free> key(
      PEM_read_bio_PrivateKey(Reader(certificate.keyPem).get(), nullptr, NoPassword, nullptr));
  bool usable = own && key && SSL_CTX_use_cert_and_key(&context, own.get(), key.get(), nullptr, 1);
  while (const auto issuer = NextCertificate(chain.get())) {
    usable = usable && SSL_CTX_add1_chain_cert(&context, issuer.get());
  }
  // Reading to the end of the chain leaves an error that this thread's next TLS call would take for its own.
  ERR_clear_error();
  return usable;
}

void Connections::Watch(SSL_CTX& context) {
  SSL_CTX_set_app_data(&context, this);
  SSL_CTX_set_info_callback(&context, OnProgress);
}

void Connections::HangUp() {
  const std::scoped_lock lock(mutex);
  hungUp = true;
  for (const auto& [connection, socket] : sockets) shutdown(socket, SHUT_RD);
}

// The handshake starts before the first byte is awaited, so a client that never speaks is known too.
void Connections::OnProgress(const SSL* connection, int step, int) {
  if (step != SSL_CB_HANDSHAKE_START) return;
  auto& self = *static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
  SSL_set_ex_data(const_cast<SSL*>(connection), OwnerSlot(), &self);

  const std::scoped_lock lock(self.mutex);
  self.sockets[connection] = SSL_get_fd(connection);
  if (self.hungUp) shutdown(SSL_get_fd(connection), SHUT_RD);
}

// Runs before the socket is closed, so HangUp never meets a number that has been given out again.
void Connections::OnFree(void* connection, void* owner, CRYPTO_EX_DATA*, int, long, void*) {
  if (!owner) return;
  auto& self = *static_cast<Connections*>(owner);
  const std::scoped_lock lock(self.mutex);
  self.sockets.erase(connection);
}

int Connections::OwnerSlot() {
  static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFree);
  return slot;
}

}  // namespace zephrane::server
