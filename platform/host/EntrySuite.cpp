#include "platform/host/EntrySuite.h"

#include <cstdint>
#include <map>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIEntrySuite.h"

namespace host {

namespace {

const AIErr kWrongTypeErr = nuvFourCC("TYP?");

// An entry names the object behind a handle; what kind the object is, the document says when the
// entry is read, whichever From function made it.
struct Entry {
    const void* object;
    long refs;
};

std::map<std::uintptr_t, Entry>& entries()
{
    static std::map<std::uintptr_t, Entry> all;
    return all;
}

std::uintptr_t nextKey()
{
    static std::uintptr_t next = 1;
    return (next++) * 16 + 8;
}

Entry* find(AIEntryRef ref)
{
    auto it = entries().find(reinterpret_cast<std::uintptr_t>(ref));
    return it == entries().end() ? nullptr : &it->second;
}

void note(const char* function)
{
    if (HostDocument* d = HostDocument::current())
        d->noteCall(function);
}

ASInt32 enAddRef(AIEntryRef entry)
{
    note("AddRef");
    Entry* e = find(entry);
    return e ? (ASInt32)++e->refs : 0;
}

ASInt32 enRelease(AIEntryRef entry)
{
    note("Release");
    Entry* e = find(entry);
    if (!e)
        return 0;
    long left = --e->refs;
    if (left <= 0)
        entries().erase(reinterpret_cast<std::uintptr_t>(entry));
    return (ASInt32)(left < 0 ? 0 : left);
}

AIEntryRef make(const char* function, AIPatternHandle handle)
{
    note(function);
    HostDocument* d = HostDocument::current();
    if (!d || !d->resource(handle))
        return nullptr;
    std::uintptr_t k = nextKey();
    entries()[k] = Entry{handle, 1};
    return reinterpret_cast<AIEntryRef>(k);
}

AIEntryRef enFromPattern(AIPatternHandle pattern) { return make("FromPattern", pattern); }
AIEntryRef enFromSymbolPattern(AIPatternHandle symbol) { return make("FromSymbolPattern", symbol); }
AIEntryRef enFromBrushPattern(AIPatternHandle brush) { return make("FromBrushPattern", brush); }

AIErr read(const char* function, AIEntryRef entry, HostDocument::ResourceKind kind, AIPatternHandle* out)
{
    note(function);
    if (out)
        *out = nullptr;
    Entry* e = find(entry);
    if (!e)
        return kSPBadParameterError;
    const void* object = e->object;
    enRelease(entry);  // consumed, whatever the answer
    HostDocument* d = HostDocument::current();
    if (!out || !d)
        return kSPBadParameterError;
    if (!d->resource(object, 1u << kind))
        return kWrongTypeErr;
    *out = static_cast<AIPatternHandle>(const_cast<void*>(object));
    return kNoErr;
}

AIErr enToPattern(AIEntryRef entry, AIPatternHandle* pattern)
{
    return read("ToPattern", entry, HostDocument::PatternResource, pattern);
}

AIErr enToSymbolPattern(AIEntryRef entry, AIPatternHandle* symbol)
{
    return read("ToSymbolPattern", entry, HostDocument::SymbolResource, symbol);
}

AIErr enToBrushPattern(AIEntryRef entry, AIPatternHandle* brush)
{
    return read("ToBrushPattern", entry, HostDocument::BrushPatternResource, brush);
}

}  // namespace

long liveEntries() { return (long)entries().size(); }

void installEntrySuite()
{
    AIEntrySuite& s = suiteTable<AIEntrySuite>();
    s.AddRef = enAddRef;
    s.Release = enRelease;
    s.FromPattern = enFromPattern;
    s.FromSymbolPattern = enFromSymbolPattern;
    s.FromBrushPattern = enFromBrushPattern;
    s.ToPattern = enToPattern;
    s.ToSymbolPattern = enToSymbolPattern;
    s.ToBrushPattern = enToBrushPattern;
}

}  // namespace host
