#pragma once
// One host entry (a typed value of a dictionary or array), shared through the entry registry; the
// wrapper owns one host reference to its handle. Conversions check the host type first and answer
// their default on a mismatch.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include <cstdint>
#include <string>

#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPluginMessages.h"

struct AIEntrySuite;

namespace nuv {
namespace plugin {

class Art;
class IllustratorArray;
class IllustratorDictionary;
class UID;

class IllustratorEntry {
public:
    // The host makes an entry for each request, the current document's; what it carries (a
    // dictionary or an array) is taken as the current document's, or as contents'.
    explicit IllustratorEntry(_AIEntry* const& handle);
    IllustratorEntry(_AIEntry* const& handle, AIDocumentHandle contents);
    ~IllustratorEntry();

    // Null once the entry, or what it carries, is gone with its document.
    _AIEntry* entryRef() const;
    // The host's type code.
    int32_t entryType() const;

    void acquire();
    void release();
    static IllustratorEntry* acquire(IllustratorEntry* entry);
    static IllustratorEntry* acquire(_AIEntry* const& handle);
    // The same for an entry read from a container that contents owns.
    static IllustratorEntry* acquire(_AIEntry* const& handle, AIDocumentHandle contents);
    int32_t __internalRefCount();
    // Whether the host object still lives (see IllustratorDictionary::__alive).
    bool __alive() const;

    bool asBool() const;
    long long asInt() const;
    double asDouble() const;
    std::string asString() const;
    // Each with one reference for the caller; null on a mismatch.
    IllustratorDictionary* asDict() const;
    IllustratorArray* asArray() const;
    UID* asUID() const;
    // A new implementation art, the caller's.
    Art* asArt() const;

    // New entries with one registry reference for the caller; null for a null argument or when
    // the host makes none.
    static IllustratorEntry* FromBool(bool value);
    static IllustratorEntry* FromInt(long long value);
    static IllustratorEntry* FromDouble(double value);
    static IllustratorEntry* FromString(std::string const& value);
    static IllustratorEntry* FromDict(IllustratorDictionary* dict);
    static IllustratorEntry* FromArray(IllustratorArray* array);
    static IllustratorEntry* FromUID(UID* uid);
    static IllustratorEntry* FromArt(Art* art);

private:
    IllustratorEntry(IllustratorEntry const&);
    IllustratorEntry& operator=(IllustratorEntry const&);
    // One host reference more for a conversion, which consumes it.
    bool __lend(int32_t type) const;
    // The host's entry suite while the entry and what it carries live, else null (see
    // IllustratorDictionary).
    AIEntrySuite* __suite() const;

    _AIEntry* _handle;
    // The document that owns the entry, and the one that owns what it carries (see
    // IllustratorDictionary::__alive).
    AIDocumentHandle _document;
    AIDocumentHandle _contents;
    // The registry entry this object counts in, kept from its first hold.
    RefCountMap<_AIEntry*, IllustratorEntry*>::Registration __registration;
};

}  // namespace plugin
}  // namespace nuv
