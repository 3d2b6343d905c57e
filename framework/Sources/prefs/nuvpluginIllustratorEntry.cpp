/*
 * Wraps host entries (typed values that go into dictionaries and arrays) in registry-shared,
 * reference-counted objects, converting them to and from plain values, dictionaries, arrays, UIDs
 * and art. Each wrapper records two documents: the one current when it was wrapped, and the one
 * that owns what it carries. It counts as alive only while both are open. Typed readers lend one
 * reference before each host conversion, because the conversion consumes one. The From factories
 * build a new host entry and register it through made(), which retires any stale wrapper left
 * under the same handle value.
 */
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

// One wrapper per host entry handle, shared by all holders.
typedef RefCountMap<_AIEntry*, IllustratorEntry*> Registry;

AIEntrySuite* entrySuite() { return acquireSuite<AIEntrySuite>(); }

// Fetches the UID suites used by UID conversions and by the destructor; the results are dropped.
void acquireUIDSuites()
{
    acquireSuite<AIUIDPoolSuite>();
    acquireSuite<AIUIDSuite>();
    acquireSuite<AIUIDREFSuite>();
    acquireSuite<AIUIDUtilsSuite>();
}

// A new host entry carrying what contents owns: whatever is registered under its value is a dead
// one's.
IllustratorEntry* made(_AIEntry* entry, AIDocumentHandle contents)
{
    // A null host entry, as a failed From call returns, gives null.
    if (!entry)
        return nullptr;
    if (Registry::entry(entry))
        Registry::retire(entry);
    // Registers the new entry with one holder, for the caller.
    return IllustratorEntry::acquire(entry, contents);
}

// Scalar and UID entries carry nothing owned by another document, so their contents are the
// current document's.
IllustratorEntry* made(_AIEntry* entry) { return made(entry, IllustratorDictionary::__currentDocument()); }

// The joins call this only when adopting, and this file never adopts.
void giveNothingBack(_AIEntry*) {}

}  // namespace

IllustratorEntry::IllustratorEntry(_AIEntry* const& handle)
    : IllustratorEntry(handle, IllustratorDictionary::__currentDocument())
{
}

// _document is always the current one, and contents may name another document, for example the
// owner of a dictionary the entry carries.
IllustratorEntry::IllustratorEntry(_AIEntry* const& handle, AIDocumentHandle contents)
    : _handle(handle), _document(IllustratorDictionary::__currentDocument()), _contents(contents)
{
    entrySuite();
}

IllustratorEntry::~IllustratorEntry()
{
    entrySuite();
    acquireSuite<AIArraySuite>();
    acquireSuite<AIDictionarySuite>();
    acquireSuite<AIDocumentSuite>();
    acquireUIDSuites();
    // References go back only while a document is open and the entry is alive.
    AIEntrySuite* e = IllustratorDictionary::__documentOpen() ? __suite() : nullptr;
    if (_handle && e && e->Release) {
        // What the entry carries is given back through a conversion, which consumes a reference
        // of its own: one is lent for it, so that the entry's own goes back last.
        int32_t type = entryType();
        if (type == kArrayEntryType && e->ToArray && e->AddRef) {
            AIArraySuite* a = acquireSuite<AIArraySuite>();
            _AIArray* array = nullptr;
            e->AddRef(_handle);
            e->ToArray(_handle, &array);
            if (array && a && a->Release)
                a->Release(array);
        } else if (type == kUIDREFEntryType && e->ToUIDREF && e->AddRef) {
            AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
            _AIUIDREF* ref = nullptr;
            e->AddRef(_handle);
            e->ToUIDREF(_handle, &ref);
            if (ref && r && r->Release)
                r->Release(ref);
        } else if (type == kDictionaryEntryType && e->ToDict && e->AddRef) {
            AIDictionarySuite* d = acquireSuite<AIDictionarySuite>();
            _AIDictionary* dict = nullptr;
            e->AddRef(_handle);
            e->ToDict(_handle, &dict);
            if (dict && d && d->Release)
                d->Release(dict);
        }
        // The entry's own reference goes back after what it carries has been released.
        e->Release(_handle);
    }
    _handle = nullptr;
}

// Null once either document has closed, so callers cannot reach a freed entry.
_AIEntry* IllustratorEntry::entryRef() const { return __alive() ? _handle : nullptr; }

bool IllustratorEntry::__alive() const
{
    // An entry carrying a dictionary or an array holds a count of it: once that is gone with its
    // document, neither is reached (nor given back).
    return IllustratorDictionary::__documentLive(_document) &&
           (_contents == _document || IllustratorDictionary::__documentLive(_contents));
}

AIEntrySuite* IllustratorEntry::__suite() const { return __alive() ? entrySuite() : nullptr; }

// kNoEntryType for a dead entry, which every typed reader below treats as a mismatch.
int32_t IllustratorEntry::entryType() const
{
    AIEntrySuite* e = __suite();
    return e && e->GetType ? e->GetType(_handle) : kNoEntryType;
}

void IllustratorEntry::acquire() { __registration.retain(_handle, this); }

void IllustratorEntry::release()
{
    IllustratorEntry* gone = nullptr;
    if (__registration.release(_handle, gone) && gone)
        delete gone;
}

IllustratorEntry* IllustratorEntry::acquire(IllustratorEntry* entry)
{
    if (entry)
        entry->acquire();
    return entry;
}

IllustratorEntry* IllustratorEntry::acquire(_AIEntry* const& handle)
{
    return acquire(handle, IllustratorDictionary::__currentDocument());
}

// Not adopting: a new wrapper takes the caller's reference, and a registered live wrapper simply
// gains a holder.
IllustratorEntry* IllustratorEntry::acquire(_AIEntry* const& handle, AIDocumentHandle contents)
{
    return __joinHostObject<IllustratorEntry>(handle, false, giveNothingBack, contents);
}

// AddRef and then Release returns the host count as it stood; 0 when the entry is dead.
int32_t IllustratorEntry::__internalRefCount()
{
    AIEntrySuite* e = __suite();
    if (!e || !e->AddRef || !e->Release)
        return 0;
    e->AddRef(_handle);
    return e->Release(_handle);
}

// Adds the reference that the following To call consumes; it adds nothing, and returns false, when
// the type differs, so no conversion runs.
bool IllustratorEntry::__lend(int32_t type) const
{
    AIEntrySuite* e = __suite();
    if (!e || !e->AddRef || entryType() != type)
        return false;
    e->AddRef(_handle);
    return true;
}

// Answers false when the entry is not a boolean or is dead.
bool IllustratorEntry::asBool() const
{
    ASBoolean b = false;
    if (__lend(kBooleanEntryType) && entrySuite()->ToBoolean)
        entrySuite()->ToBoolean(_handle, &b);
    return b != 0;
}

// Answers 0 when the entry is not an integer or is dead.
long long IllustratorEntry::asInt() const
{
    ASInt32 i = 0;
    if (__lend(kIntegerEntryType) && entrySuite()->ToInteger)
        entrySuite()->ToInteger(_handle, &i);
    return (long long)i;
}

double IllustratorEntry::asDouble() const
{
    AIReal r = 0;
    if (__lend(kRealEntryType) && entrySuite()->ToReal)
        entrySuite()->ToReal(_handle, &r);
    return (double)r;
}

// Both plain and Unicode string entries convert; any other type gives "".
std::string IllustratorEntry::asString() const
{
    AIEntrySuite* e = __suite();
    int32_t type = entryType();
    if (type == kStringEntryType && __lend(type) && e->ToString) {
        const char* c = nullptr;
        e->ToString(_handle, &c);
        return nuv::utils::cStringToStdString(c);
    }
    if (type == kUnicodeStringEntryType && __lend(type) && e->ToUnicodeString) {
        HostString text;
        e->ToUnicodeString(_handle, text.out());
        return text.str();
    }
    return "";
}

IllustratorDictionary* IllustratorEntry::asDict() const
{
    _AIDictionary* d = nullptr;
    if (__lend(kDictionaryEntryType) && entrySuite()->ToDict)
        entrySuite()->ToDict(_handle, &d);
    // The conversion hands out a reference of its own: the adoption rule keeps one per wrapper.
    return IllustratorDictionary::__adopt(d, _contents);
}

// Like asDict: the array handed out is adopted, with the carried contents' document as owner.
IllustratorArray* IllustratorEntry::asArray() const
{
    _AIArray* a = nullptr;
    if (__lend(kArrayEntryType) && entrySuite()->ToArray)
        entrySuite()->ToArray(_handle, &a);
    return IllustratorArray::__adopt(a, _contents);
}

// A null ref (wrong type, dead entry, host failure) gives null before any UID is made.
UID* IllustratorEntry::asUID() const
{
    _AIUIDREF* ref = nullptr;
    acquireUIDSuites();
    if (__lend(kUIDREFEntryType) && entrySuite()->ToUIDREF)
        entrySuite()->ToUIDREF(_handle, &ref);
    if (!ref)
        return nullptr;
    UID* uid = UID::acquire(ref);
    // The UID holds the identifier; the reference the conversion handed out goes back.
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    if (r && r->Release)
        r->Release(ref);
    return uid;
}

// The intermediate UID is released after its art is fetched.
Art* IllustratorEntry::asArt() const
{
    UID* uid = asUID();
    if (!uid)
        return nullptr;
    Art* art = uid->art();
    uid->release();
    return art;
}

IllustratorEntry* IllustratorEntry::FromBool(bool value)
{
    AIEntrySuite* e = entrySuite();
    return e && e->FromBoolean ? made(e->FromBoolean(value)) : nullptr;
}

// Only the low 32 bits are kept, as in setIntEntry: 4294967301 becomes 5.
IllustratorEntry* IllustratorEntry::FromInt(long long value)
{
    AIEntrySuite* e = entrySuite();
    return e && e->FromInteger ? made(e->FromInteger((ASInt32)(uint32_t)(value & 0xFFFFFFFFLL))) : nullptr;
}

// Clamped through __hostReal, so NaN is stored as 0 and infinity as the float maximum.
IllustratorEntry* IllustratorEntry::FromDouble(double value)
{
    AIEntrySuite* e = entrySuite();
    return e && e->FromReal ? made(e->FromReal(IllustratorDictionary::__hostReal(value))) : nullptr;
}

// Always builds a Unicode string entry.
IllustratorEntry* IllustratorEntry::FromString(std::string const& value)
{
    AIEntrySuite* e = entrySuite();
    if (!e || !e->FromUnicodeString)
        return nullptr;
    HostString text(value);
    return made(e->FromUnicodeString(text.ref()));
}

// The entry's contents are owned by the dictionary's document, so the entry dies when that
// document closes.
IllustratorEntry* IllustratorEntry::FromDict(IllustratorDictionary* dict)
{
    AIEntrySuite* e = entrySuite();
    _AIDictionary* d = dict ? dict->dictionaryRef() : nullptr;
    return d && e && e->FromDict ? made(e->FromDict(d), dict->__owner()) : nullptr;
}

// As with FromDict, the array's owner becomes the entry's contents document.
IllustratorEntry* IllustratorEntry::FromArray(IllustratorArray* array)
{
    AIEntrySuite* e = entrySuite();
    _AIArray* a = array ? array->arrayRef() : nullptr;
    return a && e && e->FromArray ? made(e->FromArray(a), array->__owner()) : nullptr;
}

IllustratorEntry* IllustratorEntry::FromUID(UID* uid)
{
    AIEntrySuite* e = entrySuite();
    acquireUIDSuites();
    if (!uid || !e || !e->FromUIDREF)
        return nullptr;
    _AIUIDREF* ref = uid->uidREFRef();
    if (!ref)
        return nullptr;
    // Once the entry is made, the reference uidREFRef handed out goes back.
    _AIEntry* entry = e->FromUIDREF(ref);
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    if (r && r->Release)
        r->Release(ref);
    return made(entry);
}

IllustratorEntry* IllustratorEntry::FromArt(Art* art)
{
    if (!art)
        return nullptr;
    // The UID from art->uid() is released after the entry is built, whether or not that succeeded.
    UID* uid = art->uid();
    if (!uid)
        return nullptr;
    IllustratorEntry* entry = FromUID(uid);
    uid->release();
    return entry;
}

}  // namespace plugin
}  // namespace nuv
