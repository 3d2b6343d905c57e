#pragma once
#include <string>
#include <vector>

#include "framework/core/foundation/DeepCopyImpl.h"

namespace nuv {
namespace plugin {
class AESInitializationVector;
}
namespace core {
namespace crypt {
namespace aes {

// The 16-byte initialization vector of AES-CBC; a value.
class InitVector {
public:
    // 16 random bytes; none when the random source fails, and then encryption refuses it.
    InitVector();
    // Reads the Base64 text form; anything but 16 bytes gives a vector without bytes.
    explicit InitVector(std::string const& text);
    InitVector(InitVector const& other);
    InitVector& operator=(InitVector const& other);
    virtual ~InitVector();

    std::vector<unsigned char> bytes() const;
    std::string serialize() const;
    bool operator==(InitVector const& other) const;
    bool operator!=(InitVector const& other) const;

    friend nuv::plugin::AESInitializationVector* __accessImpl(InitVector const& iv);

private:
    __DeepCopyImpl<nuv::plugin::AESInitializationVector> __impl;
};

}  // namespace aes
}  // namespace crypt
}  // namespace core
}  // namespace nuv
