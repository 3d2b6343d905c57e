/*
 * Base64 text from EVP_EncodeBlock with "=" padding, and a hand-written decoder that stops at the
 * first "=".
 */
#pragma once
#include <string>

#include <openssl/evp.h>

namespace nuv {
namespace plugin {

// Stop-gap until the framework's own Base64 helpers are in; standard alphabet, "=" padding.
inline std::string cryptBase64Encode(std::string const& s)
{
    if (s.empty())
        return std::string();
    // Four characters per started group of three bytes, plus the zero EVP_EncodeBlock writes: 5
    // bytes need 8 + 1. The resize drops that zero.
    std::string out(4 * ((s.size() + 2) / 3) + 1, '\0');
    int const n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                                  reinterpret_cast<unsigned char const*>(s.data()), static_cast<int>(s.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

inline std::string cryptBase64Decode(std::string const& s)
{
    static std::string const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned int acc = 0;
    int held = 0;
    for (char c : s) {
        if (c == '=')
            break;
        size_t v = alphabet.find(c);
        // A character outside the alphabet counts as value 0 and is not skipped. acc keeps 24
        // bits, and fewer than 8 leftover bits at the end are dropped.
        acc = ((acc << 6) | (v == std::string::npos ? 0u : static_cast<unsigned int>(v))) & 0xFFFFFF;
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((acc >> held) & 0xFF);
        }
    }
    return out;
}

}  // namespace plugin
}  // namespace nuv
