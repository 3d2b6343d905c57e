/*
 * Wraps one host array through the array suite and a registry that counts the wrappers per handle,
 * deleting one through release(). Each host call goes through __suite(), which is null once the
 * owning document no longer lives, and the accessors then give false, 0, "" or null. Getters for
 * entries and arrays hand back wrappers the caller releases, and the entry setters add one host
 * reference before storing.
 */
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

typedef RefCountMap<_AIArray*, IllustratorArray*> Registry;

void acquireSuites()
{
    acquireSuite<AIArraySuite>();
    acquireSuite<AIDocumentSuite>();
    acquireSuite<AIEntrySuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

AIArraySuite* arraySuite() { return acquireSuite<AIArraySuite>(); }

// Keeps the low 32 bits: 4294967301, which is 2^32 + 5, becomes 5.
ASInt32 low32(long long value) { return (ASInt32)(uint32_t)(value & 0xFFFFFFFFLL); }

}  // namespace

IllustratorArray::IllustratorArray() : _handle(nullptr), _document(IllustratorDictionary::__currentDocument())
{
    acquireSuites();
    AIArraySuite* s = arraySuite();
    if (s && s->CreateArray)
        s->CreateArray(&_handle);
    // A new host object: whatever is registered under its value is a dead one's.
    if (Registry::entry(_handle))
        Registry::retire(_handle);
    // Registers this wrapper under the handle; the registration is kept for release().
    acquire();
}

IllustratorArray::IllustratorArray(_AIArray* const& handle)
    : IllustratorArray(handle, IllustratorDictionary::__currentDocument())
{
}

IllustratorArray::IllustratorArray(_AIArray* const& handle, AIDocumentHandle owner) : _handle(handle), _document(owner)
{
    // Takes no host reference and registers nothing; the count begins with a later acquire().
    acquireSuites();
}

IllustratorArray::~IllustratorArray()
{
    // The host reference is given back only while a document is open and the owner still lives;
    // otherwise the handle is dropped without a host call.
    AIArraySuite* s = IllustratorDictionary::__documentOpen() ? __suite() : nullptr;
    if (_handle && s && s->Release)
        s->Release(_handle);
    _handle = nullptr;
}

AIArraySuite* IllustratorArray::__suite() const { return __alive() ? arraySuite() : nullptr; }

_AIArray* IllustratorArray::arrayRef() const { return __alive() ? _handle : nullptr; }

bool IllustratorArray::__alive() const { return IllustratorDictionary::__documentLive(_document); }

void IllustratorArray::acquire() { __registration.retain(_handle, this); }

void IllustratorArray::release()
{
    IllustratorArray* gone = nullptr;
    // When the registration answers true with a wrapper, that wrapper is deleted, and its
    // destructor gives back the host reference.
    if (__registration.release(_handle, gone) && gone)
        delete gone;
}

IllustratorArray* IllustratorArray::acquire(IllustratorArray* array)
{
    if (array)
        array->acquire();
    return array;
}

namespace {

void giveBack(_AIArray* handle)
{
    // Hands one reference on the handle back to the host; __joinHostObject is given it for that
    // use.
    AIArraySuite* s = arraySuite();
    if (s && s->Release)
        s->Release(handle);
}

}  // namespace

IllustratorArray* IllustratorArray::acquire(_AIArray* const& handle)
{
    // False, unlike __adopt: the handle comes without a reference made for the caller, and the
    // owner is the current document.
    return __joinHostObject<IllustratorArray>(handle, false, giveBack, IllustratorDictionary::__currentDocument());
}

IllustratorArray* IllustratorArray::__adopt(_AIArray* handle, AIDocumentHandle owner)
{
    return __joinHostObject<IllustratorArray>(handle, true, giveBack, owner);
}

IllustratorArray* IllustratorArray::__acquire(IllustratorDictionary* dict, std::string const& key)
{
    _AIDictionary* h = dict ? dict->dictionaryRef() : nullptr;
    if (!h)
        return nullptr;
    acquireSuite<AIArraySuite>();
    AIDictionarySuite* d = acquireSuite<AIDictionarySuite>();
    _AIArray* a = nullptr;
    // A missing suite, a missing call, a failure or a null array all give null; otherwise the
    // array comes with a reference that __adopt takes over, under the dictionary's owner.
    if (!d || !d->GetArrayEntry || d->GetArrayEntry(h, dict->__key(key), &a) != kNoErr || !a)
        return nullptr;
    return __adopt(a, dict->__owner());
}

int32_t IllustratorArray::__internalRefCount()
{
    AIArraySuite* s = __suite();
    if (!s || !s->AddRef || !s->Release)
        return 0;
    // AddRef then Release leaves the count as it was, and Release's return reports it.
    s->AddRef(_handle);
    return s->Release(_handle);
}

uint32_t IllustratorArray::count() const
{
    AIArraySuite* s = __suite();
    // 0 both for an empty array and when the suite or its call is missing.
    return s && s->Size ? (uint32_t)s->Size(_handle) : 0;
}

bool IllustratorArray::deleteEntry(uint32_t index)
{
    AIArraySuite* s = __suite();
    return s && s->DeleteEntry && s->DeleteEntry(_handle, index) == kNoErr;
}

bool IllustratorArray::clear()
{
    // An array that is gone has nothing to clear: another one may have its value.
    if (!arrayRef())
        return false;
    // From the end: a deletion at 0 would shift every entry after it.
    for (uint32_t n = count(); n != 0; n = count())
        if (!deleteEntry(n - 1))
            return false;
    return true;
}

bool IllustratorArray::swapEntries(uint32_t a, uint32_t b)
{
    AIArraySuite* s = __suite();
    // Equal or out-of-range indices are refused before any host call; this array is both source
    // and target, so entries only move inside it.
    if (a == b || a >= count() || b >= count() || !s || !s->SwapEntries)
        return false;
    return s->SwapEntries(_handle, _handle, a, b) == kNoErr;
}

IllustratorEntry* IllustratorArray::getEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    AIEntryRef entry = nullptr;
    if (s && s->GetEntry)
        s->GetEntry(_handle, index, &entry);
    // Null when the read fails; the wrapper takes this array's document as owner.
    return entry ? IllustratorEntry::acquire(entry, _document) : nullptr;
}

IllustratorEntry* IllustratorArray::operator[](uint32_t index) const { return getEntry(index); }

bool IllustratorArray::setEntry(uint32_t index, IllustratorEntry* entry)
{
    AIArraySuite* s = __suite();
    AIEntrySuite* e = acquireSuite<AIEntrySuite>();
    if (!entry || !entry->entryRef() || !s || !s->SetEntry || !e || !e->AddRef)
        return false;
    // One more host reference goes with the stored entry, so the wrapper keeps its own and the
    // caller still releases it, as setUIDEntry does.
    e->AddRef(entry->entryRef());
    return s->SetEntry(_handle, index, entry->entryRef()) == kNoErr;
}

bool IllustratorArray::appendEntry(IllustratorEntry* entry)
{
    AIArraySuite* s = __suite();
    AIEntrySuite* e = acquireSuite<AIEntrySuite>();
    if (!entry || !entry->entryRef() || !s || !s->AppendEntry || !e || !e->AddRef)
        return false;
    e->AddRef(entry->entryRef());
    return s->AppendEntry(_handle, entry->entryRef()) == kNoErr;
}

bool IllustratorArray::getBoolEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    ASBoolean b = false;
    if (s && s->GetBooleanEntry)
        s->GetBooleanEntry(_handle, index, &b);
    // false both for a stored false and a failed read; getIntEntry and getDoubleEntry likewise
    // give 0.
    return b != 0;
}

bool IllustratorArray::setBoolEntry(uint32_t index, bool value)
{
    AIArraySuite* s = __suite();
    return s && s->SetBooleanEntry && s->SetBooleanEntry(_handle, index, value) == kNoErr;
}

long long IllustratorArray::getIntEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    ASInt32 i = 0;
    if (s && s->GetIntegerEntry)
        s->GetIntegerEntry(_handle, index, &i);
    return (long long)i;
}

bool IllustratorArray::setIntEntry(uint32_t index, long long value)
{
    AIArraySuite* s = __suite();
    // Only the low 32 bits are stored, so 4294967301 reads back as 5.
    return s && s->SetIntegerEntry && s->SetIntegerEntry(_handle, index, low32(value)) == kNoErr;
}

double IllustratorArray::getDoubleEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    AIReal r = 0;
    if (s && s->GetRealEntry)
        s->GetRealEntry(_handle, index, &r);
    return (double)r;
}

bool IllustratorArray::setDoubleEntry(uint32_t index, double value)
{
    AIArraySuite* s = __suite();
    return s && s->SetRealEntry &&
           s->SetRealEntry(_handle, index, IllustratorDictionary::__hostReal(value)) == kNoErr;
}

std::string IllustratorArray::getStringEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    if (!s || !s->GetUnicodeStringEntry)
        return "";
    // The Unicode entry is read first; only when that read fails is the entry read as a C string.
    HostString text;
    if (s->GetUnicodeStringEntry(_handle, index, text.out()) == kNoErr)
        return text.str();
    const char* c = nullptr;
    if (s->GetStringEntry)
        s->GetStringEntry(_handle, index, &c);
    return nuv::utils::cStringToStdString(c);
}

bool IllustratorArray::setStringEntry(uint32_t index, std::string const& value)
{
    AIArraySuite* s = __suite();
    HostString text(value);
    return s && s->SetUnicodeStringEntry && s->SetUnicodeStringEntry(_handle, index, text.ref()) == kNoErr;
}

IllustratorDictionary* IllustratorArray::getDictEntry(uint32_t index) const
{
    return IllustratorDictionary::__acquire(const_cast<IllustratorArray*>(this), index);
}

bool IllustratorArray::setDictEntry(uint32_t index, IllustratorDictionary* dict)
{
    AIArraySuite* s = __suite();
    return dict && dict->dictionaryRef() && s && s->SetDictEntry &&
           s->SetDictEntry(_handle, index, dict->dictionaryRef()) == kNoErr;
}

IllustratorArray* IllustratorArray::getArrayEntry(uint32_t index) const
{
    AIArraySuite* s = __suite();
    _AIArray* a = nullptr;
    if (!s || !s->GetArrayEntry || s->GetArrayEntry(_handle, index, &a) != kNoErr || !a)
        return nullptr;
    // Adopted under this array's document, so the nested wrapper counts as alive exactly while
    // that document is.
    return __adopt(a, _document);
}

bool IllustratorArray::setArrayEntry(uint32_t index, IllustratorArray* array)
{
    AIArraySuite* s = __suite();
    return array && array->arrayRef() && s && s->SetArrayEntry &&
           s->SetArrayEntry(_handle, index, array->arrayRef()) == kNoErr;
}

UID* IllustratorArray::getUIDEntry(uint32_t index) const
{
    IllustratorEntry* entry = getEntry(index);
    if (!entry)
        return nullptr;
    // Null for an entry of any other type; the entry wrapper is released either way, so only the
    // UID is the caller's.
    UID* uid = entry->entryType() == kUIDREFEntryType ? entry->asUID() : nullptr;
    entry->release();
    return uid;
}

bool IllustratorArray::setUIDEntry(uint32_t index, UID* uid)
{
    if (!uid)
        return false;
    IllustratorEntry* entry = IllustratorEntry::FromUID(uid);
    if (!entry)
        return false;
    // setEntry adds its own reference, so the wrapper from FromUID can be released right after.
    bool ok = setEntry(index, entry);
    entry->release();
    return ok;
}

Art* IllustratorArray::getArtEntry(uint32_t index) const
{
    UID* uid = getUIDEntry(index);
    if (!uid)
        return nullptr;
    Art* art = uid->art();
    uid->release();
    return art;
}

bool IllustratorArray::setArtEntry(uint32_t index, Art* art)
{
    if (!art)
        return false;
    IllustratorEntry* entry = IllustratorEntry::FromArt(art);
    if (!entry)
        return false;
    bool ok = setEntry(index, entry);
    entry->release();
    return ok;
}

IllustratorArray* IllustratorArray::duplicate() const
{
    AIArraySuite* s = __suite();
    _AIArray* copy = nullptr;
    if (!s || !s->Clone || s->Clone(_handle, &copy) != kNoErr || !copy)
        return nullptr;
    // A new host object: the current document's.
    return __adopt(copy, IllustratorDictionary::__currentDocument());
}

void IllustratorArray::quickSort(uint32_t lo, uint32_t hi)
{
    // count() - 1 of an empty array would be the largest unsigned number: a walk of billions of
    // host calls. Nothing to sort there, and hi never reaches past the last entry.
    uint32_t n = count();
    if (n == 0)
        return;
    // hi = 10 on 4 entries becomes 3; a lo above hi leaves __sort's loop idle.
    if (hi >= n)
        hi = n - 1;
    __sort(lo, hi);
}

void IllustratorArray::__sort(uint32_t lo, uint32_t hi)
{
    // [3,1,2] over 0..2: pivot 1 is moved to 0 and ends with j = 0, so lo becomes 1; then 3 is the
    // pivot of 1..2, j ends at 2 and the final swap gives [1,2,3].
    while (lo < hi) {
        uint32_t mid = (uint32_t)(lo + hi) / 2;
        // The middle entry is moved to lo and becomes the pivot, so an already sorted range still
        // splits near the middle.
        swapEntries(lo, mid);
        long long pivot = getIntEntry(lo);
        // Both scans stop at entries equal to the pivot, so equal keys are shared between the two
        // parts instead of all falling to one side.
        uint32_t i = lo + 1;
        uint32_t j = hi;
        for (;;) {
            while (i <= hi && getIntEntry(i) < pivot)
                ++i;
            while (j > lo && getIntEntry(j) > pivot)
                --j;
            // Once the scans meet or cross, j marks where the pivot belongs.
            if (i >= j)
                break;
            swapEntries(i, j);
            ++i;
            --j;
        }
        // Puts the pivot at j; when j == lo, swapEntries refuses the equal indices, and nothing
        // needs to move.
        swapEntries(lo, j);
        // The smaller part by recursion, the larger by the loop: the depth stays logarithmic.
        if (j - lo < hi - j) {
            if (j > lo)
                __sort(lo, j - 1);
            lo = j + 1;
        } else {
            if (j < hi)
                __sort(j + 1, hi);
            hi = j - 1;  // j > lo here

        }
    }
}

}  // namespace plugin
}  // namespace nuv
