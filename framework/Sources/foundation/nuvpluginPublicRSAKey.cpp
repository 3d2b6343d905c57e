/*
 * Wraps an OpenSSL EVP_PKEY holding an RSA public key. Each object owns its key, copies take their
 * own duplicate, and text conversion goes through the shared RSA key text helpers with the
 * public-key selection.
 */
#include "framework/Sources/foundation/nuvpluginPublicRSAKey.h"

#include <openssl/evp.h>

#include "framework/Sources/foundation/nuvpluginRSAKeyText.h"

namespace nuv {
namespace plugin {

PublicRSAKey::PublicRSAKey() : key(nullptr) {}

PublicRSAKey::PublicRSAKey(std::string const& text) : key(__rsaKeyFromText(text, EVP_PKEY_PUBLIC_KEY)) {}

PublicRSAKey::PublicRSAKey(PublicRSAKey const& other) : key(other.key ? EVP_PKEY_dup(other.key) : nullptr) {}

PublicRSAKey& PublicRSAKey::operator=(PublicRSAKey const& other)
{
    if (&other != this)
        reset(other.key ? EVP_PKEY_dup(other.key) : nullptr);
    return *this;
}

PublicRSAKey::~PublicRSAKey()
{
    EVP_PKEY_free(key);
}

// Passing the held key does nothing, so that key is not freed while being kept.
void PublicRSAKey::reset(EVP_PKEY* k)
{
    if (k == key)
        return;
    EVP_PKEY_free(key);
    key = k;
}

int PublicRSAKey::length() const
{
    int const size = key ? EVP_PKEY_get_size(key) : 0;
    // The size is in bytes; for example, 256 gives 2048 bits.
    return size > 0 ? size * 8 : 0;
}

std::string PublicRSAKey::serialize() const
{
    return __rsaKeyToText(key, EVP_PKEY_PUBLIC_KEY);
}

}  // namespace plugin
}  // namespace nuv
