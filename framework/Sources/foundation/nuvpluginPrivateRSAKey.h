#pragma once
#include <string>

#include <openssl/types.h>

namespace nuv {
namespace plugin {

// An RSA key pair. key is owned and may be null (no key).
class PrivateRSAKey {
public:
    PrivateRSAKey();
    // Reads the text form: Base64 of the PKCS #1 RSAPrivateKey DER structure.
    explicit PrivateRSAKey(std::string const& text);
    PrivateRSAKey(PrivateRSAKey const& other);
    PrivateRSAKey& operator=(PrivateRSAKey const& other);
    virtual ~PrivateRSAKey();

    // Takes ownership of k, freeing the former key.
    void reset(EVP_PKEY* k);
    // The modulus length in bits, 0 without a key.
    int length() const;
    std::string serialize() const;

    EVP_PKEY* key;
};

}  // namespace plugin
}  // namespace nuv
