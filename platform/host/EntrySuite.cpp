/*
 * Implements the entry suite, which wraps single values in reference-counted entries kept in the
 * host's data table. Each From function builds a DataValue and asks the table for a new entry
 * holding it; each To function goes through take, which copies the value out, holds it when the
 * type matches and consumes the caller's reference on the entry either way. Pattern, symbol and
 * brush entries store only the handle, and the resource kind is checked against the current
 * document at read time. Dictionary, array and UIDREF reads pass their hold on to the caller, and
 * liveEntries reports how many entries remain.
 */
#include "platform/host/EntrySuite.h"

#include "platform/host/DataSuites.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIEntrySuite.h"

namespace host {

namespace {

using namespace data;

ASInt32 enAddRef(AIEntryRef entry)
{
    DataTable* t = table("AddRef");
    // An unknown entry answers 0 and leaves every count untouched.
    return t && t->entry(entry) ? t->addRef(entry) : 0;
}

ASInt32 enRelease(AIEntryRef entry)
{
    DataTable* t = table("Release");
    // As with AddRef, releasing an unknown entry does nothing and answers 0.
    return t && t->entry(entry) ? t->release(entry) : 0;
}

AIEntryRef make(const char* function, DataValue const& v)
{
    DataTable* t = table(function);
    // Without a table no entry is made and the caller gets null.
    return t ? t->newEntry(v) : nullptr;
}

// A pattern-space entry names the object behind a handle; what kind the object is, the document
// says when the entry is read, whichever From function made it.
AIEntryRef makePattern(const char* function, AIPatternHandle handle)
{
    HostDocument* d = HostDocument::current();
    // A handle the current document does not know, or no document at all, makes no entry.
    if (!d || !d->resource(handle)) {
        // The table is still looked up under this function's name on the failure path, as
        // enFromUnicodeString does too.
        table(function);
        return nullptr;
    }
    DataValue v;
    v.type = kPatternResourceEntryType;
    v.object = handle;
    return make(function, v);
}

AIEntryRef enFromPattern(AIPatternHandle pattern) { return makePattern("FromPattern", pattern); }
AIEntryRef enFromSymbolPattern(AIPatternHandle symbol) { return makePattern("FromSymbolPattern", symbol); }
AIEntryRef enFromBrushPattern(AIPatternHandle brush) { return makePattern("FromBrushPattern", brush); }

// Reads an entry for a To function: a copy of its value, the entry's reference consumed whatever
// the answer. An error for an unknown entry or one of another type.
AIErr take(const char* function, AIEntryRef entry, DataValue& out, AIEntryType type, AIEntryType type2 = kNoEntryType)
{
    DataTable* t = table(function);
    DataValue* v = t ? t->entry(entry) : nullptr;
    // An unknown entry is not released, since there is nothing to release.
    if (!v)
        return kSPBadParameterError;
    out = *v;
    // What the caller gets out of the entry outlives the entry's own hold.
    bool match = out.type == type || (type2 != kNoEntryType && out.type == type2);
    // Only a value of a wanted type is held; on a mismatch the copy is left without a hold.
    if (match)
        t->hold(out);
    // Released after copying, so the value survives even when this was the last reference; a type
    // mismatch still consumes the entry.
    t->release(entry);
    return match ? kNoErr : kWrongTypeErr;
}

AIErr readPattern(const char* function, AIEntryRef entry, HostDocument::ResourceKind kind, AIPatternHandle* out)
{
    if (out)
        *out = nullptr;
    DataValue v;
    // The entry is consumed here, so any failure below also leaves the caller without its
    // reference.
    if (AIErr e = take(function, entry, v, kPatternResourceEntryType))
        return e;
    HostDocument* d = HostDocument::current();
    if (!out || !d)
        return kSPBadParameterError;
    // The kind is tested as one bit of a mask: ToPattern asks for 1u << PatternResource, so a
    // symbol handle read through it answers kWrongTypeErr.
    if (!d->resource(v.object, 1u << kind))
        return kWrongTypeErr;
    *out = static_cast<AIPatternHandle>(v.object);
    return kNoErr;
}

AIErr enToPattern(AIEntryRef entry, AIPatternHandle* pattern)
{
    return readPattern("ToPattern", entry, HostDocument::PatternResource, pattern);
}

AIErr enToSymbolPattern(AIEntryRef entry, AIPatternHandle* symbol)
{
    return readPattern("ToSymbolPattern", entry, HostDocument::SymbolResource, symbol);
}

AIErr enToBrushPattern(AIEntryRef entry, AIPatternHandle* brush)
{
    return readPattern("ToBrushPattern", entry, HostDocument::BrushPatternResource, brush);
}

AIEntryType enGetType(AIEntryRef entry)
{
    DataTable* t = table("GetType");
    DataValue* v = t ? t->entry(entry) : nullptr;
    // An unknown entry reads as kNoEntryType rather than an error.
    return v ? v->type : kNoEntryType;
}

AIEntryRef enFromBoolean(ASBoolean b) { return make("FromBoolean", DataValue::ofBoolean(b != 0)); }
AIEntryRef enFromInteger(ASInt32 i) { return make("FromInteger", DataValue::ofInteger(i)); }
AIEntryRef enFromReal(AIReal r) { return make("FromReal", DataValue::ofReal(r)); }

AIEntryRef enFromUnicodeString(AIUnicodeStringRef s)
{
    std::string text;
    // Text that cannot be read makes no entry.
    if (!readString(s, text)) {
        table("FromUnicodeString");
        return nullptr;
    }
    return make("FromUnicodeString", DataValue::ofString(text, true));
}

// A plain value read out of the entry.
template <typename T, typename Out>
AIErr toField(const char* function, AIEntryRef entry, AIEntryType type, T DataValue::*field, Out* out)
{
    DataValue v;
    AIErr e = take(function, entry, v, type);
    if (!e && out)
        *out = v.*field;
    // The entry is consumed even when out is null; that case then answers kSPBadParameterError.
    return e ? e : out ? kNoErr : kSPBadParameterError;
}

AIErr enToBoolean(AIEntryRef entry, ASBoolean* out)
{
    return toField("ToBoolean", entry, kBooleanEntryType, &DataValue::boolean, out);
}

AIErr enToInteger(AIEntryRef entry, ASInt32* out)
{
    return toField("ToInteger", entry, kIntegerEntryType, &DataValue::integer, out);
}

AIErr enToReal(AIEntryRef entry, AIReal* out)
{
    return toField("ToReal", entry, kRealEntryType, &DataValue::real, out);
}

AIErr enToUnicodeString(AIEntryRef entry, AIUnicodeStringRef* out)
{
    DataValue v;
    if (AIErr e = take("ToUnicodeString", entry, v, kUnicodeStringEntryType))
        return e;
    // A null out pointer is refused only after take has consumed the entry.
    return out ? giveString(v, out) : kSPBadParameterError;
}

AIErr enToString(AIEntryRef entry, const char** out)
{
    DataValue v;
    // Both plain and Unicode string entries can be read as a C string.
    if (AIErr e = take("ToString", entry, v, kStringEntryType, kUnicodeStringEntryType))
        return e;
    return out ? giveCString(v, out) : kSPBadParameterError;
}

AIEntryRef fromObject(const char* function, AIEntryType type, void* object, AIDocumentHandle document = nullptr)
{
    DataValue v;
    v.type = type;
    v.object = object;
    // Only enFromUIDREF passes a document; the dictionary and array forms leave it null.
    v.document = document;
    return make(function, v);
}

// Objects hand the caller the hold take() took.
template <typename H>
AIErr toObject(const char* function, AIEntryRef entry, AIEntryType type, H* out)
{
    if (out)
        *out = nullptr;
    DataValue v;
    if (AIErr e = take(function, entry, v, type))
        return e;
    if (!out) {
        // Without an out pointer the hold take() took is dropped again, so the object is not left
        // with an extra hold.
        Host::current()->data().drop(v);
        return kSPBadParameterError;
    }
    *out = static_cast<H>(v.object);
    return kNoErr;
}

AIEntryRef enFromDict(AIDictionaryRef d) { return fromObject("FromDict", kDictionaryEntryType, d); }
AIEntryRef enFromArray(AIArrayRef a) { return fromObject("FromArray", kArrayEntryType, a); }

AIEntryRef enFromUIDREF(AIUIDREFRef ref)
{
    Host* h = Host::current();
    // The UIDREF is tied to whichever document is current when the entry is made, or to none
    // without a host.
    return fromObject("FromUIDREF", kUIDREFEntryType, ref, h ? h->currentDocument() : nullptr);
}

AIErr enToDict(AIEntryRef entry, AIDictionaryRef* out) { return toObject("ToDict", entry, kDictionaryEntryType, out); }
AIErr enToArray(AIEntryRef entry, AIArrayRef* out) { return toObject("ToArray", entry, kArrayEntryType, out); }
AIErr enToUIDREF(AIEntryRef entry, AIUIDREFRef* out) { return toObject("ToUIDREF", entry, kUIDREFEntryType, out); }

// A style or matrix copied into a new entry; none without one.
template <typename T>
AIEntryRef fromField(const char* function, AIEntryType type, T DataValue::*field, const T* in)
{
    // A null source makes no entry and skips the table lookup entirely, unlike the pattern and
    // string forms.
    if (!in)
        return nullptr;
    DataValue v;
    v.type = type;
    v.*field = *in;
    return make(function, v);
}

AIEntryRef enFromFillStyle(const AIFillStyle* f)
{
    return fromField("FromFillStyle", kFillStyleEntryType, &DataValue::fill, f);
}

AIEntryRef enFromStrokeStyle(const AIStrokeStyle* s)
{
    return fromField("FromStrokeStyle", kStrokeStyleEntryType, &DataValue::stroke, s);
}

AIEntryRef enFromRealMatrix(const AIRealMatrix* m)
{
    return fromField("FromRealMatrix", kRealMatrixEntryType, &DataValue::matrix, m);
}

AIErr enToFillStyle(AIEntryRef entry, AIFillStyle* out)
{
    return toField("ToFillStyle", entry, kFillStyleEntryType, &DataValue::fill, out);
}

AIErr enToStrokeStyle(AIEntryRef entry, AIStrokeStyle* out)
{
    return toField("ToStrokeStyle", entry, kStrokeStyleEntryType, &DataValue::stroke, out);
}

AIErr enToRealMatrix(AIEntryRef entry, AIRealMatrix* out)
{
    return toField("ToRealMatrix", entry, kRealMatrixEntryType, &DataValue::matrix, out);
}

}  // namespace

long liveEntries()
{
    Host* h = Host::current();
    // Counts only the entry kind among what the data table tracks; zero without a current host.
    return h ? (long)h->data().live(DataTable::EntryKind) : 0;
}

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
    s.GetType = enGetType;
    s.FromBoolean = enFromBoolean;
    s.ToBoolean = enToBoolean;
    s.FromInteger = enFromInteger;
    s.ToInteger = enToInteger;
    s.FromReal = enFromReal;
    s.ToReal = enToReal;
    s.FromUnicodeString = enFromUnicodeString;
    s.ToUnicodeString = enToUnicodeString;
    s.ToString = enToString;
    s.FromDict = enFromDict;
    s.ToDict = enToDict;
    s.FromArray = enFromArray;
    s.ToArray = enToArray;
    s.FromUIDREF = enFromUIDREF;
    s.ToUIDREF = enToUIDREF;
    s.FromFillStyle = enFromFillStyle;
    s.ToFillStyle = enToFillStyle;
    s.FromStrokeStyle = enFromStrokeStyle;
    s.ToStrokeStyle = enToStrokeStyle;
    s.FromRealMatrix = enFromRealMatrix;
    s.ToRealMatrix = enToRealMatrix;
}

}  // namespace host
