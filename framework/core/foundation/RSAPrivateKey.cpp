/*
 * Implements the public private key as a holder of a plugin key in __impl. Copy construction and
 * assignment copy __impl from the other key, while __accessCtor builds a new plugin key from an
 * existing one. A default key holds nothing, and each query on it gives false, 0 or an empty
 * string.
 */
#include "framework/core/foundation/RSAPrivateKey.h"

#include "framework/Sources/foundation/nuvpluginPrivateRSAKey.h"

namespace nuv {
namespace core {
namespace crypt {
namespace rsa {

PrivateKey::PrivateKey() {}

PrivateKey::PrivateKey(std::string const& text) : __impl(new nuv::plugin::PrivateRSAKey(text)) {}

PrivateKey::PrivateKey(PrivateKey const& other) : __impl(other.__impl) {}

PrivateKey& PrivateKey::operator=(PrivateKey const& other)
{
    __impl = other.__impl;
    return *this;
}

PrivateKey::~PrivateKey() {}

bool PrivateKey::valid() const
{
    // Valid needs both an implementation and its key member, whereas length and serialize check
    // only for the implementation.
    return __impl.get() && __impl->key;
}

int PrivateKey::length() const
{
    return __impl.get() ? __impl->length() : 0;
}

std::string PrivateKey::serialize() const
{
    return __impl.get() ? __impl->serialize() : std::string();
}

bool PrivateKey::operator==(PrivateKey const& other) const
{
    // Two empty keys are equal, and an empty key equals no other.
    if (!__impl.get() || !other.__impl.get())
        return !__impl.get() && !other.__impl.get();
    // Otherwise keys compare by their serialized text, so two plugin objects holding the same key
    // are equal.
    return serialize() == other.serialize();
}

bool PrivateKey::operator!=(PrivateKey const& other) const
{
    return !(*this == other);
}

nuv::plugin::PrivateRSAKey* __accessImpl(PrivateKey const& key)
{
    return key.__impl.get();
}

PrivateKey __accessCtor(nuv::plugin::PrivateRSAKey const& impl)
{
    PrivateKey key;
    // The plugin key is built from impl by its copy constructor, so the returned key gets a plugin
    // object of its own.
    key.__impl.reset(new nuv::plugin::PrivateRSAKey(impl));
    return key;
}

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
