/*
 * Wraps an OpenSSL EVP_PKEY holding an RSA key pair. Each object owns its key, copies take their
 * own duplicate, and text conversion goes through the shared RSA key text helpers with the
 * key-pair selection.
 */
#include "framework/Sources/foundation/nuvpluginPrivateRSAKey.h"

#include <openssl/evp.h>

#include "framework/Sources/foundation/nuvpluginRSAKeyText.h"

namespace nuv {
namespace plugin {

PrivateRSAKey::PrivateRSAKey() : key(nullptr) {}

PrivateRSAKey::PrivateRSAKey(std::string const& text) : key(__rsaKeyFromText(text, EVP_PKEY_KEYPAIR)) {}

PrivateRSAKey::PrivateRSAKey(PrivateRSAKey const& other) : key(other.key ? EVP_PKEY_dup(other.key) : nullptr) {}

PrivateRSAKey& PrivateRSAKey::operator=(PrivateRSAKey const& other)
{
    if (&other != this)
        reset(other.key ? EVP_PKEY_dup(other.key) : nullptr);
    return *this;
}

PrivateRSAKey::~PrivateRSAKey()
{
    EVP_PKEY_free(key);
}

// Passing the held key does nothing, so that key is not freed while being kept.
void PrivateRSAKey::reset(EVP_PKEY* k)
{
    if (k == key)
        return;
    EVP_PKEY_free(key);
    key = k;
}

int PrivateRSAKey::length() const
{
    int const size = key ? EVP_PKEY_get_size(key) : 0;
    // The size is in bytes; for example, 256 gives 2048 bits.
    return size > 0 ? size * 8 : 0;
}

std::string PrivateRSAKey::serialize() const
{
    return __rsaKeyToText(key, EVP_PKEY_KEYPAIR);
}

}  // namespace plugin
}  // namespace nuv
