#include "framework/Sources/foundation/nuvpluginAESInitializationVector.h"

#include <openssl/rand.h>

#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

AESInitializationVector::AESInitializationVector() : bytes(16, 0)
{
    // A vector from a failed source would be predictable: keep none, so that encryption refuses it.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        bytes.clear();
}

AESInitializationVector::AESInitializationVector(std::string const& text)
{
    std::string const raw = nuv::utils::base64Decode(text);
    if (raw.size() == 16)
        bytes.assign(raw.begin(), raw.end());
}

AESInitializationVector::~AESInitializationVector() {}

std::string AESInitializationVector::serialize() const
{
    if (bytes.empty())
        return std::string();
    return nuv::utils::base64Encode(std::string(bytes.begin(), bytes.end()));
}

}  // namespace plugin
}  // namespace nuv
