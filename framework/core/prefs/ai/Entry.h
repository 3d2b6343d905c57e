#pragma once
// The public handle on one typed value of a host dictionary or array. Copies share one wrapper
// per host entry. Conversions answer false, and leave the out-parameter alone, when the entry is
// empty or of another type.
#include <string>

#include "platform/sdk/AIEntryTypes.h"

namespace nuv {
namespace plugin {
class IllustratorEntry;
}
namespace core {

class Art;
class UID;

namespace ai {

class Array;
class Dictionary;
class Entry;
nuv::plugin::IllustratorEntry* __accessImpl(Entry const& entry);
Entry __accessCtor(nuv::plugin::IllustratorEntry const& impl);

class Entry {
public:
    enum Type {
        UnknownEntryType = 0,
        BoolEntryType = 10,
        IntEntryType = 20,
        FloatEntryType = 30,
        StringEntryType = 40,
        BinaryEntryType = 50,
        DictEntryType = 60,
        ArrayEntryType = 70,
        ArtStyleEntryType = 130,
        UIDEntryType = 310,
    };

    // Empty.
    Entry();
    // The shared wrapper of a host entry; null gives an empty entry.
    explicit Entry(_AIEntry* entry);
    // Joins the wrapper registered for impl's host entry.
    explicit Entry(nuv::plugin::IllustratorEntry const& impl);
    Entry(Entry const& other);
    virtual ~Entry();

    virtual Entry& operator=(Entry const& other);
    virtual bool operator==(Entry const& other) const;
    virtual bool operator!=(Entry const& other) const;
    virtual bool isEmpty() const;
    virtual _AIEntry* aiEntryRef() const;
    virtual Type entryType() const;
    virtual bool asArray(Array& value) const;
    virtual bool asBool(bool& value) const;
    virtual bool asDict(Dictionary& value) const;
    virtual bool asInt(long long& value) const;
    virtual bool asFloat(double& value) const;
    virtual bool asString(std::string& value) const;
    virtual bool asUID(UID& value) const;
    virtual bool asArt(Art& value) const;

    // New entries; empty when the argument is empty or the host makes none.
    static Entry FromArt(Art const& art);
    static Entry FromUID(UID const& uid);
    static Entry FromString(std::string const& value);
    static Entry FromFloat(double value);
    static Entry FromInt(long long value);
    static Entry FromDict(Dictionary const& dict);
    static Entry FromBool(bool value);
    static Entry FromArray(Array const& array);

    // The public code of a host entry type.
    static Type __typeOfHostType(int32_t hostType);

private:
    friend nuv::plugin::IllustratorEntry* __accessImpl(Entry const& entry);
    // Wraps a factory's new entry and gives the factory's reference back.
    static Entry __made(nuv::plugin::IllustratorEntry* impl);

    nuv::plugin::IllustratorEntry* _impl;
};

}  // namespace ai
}  // namespace core
}  // namespace nuv
