/*
 * Forwards each call of the public Dictionary handle to a reference-counted IllustratorDictionary
 * wrapper. An empty handle holds none, and then its methods answer false or an empty result.
 * Constructors and assignment take a count on the wrapper and the destructor gives it back, so
 * copies share one wrapper. Typed getters take one of two paths: some convert a counted
 * implementation result through the IntHandles helpers, others read a generic Entry and ask it for
 * the type. A wrong type answers false and leaves the out-parameter unchanged. The Iterator owns
 * its own implementation iterator in an __IntDictIterData record, which is copied deeply on copy
 * and on assignment.
 */
#include "framework/core/prefs/ai/Dictionary.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/core/prefs/ai/Array.h"
#include "framework/core/prefs/ai/Entry.h"
#include "framework/core/prefs/ai/IntHandles.h"
#include "framework/core/prefs/ai/IntDictIterData.h"

namespace nuv {
namespace core {
namespace ai {

typedef nuv::plugin::IllustratorDictionary Impl;

nuv::plugin::IllustratorDictionary* __accessImpl(Dictionary const& dict) { return dict._impl; }

Dictionary __accessCtor(nuv::plugin::IllustratorDictionary const& impl) { return Dictionary(impl); }

// Makes a fresh wrapper instead of acquiring an existing one.
Dictionary::Dictionary() : _impl(new Impl()) {}

// A null dict gives an empty handle, which is why every method below tests _impl first.
Dictionary::Dictionary(_AIDictionary* dict) : _impl(Impl::acquire(dict)) {}

// Goes through the host reference rather than impl's address, so the handle joins whichever
// wrapper acquire hands out for that host dictionary.
Dictionary::Dictionary(nuv::plugin::IllustratorDictionary const& impl) : _impl(Impl::acquire(impl.dictionaryRef())) {}

Dictionary::Dictionary(Dictionary const& other) : _impl(Impl::acquire(other._impl)) {}

Dictionary::~Dictionary()
{
    if (_impl)
        _impl->release();
}

Dictionary& Dictionary::operator=(Dictionary const& other)
{
    // __shareImpl acquires the new wrapper before releasing the old one, so a shared wrapper's
    // count never drops to zero during the swap.
    if (this != &other)
        __shareImpl(_impl, other._impl);
    return *this;
}

// Compares identity, not content: two handles are equal only when they hold the same wrapper
// pointer, and two empty handles are equal.
bool Dictionary::operator==(Dictionary const& other) const { return _impl == other._impl; }

bool Dictionary::operator!=(Dictionary const& other) const { return !operator==(other); }

_AIDictionary* Dictionary::aiDictionaryRef() const { return _impl ? _impl->dictionaryRef() : nullptr; }

bool Dictionary::getEntry(std::string const& key, Entry& value) const
{
    // __takeCounted builds value through Entry's implementation constructor, then releases the
    // count the implementation returned; a missing key or an empty handle answers false and leaves
    // value as it was.
    return __takeCounted(_impl ? _impl->getEntry(key) : nullptr, value);
}

bool Dictionary::setEntry(std::string const& key, Entry const& value)
{
    return _impl && _impl->setEntry(key, __accessImpl(value));
}

bool Dictionary::deleteEntry(std::string const& key) { return _impl && _impl->deleteEntry(key); }

bool Dictionary::getArrayEntry(std::string const& key, Array& value) const
{
    return __takeCounted(_impl ? _impl->getArrayEntry(key) : nullptr, value);
}

bool Dictionary::setArrayEntry(std::string const& key, Array const& value)
{
    return _impl && _impl->setArrayEntry(key, __accessImpl(value));
}

bool Dictionary::getBoolEntry(std::string const& key, bool& value) const
{
    // Reads through the generic entry so the type check lives in Entry::asBool: an integer stored
    // under key answers false here rather than being converted.
    Entry e;
    return _impl && getEntry(key, e) && e.asBool(value);
}

bool Dictionary::setBoolEntry(std::string const& key, bool value) { return _impl && _impl->setBoolEntry(key, value); }

bool Dictionary::getDictEntry(std::string const& key, Dictionary& value) const
{
    return __takeCounted(_impl ? _impl->getDictEntry(key) : nullptr, value);
}

bool Dictionary::setDictEntry(std::string const& key, Dictionary const& value)
{
    // Dictionary can read value._impl directly; an empty value passes null on to the
    // implementation.
    return _impl && _impl->setDictEntry(key, value._impl);
}

bool Dictionary::getIntEntry(std::string const& key, long long& value) const
{
    // Same path as getBoolEntry, with the type checked by Entry::asInt.
    Entry e;
    return _impl && getEntry(key, e) && e.asInt(value);
}

bool Dictionary::setIntEntry(std::string const& key, long long value) { return _impl && _impl->setIntEntry(key, value); }

bool Dictionary::getFloatEntry(std::string const& key, double& value) const
{
    Entry e;
    return _impl && getEntry(key, e) && e.asFloat(value);
}

bool Dictionary::setFloatEntry(std::string const& key, double value)
{
    return _impl && _impl->setDoubleEntry(key, value);
}

bool Dictionary::getStringEntry(std::string const& key, std::string& value) const
{
    Entry e;
    return _impl && getEntry(key, e) && e.asString(value);
}

bool Dictionary::setStringEntry(std::string const& key, std::string const& value)
{
    return _impl && _impl->setStringEntry(key, value);
}

bool Dictionary::getUIDEntry(std::string const& key, UID& value) const
{
    // The make lambda builds the public UID through nuv::core::__accessCtor, and the
    // implementation's count is released afterwards.
    return __takeCounted(_impl ? _impl->getUIDEntry(key) : nullptr, value,
                         [](nuv::plugin::UID const& u) { return nuv::core::__accessCtor(u); });
}

bool Dictionary::setUIDEntry(std::string const& key, UID const& value)
{
    return _impl && _impl->setUIDEntry(key, nuv::core::__accessImpl(value));
}

bool Dictionary::getArtEntry(std::string const& key, Art& value) const
{
    // Art results are owned rather than counted: __takeOwned hands the pointer to a new Art and
    // deletes it itself when that Art comes out empty.
    return __takeOwned(_impl ? _impl->getArtEntry(key) : nullptr, value);
}

bool Dictionary::setArtEntry(std::string const& key, Art const& value)
{
    return _impl && _impl->setArtEntry(key, nuv::core::__accessImpl(value));
}

bool Dictionary::hasKey(std::string const& key) const { return _impl && _impl->hasKey(key); }

bool Dictionary::clear() { return _impl && _impl->clear(); }

// An empty handle gives an iterator with no implementation iterator, which is at its end from the
// start.
Dictionary::Iterator Dictionary::begin() const { return Iterator(*this); }

// Iterator ---------------------------------------------------------------------------------------

Dictionary::Iterator::Iterator(Dictionary const& dict)
    : __data(new __IntDictIterData(dict._impl ? new Impl::Iterator(dict._impl->begin()) : nullptr))
{
}

// Deep copy: each iterator owns a separate implementation iterator, so stepping one never moves
// the other.
Dictionary::Iterator::Iterator(Iterator const& other)
    : __data(new __IntDictIterData(other.__data->iter ? new Impl::Iterator(*other.__data->iter) : nullptr))
{
}

Dictionary::Iterator& Dictionary::Iterator::operator=(Iterator const& other)
{
    if (this == &other)
        return *this;
    // Frees the held iterator before taking a copy of other's; the __data record itself is kept.
    delete __data->iter;
    __data->iter = other.__data->iter ? new Impl::Iterator(*other.__data->iter) : nullptr;
    return *this;
}

Dictionary::Iterator::~Iterator() { delete __data; }

// No implementation iterator means the dictionary was empty, which counts as already at the end.
bool Dictionary::Iterator::atEnd() const { return !__data->iter || __data->iter->atEnd(); }

bool Dictionary::Iterator::operator==(Iterator const& other) const
{
    // The constructors shown always allocate __data; this branch covers only a null record, and
    // treats two of them as equal.
    if (!__data || !other.__data)
        return !__data && !other.__data;
    // Null implementation iterators equal only each other. Two iterators over empty dictionaries
    // compare equal, but neither equals one over a filled dictionary, even at its end.
    if (!__data->iter)
        return !other.__data->iter;
    if (!other.__data->iter)
        return false;
    return *__data->iter == *other.__data->iter;
}

bool Dictionary::Iterator::operator!=(Iterator const& other) const { return !operator==(other); }

Dictionary::Iterator& Dictionary::Iterator::operator++()
{
    if (__data->iter)
        ++*__data->iter;
    return *this;
}

Dictionary::Iterator Dictionary::Iterator::operator++(int)
{
    // The copy is taken before stepping, so the caller gets the old position.
    Iterator copy(*this);
    if (__data->iter)
        (*__data->iter)++;
    return copy;
}

Dictionary::Iterator& Dictionary::Iterator::operator--()
{
    if (__data->iter)
        --*__data->iter;
    return *this;
}

Dictionary::Iterator Dictionary::Iterator::operator--(int)
{
    Iterator copy(*this);
    if (__data->iter)
        (*__data->iter)--;
    return copy;
}

// Without an implementation iterator the key is the empty string.
std::string Dictionary::Iterator::key() const { return __data->iter ? __data->iter->key() : ""; }

std::unique_ptr<Entry> Dictionary::Iterator::value() const
{
    // The implementation hands back its entry with a count for the caller, or null.
    nuv::plugin::IllustratorEntry* e = __data->iter ? __data->iter->value() : nullptr;
    if (!e)
        return std::unique_ptr<Entry>();
    // Entry(*e) takes its own count, so releasing the implementation's count next still leaves the
    // entry alive in out.
    std::unique_ptr<Entry> out(new Entry(*e));
    e->release();
    return out;
}

}  // namespace ai
}  // namespace core
}  // namespace nuv
