/*
 * Wraps a reference-counted host array handle so that arrays can be copied and passed by value
 * while sharing one underlying array. Each wrapper acquires its handle when built and releases it
 * when destroyed, and a copy acquires the other's handle instead of copying entries. Entry access
 * forwards to the handle, typed getters read a generic entry and convert it, and every call treats
 * a null handle as failure or an empty result.
 */
#include "framework/core/prefs/ai/Array.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/prefs/ai/Entry.h"
#include "framework/core/prefs/ai/IntHandles.h"

namespace nuv {
namespace core {
namespace ai {

typedef nuv::plugin::IllustratorArray Impl;

// Hands the raw handle to other wrappers without acquiring it, so the caller must not release it.
nuv::plugin::IllustratorArray* __accessImpl(Array const& array) { return array._impl; }

Array __accessCtor(nuv::plugin::IllustratorArray const& impl) { return Array(impl); }

// A default array creates a handle of its own rather than holding null, so its methods reach a
// real array.
Array::Array() : _impl(new Impl()) {}

Array::Array(_AIArray* array) : _impl(Impl::acquire(array)) {}

Array::Array(nuv::plugin::IllustratorArray const& impl) : _impl(Impl::acquire(impl.arrayRef())) {}

Array::Array(Array const& other) : _impl(Impl::acquire(other._impl)) {}

Array::~Array()
{
    // Only a non-null handle is released, matching the null checks in every other method.
    if (_impl)
        _impl->release();
}

// Assigning an array to itself is skipped, so the handle it already shares is left untouched.
Array& Array::operator=(Array const& other)
{
    if (this != &other)
        __shareImpl(_impl, other._impl);
    return *this;
}

// Equality compares handle pointers, not contents, so two separate handles with equal entries
// compare unequal.
bool Array::operator==(Array const& other) const { return _impl == other._impl; }

bool Array::operator!=(Array const& other) const { return !operator==(other); }

_AIArray* Array::aiArrayRef() const { return _impl ? _impl->arrayRef() : nullptr; }

bool Array::getEntry(uint32_t index, Entry& value) const
{
    return __takeCounted(_impl ? _impl->getEntry(index) : nullptr, value);
}

bool Array::setEntry(uint32_t index, Entry const& value) { return _impl && _impl->setEntry(index, __accessImpl(value)); }

bool Array::appendEntry(Entry const& value) { return _impl && _impl->appendEntry(__accessImpl(value)); }

bool Array::deleteEntry(uint32_t index) { return _impl && _impl->deleteEntry(index); }

uint32_t Array::count() const { return _impl ? _impl->count() : 0; }

bool Array::getArrayEntry(uint32_t index, Array& value) const
{
    return __takeCounted(_impl ? _impl->getArrayEntry(index) : nullptr, value);
}

bool Array::setArrayEntry(uint32_t index, Array const& value) { return _impl && _impl->setArrayEntry(index, value._impl); }

bool Array::getDictEntry(uint32_t index, Dictionary& value) const
{
    return __takeCounted(_impl ? _impl->getDictEntry(index) : nullptr, value);
}

bool Array::setDictEntry(uint32_t index, Dictionary const& value)
{
    return _impl && _impl->setDictEntry(index, __accessImpl(value));
}

bool Array::getBoolEntry(uint32_t index, bool& value) const
{
    // Each typed getter fetches the generic entry and then converts it, so a failed fetch and a
    // failed conversion both give false, and the caller cannot tell which one happened.
    Entry e;
    return _impl && getEntry(index, e) && e.asBool(value);
}

bool Array::setBoolEntry(uint32_t index, bool value) { return _impl && _impl->setBoolEntry(index, value); }

bool Array::getIntEntry(uint32_t index, long long& value) const
{
    Entry e;
    return _impl && getEntry(index, e) && e.asInt(value);
}

bool Array::setIntEntry(uint32_t index, long long value) { return _impl && _impl->setIntEntry(index, value); }

bool Array::getFloatEntry(uint32_t index, double& value) const
{
    Entry e;
    return _impl && getEntry(index, e) && e.asFloat(value);
}

bool Array::setFloatEntry(uint32_t index, double value) { return _impl && _impl->setDoubleEntry(index, value); }

bool Array::getStringEntry(uint32_t index, std::string& value) const
{
    Entry e;
    return _impl && getEntry(index, e) && e.asString(value);
}

bool Array::setStringEntry(uint32_t index, std::string const& value)
{
    return _impl && _impl->setStringEntry(index, value);
}

bool Array::getUIDEntry(uint32_t index, UID& value) const
{
    // The lambda wraps the handle's UID in the core UID type before it reaches value.
    return __takeCounted(_impl ? _impl->getUIDEntry(index) : nullptr, value,
                         [](nuv::plugin::UID const& u) { return nuv::core::__accessCtor(u); });
}

bool Array::setUIDEntry(uint32_t index, UID const& value)
{
    return _impl && _impl->setUIDEntry(index, nuv::core::__accessImpl(value));
}

bool Array::getArtEntry(uint32_t index, Art& value) const
{
    // Art entries go through __takeOwned rather than the counted helper used for the other object
    // kinds.
    return __takeOwned(_impl ? _impl->getArtEntry(index) : nullptr, value);
}

bool Array::setArtEntry(uint32_t index, Art const& value)
{
    return _impl && _impl->setArtEntry(index, nuv::core::__accessImpl(value));
}

// If duplication fails, the result is a new default Array with its own handle. Otherwise the
// wrapper built from the copy acquires its own reference, so the reference returned by duplicate
// is released.
Array Array::duplicate() const
{
    Impl* copy = _impl ? _impl->duplicate() : nullptr;
    if (!copy)
        return Array();
    Array result(*copy);
    copy->release();
    return result;
}

bool Array::swapEntries(uint32_t a, uint32_t b) { return _impl && _impl->swapEntries(a, b); }

bool Array::clear() { return _impl && _impl->clear(); }

}  // namespace ai
}  // namespace core
}  // namespace nuv
