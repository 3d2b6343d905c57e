/*
 * Implements the public key as a value over an optional implementation held in a __DeepCopyImpl.
 * Each query first checks whether an implementation is present and answers false, 0 or an empty
 * string when none is. Equality compares serialized text once both sides hold an implementation.
 */
#include "framework/core/foundation/RSAPublicKey.h"

#include "framework/Sources/foundation/nuvpluginPublicRSAKey.h"

namespace nuv {
namespace core {
namespace crypt {
namespace rsa {

PublicKey::PublicKey() {}

PublicKey::PublicKey(std::string const& text) : __impl(new nuv::plugin::PublicRSAKey(text)) {}

PublicKey::PublicKey(PublicKey const& other) : __impl(other.__impl) {}

PublicKey& PublicKey::operator=(PublicKey const& other)
{
    __impl = other.__impl;
    return *this;
}

PublicKey::~PublicKey() {}

bool PublicKey::valid() const
{
    // Needs both an implementation and a non-null key inside it, so a key read from unusable text
    // holds an implementation yet still reports not valid.
    return __impl.get() && __impl->key;
}

int PublicKey::length() const
{
    return __impl.get() ? __impl->length() : 0;
}

std::string PublicKey::serialize() const
{
    return __impl.get() ? __impl->serialize() : std::string();
}

bool PublicKey::operator==(PublicKey const& other) const
{
    // Two keys without an implementation are equal; a key with one and a key without one are
    // unequal.
    if (!__impl.get() || !other.__impl.get())
        return !__impl.get() && !other.__impl.get();
    return serialize() == other.serialize();
}

bool PublicKey::operator!=(PublicKey const& other) const
{
    return !(*this == other);
}

nuv::plugin::PublicRSAKey* __accessImpl(PublicKey const& key)
{
    return key.__impl.get();
}

PublicKey __accessCtor(nuv::plugin::PublicRSAKey const& impl)
{
    // Starts as an empty key and then installs a new copy of impl through reset on the private
    // holder.
    PublicKey key;
    key.__impl.reset(new nuv::plugin::PublicRSAKey(impl));
    return key;
}

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
