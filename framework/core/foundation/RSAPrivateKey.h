#pragma once
#include <string>

#include "framework/core/foundation/DeepCopyImpl.h"

namespace nuv {
namespace plugin {
class PrivateRSAKey;
}
namespace core {
namespace crypt {
namespace rsa {

// An RSA key pair; a value (copies duplicate the key).
class PrivateKey {
public:
    // No key.
    PrivateKey();
    // Reads the text form: Base64 of the PKCS #1 RSAPrivateKey DER structure. An empty or
    // unusable text gives a key that is not valid.
    explicit PrivateKey(std::string const& text);
    PrivateKey(PrivateKey const& other);
    PrivateKey& operator=(PrivateKey const& other);
    virtual ~PrivateKey();

    bool valid() const;
    // The modulus length in bits, 0 without a key.
    int length() const;
    std::string serialize() const;
    bool operator==(PrivateKey const& other) const;
    bool operator!=(PrivateKey const& other) const;

    friend nuv::plugin::PrivateRSAKey* __accessImpl(PrivateKey const& key);
    // A new key holding a duplicate of impl's key.
    friend PrivateKey __accessCtor(nuv::plugin::PrivateRSAKey const& impl);

private:
    __DeepCopyImpl<nuv::plugin::PrivateRSAKey> __impl;
};

PrivateKey __accessCtor(nuv::plugin::PrivateRSAKey const& impl);

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
