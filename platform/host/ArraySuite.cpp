// "AI Array Suite" over the host's data table.
#include "platform/host/DataSlots.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArraySuite.h"

namespace host {

namespace {

using namespace data;

// Finds the table under the calling function's name and leaves it in t even when the handle is not
// an array, then gives that array's values or null.
std::vector<DataValue>* values(const char* function, AIArrayRef a, DataTable*& t)
{
    t = table(function);
    return t ? t->array(a) : nullptr;
}

// The value at index, or an error.
AIErr at(const char* function, AIArrayRef a, ASUInt32 index, DataValue*& v, AIEntryType type = kNoEntryType)
{
    DataTable* t;
    v = nullptr;
    std::vector<DataValue>* vs = values(function, a, t);
    if (!vs)
        return kSPBadParameterError;
    if (index >= vs->size())
        return kRangeErr;
    v = &(*vs)[index];
    // kNoEntryType accepts any type; on a mismatch v is still left pointing at the entry while
    // kWrongTypeErr is returned.
    if (type != kNoEntryType && v->type != type)
        return kWrongTypeErr;
    return kNoErr;
}

// Replaces one entry: a bad handle answers kSPBadParameterError, an index past the end kRangeErr,
// the table's failing-store switch kFailedErr, and a value the table will not hold
// kSPBadParameterError, all before anything changes.
AIErr store(const char* function, AIArrayRef a, ASUInt32 index, DataValue const& v)
{
    DataTable* t;
    std::vector<DataValue>* vs = values(function, a, t);
    if (!vs)
        return kSPBadParameterError;
    if (index >= vs->size())
        return kRangeErr;
    if (t->storeFails())
        return kFailedErr;
    if (!t->holdable(v))
        return kSPBadParameterError;
    // The new value is held before the old one is dropped, so storing a value over itself never
    // lets its count reach zero in between.
    t->hold(v);
    DataValue old = (*vs)[index];
    (*vs)[index] = v;
    t->drop(old);
    return kNoErr;
}

AIErr arCreate(AIArrayRef* a)
{
    DataTable* t = table("CreateArray");
    if (!t || !a)
        return kSPBadParameterError;
    *a = static_cast<AIArrayRef>(t->create(DataTable::ArrayKind));
    return kNoErr;
}

ASInt32 arAddRef(AIArrayRef a)
{
    DataTable* t = table("Array AddRef");
    // A handle that is not an array answers 0 without touching any count.
    return t && t->array(a) ? t->addRef(a) : 0;
}

ASInt32 arRelease(AIArrayRef a)
{
    DataTable* t = table("Array Release");
    return t && t->array(a) ? t->release(a) : 0;
}

AIErr arClone(AIArrayRef a, AIArrayRef* copy)
{
    DataTable* t;
    // copy is cleared before any check so that a failed clone leaves it null.
    if (copy)
        *copy = nullptr;
    std::vector<DataValue>* vs = values("Clone", a, t);
    if (!vs || !copy)
        return kSPBadParameterError;
    // Entries are copied before the new array is created, then each is held once more because both
    // arrays now refer to it.
    std::vector<DataValue> snapshot = *vs;
    void* c = t->create(DataTable::ArrayKind);
    for (DataValue const& v : snapshot)
        t->hold(v);
    *t->array(c) = snapshot;
    *copy = static_cast<AIArrayRef>(c);
    return kNoErr;
}

ASInt32 arSize(AIArrayRef a)
{
    DataTable* t;
    std::vector<DataValue>* vs = values("Size", a, t);
    // An unknown handle and an empty array both answer 0.
    return vs ? (ASInt32)vs->size() : 0;
}

AIErr arDeleteEntry(AIArrayRef a, ASUInt32 index)
{
    DataTable* t;
    std::vector<DataValue>* vs = values("Array DeleteEntry", a, t);
    if (!vs)
        return kSPBadParameterError;
    if (index >= vs->size())
        return kRangeErr;
    if (t->failDeletes)
        return kFailedErr;
    DataValue old = (*vs)[index];
    // Later entries move down one place: deleting index 1 of [a, b, c] leaves [a, c], and b loses
    // the array's hold.
    vs->erase(vs->begin() + index);
    t->drop(old);
    return kNoErr;
}

AIErr arSwap(AIArrayRef a1, AIArrayRef a2, ASUInt32 i1, ASUInt32 i2)
{
    DataTable* t = table("SwapEntries");
    std::vector<DataValue>* v1 = t ? t->array(a1) : nullptr;
    std::vector<DataValue>* v2 = t ? t->array(a2) : nullptr;
    // Either handle not being an array answers kSPBadParameterError before any index is checked.
    if (!v1 || !v2)
        return kSPBadParameterError;
    if (i1 >= v1->size() || i2 >= v2->size())
        return kRangeErr;
    // Values only change places, so no counts change; a1 and a2 may be the same array.
    std::swap((*v1)[i1], (*v2)[i2]);
    return kNoErr;
}

using Entries = DataSlots<AIArrayRef, ASUInt32, at, store>;

AIErr arGetEntry(AIArrayRef a, ASUInt32 index, AIEntryRef* entry)
{
    return Entries::getEntry("Array GetEntry", a, index, entry);
}

AIErr arSetEntry(AIArrayRef a, ASUInt32 index, AIEntryRef entry)
{
    return Entries::setEntry("Array SetEntry", a, index, entry);
}

AIErr arAppendEntry(AIArrayRef a, AIEntryRef entry)
{
    DataTable* t;
    std::vector<DataValue>* vs = values("AppendEntry", a, t);
    DataValue* v = t ? t->entry(entry) : nullptr;
    if (!vs || !v)
        return kSPBadParameterError;
    DataValue copy = *v;
    AIErr e = kNoErr;
    if (t->storeFails())
        e = kFailedErr;
    else if (!t->holdable(copy))
        e = kSPBadParameterError;
    if (!e) {
        t->hold(copy);
        t->array(a)->push_back(copy);
    }
    // The entry is released whether or not the append succeeded; only a bad array or entry handle,
    // caught earlier, leaves it with the caller.
    t->release(entry);
    return e;
}

AIErr arGetBoolean(AIArrayRef a, ASUInt32 i, ASBoolean* out)
{
    return Entries::getBoolean("Array GetBooleanEntry", a, i, out);
}

AIErr arSetBoolean(AIArrayRef a, ASUInt32 i, ASBoolean b)
{
    // b != 0 turns any nonzero ASBoolean into true.
    return store("Array SetBooleanEntry", a, i, DataValue::ofBoolean(b != 0));
}

AIErr arGetInteger(AIArrayRef a, ASUInt32 i, ASInt32* out)
{
    return Entries::getInteger("Array GetIntegerEntry", a, i, out);
}

AIErr arSetInteger(AIArrayRef a, ASUInt32 i, ASInt32 n)
{
    return store("Array SetIntegerEntry", a, i, DataValue::ofInteger(n));
}

AIErr arGetReal(AIArrayRef a, ASUInt32 i, AIReal* out)
{
    return Entries::getReal("Array GetRealEntry", a, i, out);
}

AIErr arSetReal(AIArrayRef a, ASUInt32 i, AIReal r)
{
    return store("Array SetRealEntry", a, i, DataValue::ofReal(r));
}

AIErr arGetUnicode(AIArrayRef a, ASUInt32 i, AIUnicodeStringRef* out)
{
    return Entries::getUnicode("Array GetUnicodeStringEntry", a, i, out);
}

AIErr arSetUnicode(AIArrayRef a, ASUInt32 i, AIUnicodeStringRef s)
{
    return Entries::setUnicode("Array SetUnicodeStringEntry", a, i, s);
}

AIErr arGetString(AIArrayRef a, ASUInt32 i, const char** out)
{
    return Entries::getString("Array GetStringEntry", a, i, out);
}

AIErr arGetDict(AIArrayRef a, ASUInt32 i, AIDictionaryRef* out)
{
    return Entries::getObject("Array GetDictEntry", a, i, kDictionaryEntryType, out);
}

AIErr arSetDict(AIArrayRef a, ASUInt32 i, AIDictionaryRef d)
{
    return Entries::setObject("Array SetDictEntry", a, i, kDictionaryEntryType, d);
}

AIErr arGetArray(AIArrayRef a, ASUInt32 i, AIArrayRef* out)
{
    return Entries::getObject("Array GetArrayEntry", a, i, kArrayEntryType, out);
}

AIErr arSetArray(AIArrayRef a, ASUInt32 i, AIArrayRef v)
{
    return Entries::setObject("Array SetArrayEntry", a, i, kArrayEntryType, v);
}

}  // namespace

void installArraySuite()
{
    AIArraySuite& s = suiteTable<AIArraySuite>();
    s.CreateArray = arCreate;
    s.AddRef = arAddRef;
    s.Release = arRelease;
    s.Clone = arClone;
    s.Size = arSize;
    s.DeleteEntry = arDeleteEntry;
    s.SwapEntries = arSwap;
    s.GetEntry = arGetEntry;
    s.SetEntry = arSetEntry;
    s.AppendEntry = arAppendEntry;
    s.GetBooleanEntry = arGetBoolean;
    s.SetBooleanEntry = arSetBoolean;
    s.GetIntegerEntry = arGetInteger;
    s.SetIntegerEntry = arSetInteger;
    s.GetRealEntry = arGetReal;
    s.SetRealEntry = arSetReal;
    s.GetUnicodeStringEntry = arGetUnicode;
    s.SetUnicodeStringEntry = arSetUnicode;
    s.GetStringEntry = arGetString;
    s.GetDictEntry = arGetDict;
    s.SetDictEntry = arSetDict;
    s.GetArrayEntry = arGetArray;
    s.SetArrayEntry = arSetArray;
}

}  // namespace host
