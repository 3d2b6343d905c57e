#pragma once
#include <string>
#include <vector>

#include "framework/core/foundation/DeepCopyImpl.h"

namespace nuv {
namespace plugin {
class AESKey;
}
namespace core {
namespace crypt {
namespace aes {

// An AES key of 128, 192 or 256 bits; a value.
class Key {
public:
    // No key.
    Key();
    // A new random key; bits other than 128, 192 and 256 give an invalid key.
    explicit Key(int bits);
    // bytes become the key when there are bits / 8 of them; otherwise a random key of bits.
    Key(int bits, std::vector<unsigned char> const& bytes);
    // Reads the Base64 text form.
    explicit Key(std::string const& text);
    Key(Key const& other);
    Key& operator=(Key const& other);
    virtual ~Key();

    bool valid() const;
    int length() const;
    std::vector<unsigned char> bytes() const;
    std::string serialize() const;
    bool operator==(Key const& other) const;
    bool operator!=(Key const& other) const;

    friend nuv::plugin::AESKey* __accessImpl(Key const& key);

private:
    __DeepCopyImpl<nuv::plugin::AESKey> __impl;
};

}  // namespace aes
}  // namespace crypt
}  // namespace core
}  // namespace nuv
