#pragma once
#include <string>

#include "framework/core/foundation/DeepCopyImpl.h"

namespace nuv {
namespace plugin {
class PublicRSAKey;
}
namespace core {
namespace crypt {
namespace rsa {

// The public half of an RSA key pair; a value (copies duplicate the key).
class PublicKey {
public:
    // No key.
    PublicKey();
    // Reads the text form: Base64 of the PKCS #1 RSAPublicKey DER structure, not a
    // SubjectPublicKeyInfo. An empty or unusable text gives a key that is not valid.
    explicit PublicKey(std::string const& text);
    PublicKey(PublicKey const& other);
    PublicKey& operator=(PublicKey const& other);
    virtual ~PublicKey();

    bool valid() const;
    // The modulus length in bits, 0 without a key.
    int length() const;
    std::string serialize() const;
    bool operator==(PublicKey const& other) const;
    bool operator!=(PublicKey const& other) const;

    friend nuv::plugin::PublicRSAKey* __accessImpl(PublicKey const& key);
    // A new key holding a duplicate of impl's key.
    friend PublicKey __accessCtor(nuv::plugin::PublicRSAKey const& impl);

private:
    __DeepCopyImpl<nuv::plugin::PublicRSAKey> __impl;
};

PublicKey __accessCtor(nuv::plugin::PublicRSAKey const& impl);

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
