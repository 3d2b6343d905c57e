/*
 * Implements the public UID as a counted handle on a shared framework UID. Constructors and
 * assignment take a count through acquire, and the destructor and assignment give one back. Every
 * other method forwards to the shared implementation and answers an empty or null value when there
 * is none.
 */
#include "framework/core/art/UID.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/core/art/Art.h"

namespace nuv {
namespace core {

UID __accessCtor(nuv::plugin::UID const& impl) { return UID(impl); }

nuv::plugin::UID* __accessImpl(UID const& uid) { return uid._impl; }

UID::UID() : _impl(nullptr) {}

UID::UID(UID const& other) : _impl(nuv::plugin::UID::acquire(other._impl)) {}

UID::UID(_AIUID* uid) : _impl(nuv::plugin::UID::acquire(uid)) {}

UID::UID(nuv::plugin::UID const& impl) : _impl(nuv::plugin::UID::acquire(impl.uidRef()))
{
    // acquire(_AIUID*) counts in the registry only; the host reference stays the registered one's.
}

UID::~UID()
{
    if (_impl)
        _impl->release();
}

UID& UID::operator=(UID const& other)
{
    // Self-assignment, or assignment from the same shared object, needs no change to the count.
    if (this == &other || _impl == other._impl)
        return *this;
    // The new count is taken before the old one is released.
    nuv::plugin::UID* next = nuv::plugin::UID::acquire(other._impl);
    if (_impl)
        _impl->release();
    _impl = next;
    return *this;
}

// Identity of the shared object decides equality, so two empty UIDs compare equal.
bool UID::operator==(UID const& other) const { return _impl == other._impl; }

bool UID::operator!=(UID const& other) const { return !operator==(other); }

_AIUID* UID::aiUIDRef() const { return _impl ? _impl->uidRef() : nullptr; }

bool UID::isEmpty() const { return _impl == nullptr; }

Art* UID::art() const
{
    nuv::plugin::Art* a = _impl ? _impl->art() : nullptr;
    if (!a)
        return nullptr;
    // Each call makes a fresh Art that the caller must delete.
    return new Art(a);
}

std::string UID::name() const { return _impl ? _impl->name() : std::string(); }

void UID::setName(std::string const& text)
{
    if (_impl)
        _impl->setName(text);
}

}  // namespace core
}  // namespace nuv
