/*
 * Implements the public Entry handle over a reference-counted IllustratorEntry wrapper that copies
 * share; an empty handle holds a null pointer. Host type codes are mapped onto the public Type
 * enum. Each as-conversion checks that mapped type first, so an empty or mismatched entry answers
 * false without touching its out-parameter. Conversions to arrays, dictionaries and UIDs release
 * the count the implementation returns once the public value holds its own, while Art takes the
 * pointer over instead. The From factories go through __made, which does the same for newly made
 * entries.
 */
#include "framework/core/prefs/ai/Entry.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"
#include "framework/core/prefs/ai/Array.h"
#include "framework/core/prefs/ai/Dictionary.h"

namespace nuv {
namespace core {
namespace ai {

nuv::plugin::IllustratorEntry* __accessImpl(Entry const& entry) { return entry._impl; }

Entry __accessCtor(nuv::plugin::IllustratorEntry const& impl) { return Entry(impl); }

// Null is the empty state that isEmpty tests and that entryType maps to UnknownEntryType.
Entry::Entry() : _impl(nullptr) {}

Entry::Entry(_AIEntry* entry) : _impl(nuv::plugin::IllustratorEntry::acquire(entry)) {}

Entry::Entry(nuv::plugin::IllustratorEntry const& impl) : _impl(nuv::plugin::IllustratorEntry::acquire(impl.entryRef())) {}

Entry::Entry(Entry const& other) : _impl(nuv::plugin::IllustratorEntry::acquire(other._impl)) {}

Entry::~Entry()
{
    if (_impl)
        _impl->release();
}

Entry& Entry::operator=(Entry const& other)
{
    if (this == &other)
        return *this;
    // Acquire comes before release: if other shares this wrapper, releasing first could drop its
    // count to zero before it is taken again.
    nuv::plugin::IllustratorEntry* next = nuv::plugin::IllustratorEntry::acquire(other._impl);
    if (_impl)
        _impl->release();
    _impl = next;
    return *this;
}

bool Entry::operator==(Entry const& other) const { return _impl == other._impl; }

bool Entry::operator!=(Entry const& other) const { return !operator==(other); }

bool Entry::isEmpty() const { return _impl == nullptr; }

_AIEntry* Entry::aiEntryRef() const { return _impl ? _impl->entryRef() : nullptr; }

// Several host codes collapse onto one public type. kUnicodeStringEntryType and kStringEntryType
// both give StringEntryType, and kUIDREFEntryType gives UIDEntryType like kUIDEntryType. Any host
// code not listed gives UnknownEntryType.
Entry::Type Entry::__typeOfHostType(int32_t hostType)
{
    switch (hostType) {
    case kIntegerEntryType:
        return IntEntryType;
    case kBooleanEntryType:
        return BoolEntryType;
    case kRealEntryType:
        return FloatEntryType;
    case kStringEntryType:
    case kUnicodeStringEntryType:
        return StringEntryType;
    case kDictionaryEntryType:
        return DictEntryType;
    case kArrayEntryType:
        return ArrayEntryType;
    case kBinaryEntryType:
        return BinaryEntryType;
    case kUIDEntryType:
    case kUIDREFEntryType:
        return UIDEntryType;
    case kArtStyleEntryType:
        return ArtStyleEntryType;
    default:
        return UnknownEntryType;
    }
}

Entry::Type Entry::entryType() const { return _impl ? __typeOfHostType(_impl->entryType()) : UnknownEntryType; }

bool Entry::asBool(bool& value) const
{
    // entryType answers UnknownEntryType for an empty entry, so this test also keeps a null _impl
    // from being dereferenced.
    if (entryType() != BoolEntryType)
        return false;
    value = _impl->asBool();
    return true;
}

bool Entry::asInt(long long& value) const
{
    if (entryType() != IntEntryType)
        return false;
    value = _impl->asInt();
    return true;
}

bool Entry::asFloat(double& value) const
{
    if (entryType() != FloatEntryType)
        return false;
    value = _impl->asDouble();
    return true;
}

bool Entry::asString(std::string& value) const
{
    if (entryType() != StringEntryType)
        return false;
    value = _impl->asString();
    return true;
}

bool Entry::asDict(Dictionary& value) const
{
    if (entryType() != DictEntryType)
        return false;
    // The implementation returns a counted dictionary, or null.
    nuv::plugin::IllustratorDictionary* d = _impl->asDict();
    if (!d)
        return false;
    // Dictionary(*d) joins the shared wrapper with its own count; releasing d afterwards gives
    // back only the count this call received.
    value = Dictionary(*d);
    d->release();
    return true;
}

bool Entry::asArray(Array& value) const
{
    if (entryType() != ArrayEntryType)
        return false;
    nuv::plugin::IllustratorArray* a = _impl->asArray();
    if (!a)
        return false;
    value = Array(*a);
    a->release();
    return true;
}

bool Entry::asUID(UID& value) const
{
    if (entryType() != UIDEntryType)
        return false;
    nuv::plugin::UID* u = _impl->asUID();
    if (!u)
        return false;
    value = nuv::core::__accessCtor(*u);
    u->release();
    return true;
}

bool Entry::asArt(Art& value) const
{
    // Art is read from entries of UID type, so asArt and asUID accept the same entries.
    if (entryType() != UIDEntryType)
        return false;
    nuv::plugin::Art* a = _impl->asArt();
    if (!a)
        return false;
    // The Art takes the pointer over unless it comes out empty; then it does not, and the pointer
    // is deleted here instead.
    Art art(a);
    if (art.isEmpty()) {
        delete a;
        return false;
    }
    value = art;
    return true;
}

// Factories return a new counted entry or null. Null becomes an empty Entry; otherwise the Entry
// takes its own count and the factory's count is released.
Entry Entry::__made(nuv::plugin::IllustratorEntry* impl)
{
    if (!impl)
        return Entry();
    Entry e(*impl);
    impl->release();
    return e;
}

Entry Entry::FromArt(Art const& art) { return __made(nuv::plugin::IllustratorEntry::FromArt(nuv::core::__accessImpl(art))); }

Entry Entry::FromUID(UID const& uid) { return __made(nuv::plugin::IllustratorEntry::FromUID(nuv::core::__accessImpl(uid))); }

Entry Entry::FromString(std::string const& value) { return __made(nuv::plugin::IllustratorEntry::FromString(value)); }

Entry Entry::FromFloat(double value) { return __made(nuv::plugin::IllustratorEntry::FromDouble(value)); }

Entry Entry::FromInt(long long value) { return __made(nuv::plugin::IllustratorEntry::FromInt(value)); }

Entry Entry::FromDict(Dictionary const& dict) { return __made(nuv::plugin::IllustratorEntry::FromDict(__accessImpl(dict))); }

Entry Entry::FromBool(bool value) { return __made(nuv::plugin::IllustratorEntry::FromBool(value)); }

Entry Entry::FromArray(Array const& array) { return __made(nuv::plugin::IllustratorEntry::FromArray(__accessImpl(array))); }

}  // namespace ai
}  // namespace core
}  // namespace nuv
