#pragma once
// One host array, shared through the array registry like the dictionaries; the wrapper owns one
// host reference to its handle. Entries are addressed by an unsigned index from 0.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include <cstdint>
#include <string>

#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPluginMessages.h"

struct AIArraySuite;

namespace nuv {
namespace plugin {

class Art;
class IllustratorDictionary;
class IllustratorEntry;
class UID;

class IllustratorArray {
public:
    // A new empty host array, registered with count 1.
    IllustratorArray();
    // The object is taken as the current document's, or as owner's.
    explicit IllustratorArray(_AIArray* const& handle);
    IllustratorArray(_AIArray* const& handle, AIDocumentHandle owner);
    ~IllustratorArray();

    // Null once the object's document has closed.
    _AIArray* arrayRef() const;

    void acquire();
    void release();
    static IllustratorArray* acquire(IllustratorArray* array);
    static IllustratorArray* acquire(_AIArray* const& handle);
    // The array under a key of the dictionary (the caller has checked the key).
    static IllustratorArray* __acquire(IllustratorDictionary* dict, std::string const& key);
    // For a handle the host has just handed out with a reference for the caller; a new wrapper
    // takes the object as owner's.
    static IllustratorArray* __adopt(_AIArray* handle, AIDocumentHandle owner);
    int32_t __internalRefCount();
    // Whether the host object still lives (see IllustratorDictionary::__alive).
    bool __alive() const;
    AIDocumentHandle __owner() const { return _document; }

    uint32_t count() const;
    bool deleteEntry(uint32_t index);
    bool clear();
    bool swapEntries(uint32_t a, uint32_t b);
    IllustratorEntry* getEntry(uint32_t index) const;
    IllustratorEntry* operator[](uint32_t index) const;
    bool setEntry(uint32_t index, IllustratorEntry* entry);
    bool appendEntry(IllustratorEntry* entry);
    bool getBoolEntry(uint32_t index) const;
    bool setBoolEntry(uint32_t index, bool value);
    long long getIntEntry(uint32_t index) const;
    bool setIntEntry(uint32_t index, long long value);
    double getDoubleEntry(uint32_t index) const;
    bool setDoubleEntry(uint32_t index, double value);
    std::string getStringEntry(uint32_t index) const;
    bool setStringEntry(uint32_t index, std::string const& value);
    IllustratorDictionary* getDictEntry(uint32_t index) const;
    bool setDictEntry(uint32_t index, IllustratorDictionary* dict);
    IllustratorArray* getArrayEntry(uint32_t index) const;
    bool setArrayEntry(uint32_t index, IllustratorArray* array);
    UID* getUIDEntry(uint32_t index) const;
    bool setUIDEntry(uint32_t index, UID* uid);
    Art* getArtEntry(uint32_t index) const;
    bool setArtEntry(uint32_t index, Art* art);
    // A new host array with the same entries (count 1, the caller's), or null.
    IllustratorArray* duplicate() const;
    // Sorts lo..hi (inclusive) by integer value, in place through the host. Nothing happens on an
    // empty array, and hi is held below count().
    void quickSort(uint32_t lo, uint32_t hi);

private:
    IllustratorArray(IllustratorArray const&);
    IllustratorArray& operator=(IllustratorArray const&);
    void __sort(uint32_t lo, uint32_t hi);
    // The host's array suite while the object lives, else null (see IllustratorDictionary).
    AIArraySuite* __suite() const;

    _AIArray* _handle;
    // The document that owns the object (see IllustratorDictionary::__alive).
    AIDocumentHandle _document;
    // The registry entry this object counts in, kept from its first hold.
    RefCountMap<_AIArray*, IllustratorArray*>::Registration __registration;
};

}  // namespace plugin
}  // namespace nuv
