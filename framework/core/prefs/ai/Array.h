#pragma once
// The public handle on one host array. Copies share one wrapper per host array; entries are
// addressed by an unsigned index from 0 and read back with their exact type.
#include <cstdint>
#include <string>

#include "platform/sdk/AIEntryTypes.h"

namespace nuv {
namespace plugin {
class IllustratorArray;
}
namespace core {

class Art;
class UID;

namespace ai {

class Array;
class Dictionary;
class Entry;
nuv::plugin::IllustratorArray* __accessImpl(Array const& array);
Array __accessCtor(nuv::plugin::IllustratorArray const& impl);

class Array {
public:
    // A new empty host array.
    Array();
    // The shared wrapper of a host array; null gives an empty handle.
    explicit Array(_AIArray* array);
    // Joins the wrapper registered for impl's host array.
    explicit Array(nuv::plugin::IllustratorArray const& impl);
    Array(Array const& other);
    virtual ~Array();

    virtual Array& operator=(Array const& other);
    virtual bool operator==(Array const& other) const;
    virtual bool operator!=(Array const& other) const;
    virtual _AIArray* aiArrayRef() const;
    virtual bool getEntry(uint32_t index, Entry& value) const;
    virtual bool setEntry(uint32_t index, Entry const& value);
    virtual bool appendEntry(Entry const& value);
    virtual bool deleteEntry(uint32_t index);
    virtual uint32_t count() const;
    virtual bool getArrayEntry(uint32_t index, Array& value) const;
    virtual bool setArrayEntry(uint32_t index, Array const& value);
    virtual bool getDictEntry(uint32_t index, Dictionary& value) const;
    virtual bool setDictEntry(uint32_t index, Dictionary const& value);
    virtual bool getBoolEntry(uint32_t index, bool& value) const;
    virtual bool setBoolEntry(uint32_t index, bool value);
    virtual bool getIntEntry(uint32_t index, long long& value) const;
    virtual bool setIntEntry(uint32_t index, long long value);
    virtual bool getFloatEntry(uint32_t index, double& value) const;
    virtual bool setFloatEntry(uint32_t index, double value);
    virtual bool getStringEntry(uint32_t index, std::string& value) const;
    virtual bool setStringEntry(uint32_t index, std::string const& value);
    virtual bool getUIDEntry(uint32_t index, UID& value) const;
    virtual bool setUIDEntry(uint32_t index, UID const& value);
    virtual bool getArtEntry(uint32_t index, Art& value) const;
    virtual bool setArtEntry(uint32_t index, Art const& value);
    // A new host array with the same entries; of an empty handle, a new empty host array.
    virtual Array duplicate() const;
    // False for equal indices or one not below count(); nothing moves then.
    virtual bool swapEntries(uint32_t a, uint32_t b);
    virtual bool clear();

private:
    friend nuv::plugin::IllustratorArray* __accessImpl(Array const& array);

    nuv::plugin::IllustratorArray* _impl;
};

}  // namespace ai
}  // namespace core
}  // namespace nuv
