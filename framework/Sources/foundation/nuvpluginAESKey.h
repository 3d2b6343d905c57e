#pragma once
#include <string>
#include <vector>

namespace nuv {
namespace plugin {

// A raw AES key. length is 0 while the key is not valid.
class AESKey {
public:
    AESKey();
    // A key of bits: the given bytes when there are exactly bits / 8 of them, else random ones.
    AESKey(int bits, std::vector<unsigned char> const* given);
    // Reads the Base64 text form.
    explicit AESKey(std::string const& text);
    virtual ~AESKey();

    bool __generateBytes(int bits, std::vector<unsigned char> const* given);
    std::string serialize() const;

    int length;
    std::vector<unsigned char> bytes;
};

}  // namespace plugin
}  // namespace nuv
