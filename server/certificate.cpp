/*
 * Makes a fresh P-256 key and a certificate signed with that same key, and returns both as PEM
 * text without writing a file. MakeLoopbackCertificate creates the objects, fills in the
 * certificate, signs it and then exports it. Results pass through Require, which turns a failed
 * OpenSSL call into an exception.
 */
#include "server/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

#include "server/owned.h"

namespace zephrane {
namespace {

using server::Owned;

// Wide on both sides, so that setting the clock while the game runs does not cut it off from its server.
constexpr long kValiditySeconds = 365L * 24 * 60 * 60;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make a certificate for the game server");
}

void NameAsLoopback(X509* certificate) {
  constexpr unsigned char kCommonName[] = "Zephrane game server";
  X509_NAME* name = X509_get_subject_name(certificate);
  Require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, kCommonName, -1, -1, 0));
  // A self-signed certificate names itself as its issuer, so the subject must be complete before
  // it is copied here.
  Require(X509_set_issuer_name(certificate, name));

  // Clients match the host they connect to against these entries, and an address only counts as an
  // IP entry.
  const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"));
  Require(hosts && X509_add_ext(certificate, hosts.get(), -1));
}

std::string Pem(auto write) {
  const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
  Require(memory && write(memory.get()));
  char* text = nullptr;
  // The text belongs to the BIO and has no terminating zero, so it is copied by length before the
  // BIO is freed.
  const long length = BIO_get_mem_data(memory.get(), &text);
  return std::string(text, length);
}

}  // namespace

Certificate MakeLoopbackCertificate() {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  Require(key && certificate);

  // Extensions, such as the host names, need version 3.
  Require(X509_set_version(certificate.get(), X509_VERSION_3));
  Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1));
  Require(X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValiditySeconds));
  Require(X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds));
  NameAsLoopback(certificate.get());
  Require(X509_set_pubkey(certificate.get(), key.get()));
  // The signature covers all fields set above, so signing comes last. Success is the signature's
  // length, not 1.
  Require(X509_sign(certificate.get(), key.get(), EVP_sha256()));

  return {.certificatePem = Pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
          .keyPem = Pem([&](BIO* out) {
            // No cipher is given, so the key is readable without a password.
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace zephrane
