// "AI Dictionary Suite" and "AI Dictionary Iterator Suite" over the host's data table.
#include "platform/host/DataSlots.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIDictionaryIteratorSuite.h"
#include "platform/sdk/AIDictionarySuite.h"

namespace host {

namespace {

using namespace data;

// The dictionary and the key's text, or an error.
AIErr open(const char* function, AIDictionaryRef d, AIDictKey key, DataTable*& t, const std::string*& k)
{
    // table counts the call before any check, so rejected calls are counted too; keyText gives
    // null for a key it does not know.
    t = table(function);
    k = DataTable::keyText(key);
    if (!t || !t->is(d, DataTable::DictionaryKind) || !k)
        return kSPBadParameterError;
    return kNoErr;
}

// The stored value, or an error.
AIErr value(const char* function, AIDictionaryRef d, AIDictKey key, DataValue*& v, AIEntryType type = kNoEntryType)
{
    DataTable* t;
    const std::string* k;
    // Cleared first, so a failed lookup leaves no pointer from an earlier call.
    v = nullptr;
    if (AIErr e = open(function, d, key, t, k))
        return e;
    v = t->find(d, *k);
    if (!v)
        return kNotFoundErr;
    // kNoEntryType accepts any type; asking for an integer where a real is stored gives
    // kWrongTypeErr.
    if (type != kNoEntryType && v->type != type)
        return kWrongTypeErr;
    return kNoErr;
}

AIErr store(const char* function, AIDictionaryRef d, AIDictKey key, DataValue const& v)
{
    DataTable* t;
    const std::string* k;
    if (AIErr e = open(function, d, key, t, k))
        return e;
    // When the table's storeFails answers true the store is refused with kFailedErr and nothing is
    // written.
    if (t->storeFails())
        return kFailedErr;
    // A put that answers false becomes kSPBadParameterError.
    return t->put(d, *k, v) ? kNoErr : kSPBadParameterError;
}

AIErr diCreate(AIDictionaryRef* d)
{
    DataTable* t = table("CreateDictionary");
    if (!t || !d)
        return kSPBadParameterError;
    *d = static_cast<AIDictionaryRef>(t->create(DataTable::DictionaryKind));
    return kNoErr;
}

ASInt32 diAddRef(AIDictionaryRef d)
{
    DataTable* t = table("Dictionary AddRef");
    // A handle that is not a dictionary answers 0 and changes no count.
    return t && t->is(d, DataTable::DictionaryKind) ? t->addRef(d) : 0;
}

ASInt32 diRelease(AIDictionaryRef d)
{
    DataTable* t = table("Dictionary Release");
    return t && t->is(d, DataTable::DictionaryKind) ? t->release(d) : 0;
}

AIDictKey diKey(const char* s)
{
    // Called only to count the call; key is static and needs no host.
    table("Key");
    return s ? DataTable::key(s) : nullptr;
}

const char* diGetKeyString(AIDictKey key)
{
    table("GetKeyString");
    const std::string* k = DataTable::keyText(key);
    return k ? k->c_str() : nullptr;
}

ASBoolean diIsKnown(AIDictionaryRef d, AIDictKey key)
{
    DataValue* v;
    // True when any value is stored under the key; every error, a bad dictionary included, reads
    // as false.
    return value("IsKnown", d, key, v) == kNoErr;
}

AIErr diDeleteEntry(AIDictionaryRef d, AIDictKey key)
{
    DataTable* t;
    const std::string* k;
    if (AIErr e = open("DeleteEntry", d, key, t, k))
        return e;
    // With the table's failDeletes set, deletes fail with kFailedErr and the entry stays.
    if (t->failDeletes)
        return kFailedErr;
    return t->erase(d, *k) ? kNoErr : kSPBadParameterError;
}

using Entries = DataSlots<AIDictionaryRef, AIDictKey, value, store>;

// Entries pairs value as the finder with store as the writer, so these typed calls share the
// checks and errors above.
AIErr diGetEntry(AIDictionaryRef d, AIDictKey key, AIEntryRef* entry)
{
    return Entries::getEntry("GetEntry", d, key, entry);
}

AIErr diSetEntry(AIDictionaryRef d, AIDictKey key, AIEntryRef entry)
{
    return Entries::setEntry("SetEntry", d, key, entry);
}

AIErr diGetBoolean(AIDictionaryRef d, AIDictKey key, ASBoolean* out)
{
    return Entries::getBoolean("GetBooleanEntry", d, key, out);
}

AIErr diSetBoolean(AIDictionaryRef d, AIDictKey key, ASBoolean b)
{
    // Plain values go straight to store; any nonzero ASBoolean is stored as true.
    return store("SetBooleanEntry", d, key, DataValue::ofBoolean(b != 0));
}

AIErr diGetInteger(AIDictionaryRef d, AIDictKey key, ASInt32* out)
{
    return Entries::getInteger("GetIntegerEntry", d, key, out);
}

AIErr diSetInteger(AIDictionaryRef d, AIDictKey key, ASInt32 i)
{
    return store("SetIntegerEntry", d, key, DataValue::ofInteger(i));
}

AIErr diGetReal(AIDictionaryRef d, AIDictKey key, AIReal* out)
{
    return Entries::getReal("GetRealEntry", d, key, out);
}

AIErr diSetReal(AIDictionaryRef d, AIDictKey key, AIReal r)
{
    return store("SetRealEntry", d, key, DataValue::ofReal(r));
}

AIErr diGetUnicode(AIDictionaryRef d, AIDictKey key, AIUnicodeStringRef* out)
{
    return Entries::getUnicode("GetUnicodeStringEntry", d, key, out);
}

AIErr diSetUnicode(AIDictionaryRef d, AIDictKey key, AIUnicodeStringRef s)
{
    return Entries::setUnicode("SetUnicodeStringEntry", d, key, s);
}

AIErr diGetString(AIDictionaryRef d, AIDictKey key, const char** out)
{
    return Entries::getString("GetStringEntry", d, key, out);
}

AIErr diGetDict(AIDictionaryRef d, AIDictKey key, AIDictionaryRef* out)
{
    // getObject adds a reference before handing the dictionary out, so the caller holds a count of
    // its own to release.
    return Entries::getObject("GetDictEntry", d, key, kDictionaryEntryType, out);
}

AIErr diSetDict(AIDictionaryRef d, AIDictKey key, AIDictionaryRef value)
{
    // setObject refuses to set a dictionary into itself.
    return Entries::setObject("SetDictEntry", d, key, kDictionaryEntryType, value);
}

AIErr diGetArray(AIDictionaryRef d, AIDictKey key, AIArrayRef* out)
{
    return Entries::getObject("GetArrayEntry", d, key, kArrayEntryType, out);
}

AIErr diSetArray(AIDictionaryRef d, AIDictKey key, AIArrayRef value)
{
    return Entries::setObject("SetArrayEntry", d, key, kArrayEntryType, value);
}

AIErr diBegin(AIDictionaryRef d, AIDictionaryIterator* iterator)
{
    DataTable* t = table("Begin");
    // Cleared before the checks, so every failure leaves null.
    if (iterator)
        *iterator = nullptr;
    if (!t || !iterator || !t->is(d, DataTable::DictionaryKind))
        return kSPBadParameterError;
    *iterator = t->newIterator(d);
    return kNoErr;
}

// Iterators --------------------------------------------------------------------------------------

DataTable* iterTable(const char* function, AIDictionaryIterator it)
{
    // Null for a handle that is not an iterator, so each iterator call then does nothing or gives
    // its default.
    DataTable* t = table(function);
    return t && t->is(it, DataTable::IteratorKind) ? t : nullptr;
}

ASInt32 itRelease(AIDictionaryIterator it)
{
    DataTable* t = iterTable("Iterator Release", it);
    return t ? t->release(it) : 0;
}

AIErr itClone(AIDictionaryIterator it, AIDictionaryIterator* clone)
{
    DataTable* t = iterTable("Iterator Clone", it);
    if (clone)
        *clone = nullptr;
    if (!t || !clone)
        return kSPBadParameterError;
    *clone = t->cloneIterator(it);
    return kNoErr;
}

ASBoolean itAtEnd(AIDictionaryIterator it)
{
    DataTable* t = iterTable("AtEnd", it);
    // An unknown iterator reads as at the end, so a loop over it stops at once.
    return !t || t->atEnd(it);
}

ASBoolean itIsEqual(AIDictionaryIterator a, AIDictionaryIterator b)
{
    DataTable* t = iterTable("IsEqual", a);
    // False whenever a is not an iterator the table knows.
    return t && t->sameSpot(a, b);
}

void itNext(AIDictionaryIterator it)
{
    if (DataTable* t = iterTable("Next", it))
        t->next(it);
}

void itPrevious(AIDictionaryIterator it)
{
    if (DataTable* t = iterTable("Previous", it))
        t->previous(it);
}

AIDictKey itGetKey(AIDictionaryIterator it)
{
    DataTable* t = iterTable("GetKey", it);
    const std::string* k = t ? t->currentKey(it) : nullptr;
    // The current key's text is turned back into a key handle; null when the table gives no
    // current key.
    return k ? DataTable::key(*k) : nullptr;
}

}  // namespace

void installDictionarySuites()
{
    // Fills both suite tables, dictionary and iterator, from the functions above.
    AIDictionarySuite& s = suiteTable<AIDictionarySuite>();
    s.CreateDictionary = diCreate;
    s.AddRef = diAddRef;
    s.Release = diRelease;
    s.Key = diKey;
    s.GetKeyString = diGetKeyString;
    s.IsKnown = diIsKnown;
    s.DeleteEntry = diDeleteEntry;
    s.GetEntry = diGetEntry;
    s.SetEntry = diSetEntry;
    s.GetBooleanEntry = diGetBoolean;
    s.SetBooleanEntry = diSetBoolean;
    s.GetIntegerEntry = diGetInteger;
    s.SetIntegerEntry = diSetInteger;
    s.GetRealEntry = diGetReal;
    s.SetRealEntry = diSetReal;
    s.GetUnicodeStringEntry = diGetUnicode;
    s.SetUnicodeStringEntry = diSetUnicode;
    s.GetStringEntry = diGetString;
    s.GetDictEntry = diGetDict;
    s.SetDictEntry = diSetDict;
    s.GetArrayEntry = diGetArray;
    s.SetArrayEntry = diSetArray;
    s.Begin = diBegin;
    AIDictionaryIteratorSuite& i = suiteTable<AIDictionaryIteratorSuite>();
    i.Release = itRelease;
    i.Clone = itClone;
    i.AtEnd = itAtEnd;
    i.IsEqual = itIsEqual;
    i.Next = itNext;
    i.Previous = itPrevious;
    i.GetKey = itGetKey;
}

}  // namespace host
