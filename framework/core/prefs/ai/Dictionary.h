#pragma once
// The public handle on one host dictionary. Copies share one wrapper per host dictionary, so every
// copy sees the same host data; nothing is cached. Keys that are empty or begin with "-" are
// neither read, written nor listed. Integers cross as signed 32-bit, reals as 32-bit floats.
#include <memory>
#include <string>

#include "platform/sdk/AIEntryTypes.h"

namespace nuv {
namespace plugin {
class IllustratorDictionary;
}
namespace core {

class Art;
class UID;

namespace ai {

class Array;
class Dictionary;
class Entry;
class __IntDictIterData;
nuv::plugin::IllustratorDictionary* __accessImpl(Dictionary const& dict);
Dictionary __accessCtor(nuv::plugin::IllustratorDictionary const& impl);

class Dictionary {
public:
    // Walks the keys forwards, skipping hidden ones. It borrows the dictionary's wrapper: the
    // Dictionary must outlive the iterator.
    class Iterator {
    public:
        explicit Iterator(Dictionary const& dict);
        Iterator(Iterator const& other);
        Iterator& operator=(Iterator const& other);
        ~Iterator();

        bool atEnd() const;
        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);
        // "" at the end.
        std::string key() const;
        // A new entry for the current key; empty at the end.
        std::unique_ptr<Entry> value() const;

    private:
        __IntDictIterData* __data;
    };

    // A new empty host dictionary.
    Dictionary();
    // The shared wrapper of a host dictionary; null gives an empty handle.
    explicit Dictionary(_AIDictionary* dict);
    // Joins the wrapper registered for impl's host dictionary.
    explicit Dictionary(nuv::plugin::IllustratorDictionary const& impl);
    Dictionary(Dictionary const& other);
    virtual ~Dictionary();

    virtual Dictionary& operator=(Dictionary const& other);
    virtual bool operator==(Dictionary const& other) const;
    virtual bool operator!=(Dictionary const& other) const;
    virtual _AIDictionary* aiDictionaryRef() const;
    virtual bool getEntry(std::string const& key, Entry& value) const;
    virtual bool setEntry(std::string const& key, Entry const& value);
    virtual bool deleteEntry(std::string const& key);
    virtual bool getArrayEntry(std::string const& key, Array& value) const;
    virtual bool setArrayEntry(std::string const& key, Array const& value);
    virtual bool getBoolEntry(std::string const& key, bool& value) const;
    virtual bool setBoolEntry(std::string const& key, bool value);
    virtual bool getDictEntry(std::string const& key, Dictionary& value) const;
    virtual bool setDictEntry(std::string const& key, Dictionary const& value);
    virtual bool getIntEntry(std::string const& key, long long& value) const;
    virtual bool setIntEntry(std::string const& key, long long value);
    virtual bool getFloatEntry(std::string const& key, double& value) const;
    virtual bool setFloatEntry(std::string const& key, double value);
    virtual bool getStringEntry(std::string const& key, std::string& value) const;
    virtual bool setStringEntry(std::string const& key, std::string const& value);
    virtual bool getUIDEntry(std::string const& key, UID& value) const;
    virtual bool setUIDEntry(std::string const& key, UID const& value);
    virtual bool getArtEntry(std::string const& key, Art& value) const;
    virtual bool setArtEntry(std::string const& key, Art const& value);
    virtual bool hasKey(std::string const& key) const;
    // Deletes every key but the hidden ones; false at the first deletion the host refuses.
    virtual bool clear();
    Iterator begin() const;

private:
    friend nuv::plugin::IllustratorDictionary* __accessImpl(Dictionary const& dict);

    nuv::plugin::IllustratorDictionary* _impl;
};

}  // namespace ai
}  // namespace core
}  // namespace nuv
