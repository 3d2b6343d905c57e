/*
 * Wraps the plugin's AES initialization vector as a value type. Copies and assignments go through
 * __DeepCopyImpl, so each InitVector holds its own implementation, and accessors return empty
 * results when there is none. __accessImpl hands the raw implementation to the crypt functions.
 */
#include "framework/core/foundation/AESInitVector.h"

#include "framework/Sources/foundation/nuvpluginAESInitializationVector.h"

namespace nuv {
namespace core {
namespace crypt {
namespace aes {

InitVector::InitVector() : __impl(new nuv::plugin::AESInitializationVector()) {}

InitVector::InitVector(std::string const& text) : __impl(new nuv::plugin::AESInitializationVector(text)) {}

InitVector::InitVector(InitVector const& other) : __impl(other.__impl) {}

InitVector& InitVector::operator=(InitVector const& other)
{
    __impl = other.__impl;
    return *this;
}

InitVector::~InitVector() {}

std::vector<unsigned char> InitVector::bytes() const
{
    return __impl.get() ? __impl->bytes : std::vector<unsigned char>();
}

std::string InitVector::serialize() const
{
    return __impl.get() ? __impl->serialize() : std::string();
}

bool InitVector::operator==(InitVector const& other) const
{
    // Two vectors without an implementation are equal; one with and one without are not.
    if (!__impl.get() || !other.__impl.get())
        return !__impl.get() && !other.__impl.get();
    return __impl->bytes == other.__impl->bytes;
}

bool InitVector::operator!=(InitVector const& other) const
{
    return !(*this == other);
}

nuv::plugin::AESInitializationVector* __accessImpl(InitVector const& iv)
{
    return iv.__impl.get();
}

}  // namespace aes
}  // namespace crypt
}  // namespace core
}  // namespace nuv
