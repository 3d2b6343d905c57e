#pragma once
#include <string>

#include <openssl/types.h>

namespace nuv {
namespace plugin {

// The public half of an RSA key pair. key is owned and may be null (no key).
class PublicRSAKey {
public:
    PublicRSAKey();
    // Reads the text form: Base64 of the PKCS #1 RSAPublicKey DER structure.
    explicit PublicRSAKey(std::string const& text);
    PublicRSAKey(PublicRSAKey const& other);
    PublicRSAKey& operator=(PublicRSAKey const& other);
    virtual ~PublicRSAKey();

    // Takes ownership of k, freeing the former key.
    void reset(EVP_PKEY* k);
    // The modulus length in bits, 0 without a key.
    int length() const;
    std::string serialize() const;

    EVP_PKEY* key;
};

}  // namespace plugin
}  // namespace nuv
