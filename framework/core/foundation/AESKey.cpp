/*
 * Wraps the plugin's AES key as a value type over __DeepCopyImpl, so copies own separate
 * implementations. A default-constructed Key has no implementation. valid() also rejects an
 * implementation whose length is zero, and length() reports 0 in both cases, while bytes() and
 * serialize() still return whatever an existing implementation holds.
 */
#include "framework/core/foundation/AESKey.h"

#include "framework/Sources/foundation/nuvpluginAESKey.h"

namespace nuv {
namespace core {
namespace crypt {
namespace aes {

Key::Key() {}

Key::Key(int bits) : __impl(new nuv::plugin::AESKey(bits, nullptr)) {}

// The bytes go to the plugin by address; the bits-only constructor passes nullptr instead.
Key::Key(int bits, std::vector<unsigned char> const& bytes) : __impl(new nuv::plugin::AESKey(bits, &bytes)) {}

Key::Key(std::string const& text) : __impl(new nuv::plugin::AESKey(text)) {}

Key::Key(Key const& other) : __impl(other.__impl) {}

Key& Key::operator=(Key const& other)
{
    __impl = other.__impl;
    return *this;
}

Key::~Key() {}

bool Key::valid() const
{
    return __impl.get() && __impl->length != 0;
}

int Key::length() const
{
    return valid() ? __impl->length : 0;
}

std::vector<unsigned char> Key::bytes() const
{
    return __impl.get() ? __impl->bytes : std::vector<unsigned char>();
}

std::string Key::serialize() const
{
    return __impl.get() ? __impl->serialize() : std::string();
}

bool Key::operator==(Key const& other) const
{
    if (!__impl.get() || !other.__impl.get())
        return !__impl.get() && !other.__impl.get();
    // Length and bytes must both match; two keys without an implementation compare equal.
    return __impl->length == other.__impl->length && __impl->bytes == other.__impl->bytes;
}

bool Key::operator!=(Key const& other) const
{
    return !(*this == other);
}

nuv::plugin::AESKey* __accessImpl(Key const& key)
{
    return key.__impl.get();
}

}  // namespace aes
}  // namespace crypt
}  // namespace core
}  // namespace nuv
