/*
 * Holds AES key bytes and their bit length, made from given bytes, random bytes or Base64 text.
 * length stays 0 whenever the source is rejected, and serialize turns the bytes back into Base64.
 */
#include "framework/Sources/foundation/nuvpluginAESKey.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

AESKey::AESKey() : length(0) {}

AESKey::AESKey(int bits, std::vector<unsigned char> const* given) : length(0)
{
    __generateBytes(bits, given);
}

AESKey::AESKey(std::string const& text) : length(0)
{
    std::string const raw = nuv::utils::base64Decode(text);
    // Only 16, 24 or 32 decoded bytes make a key (128, 192 or 256 bits); e.g. 24 bytes give length
    // 192, and any other size leaves an empty key.
    if (raw.size() == 16 || raw.size() == 24 || raw.size() == 32) {
        bytes.assign(raw.begin(), raw.end());
        length = static_cast<int>(raw.size()) * 8;
    }
}

AESKey::~AESKey() {}

bool AESKey::__generateBytes(int bits, std::vector<unsigned char> const* given)
{
    // Cleared first so that a rejected bit count leaves no earlier key behind.
    length = 0;
    bytes.clear();
    if (bits != 128 && bits != 192 && bits != 256)
        return false;
    size_t const count = static_cast<size_t>(bits / 8);
    // Given bytes of the wrong size fall back to random ones instead of failing.
    if (given && given->size() == count) {
        bytes = *given;
        length = bits;
        return true;
    }
    // A failed random source must not leave zeros behind that bytes() or serialize() would
    // hand out as a key.
    std::vector<unsigned char> fresh(count, 0);
    if (RAND_bytes(fresh.data(), static_cast<int>(count)) != 1) {
        OPENSSL_cleanse(fresh.data(), fresh.size());
        return false;
    }
    bytes.swap(fresh);
    length = bits;
    return true;
}

std::string AESKey::serialize() const
{
    if (bytes.empty())
        return std::string();
    return nuv::utils::base64Encode(std::string(bytes.begin(), bytes.end()));
}

}  // namespace plugin
}  // namespace nuv
