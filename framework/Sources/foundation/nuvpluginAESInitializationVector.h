#pragma once
#include <string>
#include <vector>

namespace nuv {
namespace plugin {

// The 16-byte initialization vector of AES-CBC; no bytes when it could not be made or read.
class AESInitializationVector {
public:
    // 16 random bytes, or none when the random source fails.
    AESInitializationVector();
    // Reads the Base64 text form.
    explicit AESInitializationVector(std::string const& text);
    virtual ~AESInitializationVector();

    std::string serialize() const;

    std::vector<unsigned char> bytes;
};

}  // namespace plugin
}  // namespace nuv
