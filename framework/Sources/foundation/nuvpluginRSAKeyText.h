#pragma once
#include <string>

#include <openssl/types.h>

namespace nuv {
namespace plugin {

// The PKCS #1 DER forms of RSA keys (RSAPrivateKey, RSAPublicKey) as Base64 text. selection is
// EVP_PKEY_KEYPAIR or EVP_PKEY_PUBLIC_KEY.
std::string __rsaKeyToText(EVP_PKEY const* key, int selection);
// A new key read from text, or null when the text is empty or not such a structure.
EVP_PKEY* __rsaKeyFromText(std::string const& text, int selection);

}  // namespace plugin
}  // namespace nuv
