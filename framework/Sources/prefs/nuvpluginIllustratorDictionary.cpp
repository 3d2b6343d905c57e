/*
 * Wraps a host dictionary handle in a reference-counted object that the registry shares per
 * handle, and reads and writes typed entries through the host's dictionary suite. Every host call
 * for an object goes through __suite(), which is null once the document owning the object is no
 * longer open, so a wrapper that outlives its document stops calling the host. Getters that hand
 * out wrappers join the registry through __joinHostObject or __adopt and pass along the owning
 * document. Each setter ends in __replace, so a store the host refuses leaves the old entry. The
 * Iterator holds a registry reference to its dictionary and walks keys forwards, skipping those
 * that begin with "-".
 */
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

// Maps each host handle to the one wrapper counted for it; the constructor and the joins retire a
// stale wrapper found under a handle value.
typedef RefCountMap<_AIDictionary*, IllustratorDictionary*> Registry;

// The largest finite 32-bit float, used by __hostReal both as the value for infinity and as the
// clamp bound.
const double kFloatMax = 3.4028234663852886e38;

// Fetches every suite the dictionary code calls; the results are dropped here.
void acquireSuites()
{
    acquireSuite<AIArraySuite>();
    acquireSuite<AIDictionarySuite>();
    acquireSuite<AIDocumentSuite>();
    acquireSuite<AIEntrySuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

AIDictionarySuite* dictSuite() { return acquireSuite<AIDictionarySuite>(); }

// Gives back one entry reference; a null entry or a missing suite makes it do nothing.
void releaseEntryRef(AIEntryRef entry)
{
    AIEntrySuite* e = acquireSuite<AIEntrySuite>();
    if (entry && e && e->Release)
        e->Release(entry);
}

}  // namespace

bool IllustratorDictionary::__keyAllowed(std::string const& key) { return !key.empty() && key[0] != '-'; }

bool IllustratorDictionary::__documentOpen() { return __currentDocument() != nullptr; }

AIDocumentHandle IllustratorDictionary::__currentDocument()
{
    AIDocumentSuite* d = acquireSuite<AIDocumentSuite>();
    AIDocumentHandle doc = nullptr;
    if (!d || !d->GetDocument || d->GetDocument(&doc) != kNoErr)
        return nullptr;
    return doc;
}

// Null counts as live, and so does a document that cannot be checked. For example, with open
// documents A, B, C and document B, the listing stops at B and back() is B, so the answer is true;
// a closed document D lists all three, and back() is C, so the answer is false.
bool IllustratorDictionary::__documentLive(AIDocumentHandle document)
{
    if (!document)
        return true;
    // The usual case, and one host call: the current document is open.
    if (__currentDocument() == document)
        return true;
    std::vector<AIDocumentHandle> open;
    // A listing that fails gives no proof of closing, so the object is kept as live.
    if (!__openDocuments(open, document))
        return true;
    return !open.empty() && open.back() == document;
}

// Stopping at stopAt keeps the walk short and makes open.back() equal stopAt exactly when stopAt
// is open.
bool IllustratorDictionary::__openDocuments(std::vector<AIDocumentHandle>& open, AIDocumentHandle stopAt)
{
    open.clear();
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    ASInt32 count = 0;
    if (!list || !list->Count || !list->GetNthDocument || list->Count(&count) != kNoErr)
        return false;
    for (ASInt32 i = 0; i < count; ++i) {
        AIDocumentHandle d = nullptr;
        // A list with a hole is no answer: the missing one may be open.
        if (list->GetNthDocument(&d, i) != kNoErr || !d) {
            open.clear();
            return false;
        }
        open.push_back(d);
        if (d == stopAt)
            break;
    }
    return true;
}

// The order matters: NaN becomes 0 before the infinity and range checks, so the float cast only
// ever sees a value inside the float range. For example, 1e40 comes back as kFloatMax.
float IllustratorDictionary::__hostReal(double value)
{
    double v = nuv::utils::checkNaN(value, 0);
    v = nuv::utils::checkInf(v, kFloatMax);
    v = nuv::utils::checkRange(v, -kFloatMax, kFloatMax);
    return (float)v;
}

// Construction and registry -------------------------------------------------------------------

IllustratorDictionary::IllustratorDictionary() : _handle(nullptr), _document(__currentDocument())
{
    acquireSuites();
    AIDictionarySuite* s = dictSuite();
    if (s && s->CreateDictionary)
        s->CreateDictionary(&_handle);
    // A new host object: whatever is registered under its value is a dead one's.
    if (Registry::entry(_handle))
        Registry::retire(_handle);
    // The new host dictionary is counted once, for its creator.
    acquire();
}

// Takes the current document as the owner.
IllustratorDictionary::IllustratorDictionary(_AIDictionary* const& handle)
    : IllustratorDictionary(handle, __currentDocument())
{
}

// Registers nothing and adds no host reference: the caller's reference becomes the wrapper's.
IllustratorDictionary::IllustratorDictionary(_AIDictionary* const& handle, AIDocumentHandle owner)
    : _handle(handle), _document(owner)
{
    acquireSuites();
}

// Runs only from release() when the last holder lets go. A dead object gives nothing back, because
// __suite() is null for it.
IllustratorDictionary::~IllustratorDictionary()
{
    // The host freed what a closed document owned: its value may name another object by now.
    AIDictionarySuite* s = __documentOpen() ? __suite() : nullptr;
    if (_handle && s && s->Release)
        s->Release(_handle);
    _handle = nullptr;
}

// Null when the object is dead, which is how every entry method below turns into a no-op.
AIDictionarySuite* IllustratorDictionary::__suite() const { return __alive() ? dictSuite() : nullptr; }

_AIDictionary* IllustratorDictionary::dictionaryRef() const { return __alive() ? _handle : nullptr; }

// Counts one more holder in the registry entry for _handle, which points at this wrapper.
void IllustratorDictionary::acquire() { __registration.retain(_handle, this); }

// When the registration reports that the last holder is gone, the wrapper it hands back is
// deleted, and its destructor gives the host reference back.
void IllustratorDictionary::release()
{
    IllustratorDictionary* gone = nullptr;
    if (__registration.release(_handle, gone) && gone)
        delete gone;
}

// Null-safe: it passes null through and returns its argument so that calls can be chained.
IllustratorDictionary* IllustratorDictionary::acquire(IllustratorDictionary* dict)
{
    if (dict)
        dict->acquire();
    return dict;
}

namespace {

// Used by the adopting joins: it drops the caller's spare host reference when a live wrapper
// already holds one.
void giveBack(_AIDictionary* handle)
{
    AIDictionarySuite* s = dictSuite();
    if (s && s->Release)
        s->Release(handle);
}

}  // namespace

// Not adopting: a registered wrapper keeps the caller's reference untouched, and a new wrapper
// takes it as its own.
IllustratorDictionary* IllustratorDictionary::acquire(_AIDictionary* const& handle)
{
    return __joinHostObject<IllustratorDictionary>(handle, false, giveBack, __currentDocument());
}

IllustratorDictionary* IllustratorDictionary::__adopt(_AIDictionary* handle, AIDocumentHandle owner)
{
    return __joinHostObject<IllustratorDictionary>(handle, true, giveBack, owner);
}

// The handle from GetDictionary goes through __adopt, so it is treated as carrying a reference for
// this code.
IllustratorDictionary* IllustratorDictionary::acquire(ArtObject* const& art)
{
    if (!art)
        return nullptr;
    AIArtSuite* a = acquireSuite<AIArtSuite>();
    acquireSuites();
    _AIDictionary* d = nullptr;
    if (!a || !a->GetDictionary || a->GetDictionary(art, &d) != kNoErr || !d)
        return nullptr;
    // The art suite works on the current document's art.
    return __adopt(d, __currentDocument());
}

// A failing or missing host call gives null, not an empty wrapper.
IllustratorDictionary* IllustratorDictionary::CurrentDocumentDictionary()
{
    AIDocumentSuite* doc = acquireSuite<AIDocumentSuite>();
    acquireSuites();
    _AIDictionary* d = nullptr;
    if (!doc || !doc->GetDictionary || doc->GetDictionary(&d) != kNoErr || !d)
        return nullptr;
    return __adopt(d, __currentDocument());
}

// The new wrapper's owner is the array's owner, so the dictionary counts as dead as soon as the
// array's document closes.
IllustratorDictionary* IllustratorDictionary::__acquire(IllustratorArray* array, unsigned int index)
{
    _AIArray* a = array ? array->arrayRef() : nullptr;
    if (!a)
        return nullptr;
    acquireSuites();
    AIArraySuite* s = acquireSuite<AIArraySuite>();
    _AIDictionary* d = nullptr;
    if (!s || !s->GetDictEntry || s->GetDictEntry(a, index, &d) != kNoErr || !d)
        return nullptr;
    return __adopt(d, array->__owner());
}

// AddRef followed by Release returns the host count as it stood before the call; a dead object
// returns 0 without calling the host.
int32_t IllustratorDictionary::__internalRefCount()
{
    AIDictionarySuite* s = __suite();
    if (!s || !s->AddRef || !s->Release)
        return 0;
    s->AddRef(_handle);
    return s->Release(_handle);
}

// Entries ---------------------------------------------------------------------------------------

AIDictKey IllustratorDictionary::__key(std::string const& key) const
{
    AIDictionarySuite* s = dictSuite();  // keys are the host's, not the object's
    return s && s->Key ? s->Key(key.c_str()) : nullptr;
}

// Hidden and empty keys report false even when the host holds them.
bool IllustratorDictionary::hasKey(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->IsKnown)
        return false;
    return s->IsKnown(_handle, __key(key)) != 0;
}

// True only when the host reports kNoErr; refused keys and dead objects give false.
bool IllustratorDictionary::deleteEntry(std::string const& key)
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->DeleteEntry)
        return false;
    return s->DeleteEntry(_handle, __key(key)) == kNoErr;
}

// The steps: fetch the old entry (with a reference), delete the key, store the new value, then
// give the old reference back. If the delete fails, nothing is stored. If store fails, the old
// entry is set again and the result is false.
template <typename Store>
bool IllustratorDictionary::__replace(std::string const& key, Store store)
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->GetEntry || !s->SetEntry)
        return false;
    AIDictKey k = __key(key);
    AIEntryRef old = nullptr;
    if (s->GetEntry(_handle, k, &old) != kNoErr)
        old = nullptr;
    // A setter fails whenever deleteEntry fails, before store runs.
    if (!deleteEntry(key)) {
        releaseEntryRef(old);
        return false;
    }
    if (store(s, k) == kNoErr) {
        releaseEntryRef(old);
        return true;
    }
    // The host refused the new value: the old one goes back (SetEntry takes its reference).
    if (old)
        s->SetEntry(_handle, k, old);
    return false;
}

// GetEntry's status is not checked; only a non-null entry is wrapped. The new IllustratorEntry
// takes the reference GetEntry handed out, and this dictionary's document is passed as the one
// that owns the entry's contents.
IllustratorEntry* IllustratorDictionary::getEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->GetEntry)
        return nullptr;
    AIEntryRef entry = nullptr;
    s->GetEntry(_handle, __key(key), &entry);
    return entry ? IllustratorEntry::acquire(entry, _document) : nullptr;
}

// Checked before __replace, so a dead or empty entry never deletes the old value.
bool IllustratorDictionary::setEntry(std::string const& key, IllustratorEntry* entry)
{
    if (!entry || !entry->entryRef())
        return false;
    AIEntrySuite* e = acquireSuite<AIEntrySuite>();
    if (!e || !e->AddRef)
        return false;
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        // SetEntry consumes a reference, so one is added first; the caller's wrapper keeps its
        // own.
        e->AddRef(entry->entryRef());
        return s->SetEntry(_handle, k, entry->entryRef());
    });
}

// Answers false for a refused key, a dead object or a host failure, because b starts false.
bool IllustratorDictionary::getBoolEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    ASBoolean b = false;
    if (__keyAllowed(key) && s && s->GetBooleanEntry)
        s->GetBooleanEntry(_handle, __key(key), &b);
    return b != 0;
}

bool IllustratorDictionary::setBoolEntry(std::string const& key, bool value)
{
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        return s->SetBooleanEntry ? s->SetBooleanEntry(_handle, k, value) : kSPUnimplementedError;
    });
}

// The host holds 32 bits; the value is widened without change.
long long IllustratorDictionary::getIntEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    ASInt32 i = 0;
    if (__keyAllowed(key) && s && s->GetIntegerEntry)
        s->GetIntegerEntry(_handle, __key(key), &i);
    return (long long)i;
}

bool IllustratorDictionary::setIntEntry(std::string const& key, long long value)
{
    // Only the low 32 bits are stored. For example, 4294967301 (0x100000005) is stored as 5, and
    // 4294967295 is stored as -1.
    ASInt32 low = (ASInt32)(uint32_t)(value & 0xFFFFFFFFLL);
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        return s->SetIntegerEntry ? s->SetIntegerEntry(_handle, k, low) : kSPUnimplementedError;
    });
}

// Returns 0 for a refused key, a dead object or a host failure.
double IllustratorDictionary::getDoubleEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    AIReal r = 0;
    if (__keyAllowed(key) && s && s->GetRealEntry)
        s->GetRealEntry(_handle, __key(key), &r);
    return (double)r;
}

bool IllustratorDictionary::setDoubleEntry(std::string const& key, double value)
{
    // Clamped before __replace, so the same float is stored whatever the host does with doubles.
    float f = __hostReal(value);
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        return s->SetRealEntry ? s->SetRealEntry(_handle, k, f) : kSPUnimplementedError;
    });
}

// A Unicode entry is tried first; if the host refuses it, a plain string entry is read.
std::string IllustratorDictionary::getStringEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->GetUnicodeStringEntry)
        return "";
    AIDictKey k = __key(key);
    HostString text;
    if (s->GetUnicodeStringEntry(_handle, k, text.out()) == kNoErr)
        return text.str();
    const char* c = nullptr;
    if (s->GetStringEntry)
        s->GetStringEntry(_handle, k, &c);
    return nuv::utils::cStringToStdString(c);
}

// Always stores a Unicode string entry, whatever kind the key held before.
bool IllustratorDictionary::setStringEntry(std::string const& key, std::string const& value)
{
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        // Built inside the store, so the host string lives across the SetUnicodeStringEntry call.
        HostString text(value);
        return s->SetUnicodeStringEntry ? s->SetUnicodeStringEntry(_handle, k, text.ref()) : kSPUnimplementedError;
    });
}

// GetDictEntry's status is not checked: a null d gives null from __adopt. A returned wrapper takes
// this dictionary's document as its owner.
IllustratorDictionary* IllustratorDictionary::getDictEntry(std::string const& key) const
{
    AIDictionarySuite* s = __suite();
    if (!__keyAllowed(key) || !s || !s->GetDictEntry)
        return nullptr;
    _AIDictionary* d = nullptr;
    s->GetDictEntry(_handle, __key(key), &d);
    return __adopt(d, _document);
}

bool IllustratorDictionary::setDictEntry(std::string const& key, IllustratorDictionary* dict)
{
    // A dead source dictionary is refused before anything is deleted.
    if (!dict || !dict->dictionaryRef())
        return false;
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        return s->SetDictEntry ? s->SetDictEntry(_handle, k, dict->dictionaryRef()) : kSPUnimplementedError;
    });
}

// IllustratorArray::__acquire takes a non-const dictionary, hence the cast.
IllustratorArray* IllustratorDictionary::getArrayEntry(std::string const& key) const
{
    if (!__keyAllowed(key))
        return nullptr;
    return IllustratorArray::__acquire(const_cast<IllustratorDictionary*>(this), key);
}

// A dead array is refused before the old entry is touched.
bool IllustratorDictionary::setArrayEntry(std::string const& key, IllustratorArray* array)
{
    if (!array || !array->arrayRef())
        return false;
    return __replace(key, [&](AIDictionarySuite* s, AIDictKey k) {
        return s->SetArrayEntry ? s->SetArrayEntry(_handle, k, array->arrayRef()) : kSPUnimplementedError;
    });
}

// Only UIDREF entries answer; the temporary entry wrapper is released either way.
UID* IllustratorDictionary::getUIDEntry(std::string const& key) const
{
    IllustratorEntry* entry = getEntry(key);
    if (!entry)
        return nullptr;
    UID* uid = entry->entryType() == kUIDREFEntryType ? entry->asUID() : nullptr;
    entry->release();
    return uid;
}

bool IllustratorDictionary::setUIDEntry(std::string const& key, UID* uid)
{
    if (!uid || !__keyAllowed(key))
        return false;
    // The entry is made before anything is deleted, so that a failure leaves the old value.
    IllustratorEntry* entry = IllustratorEntry::FromUID(uid);
    if (!entry)
        return false;
    bool ok = setEntry(key, entry);
    entry->release();
    return ok;
}

// The UID is released once its art is fetched; null when the key holds no UID.
Art* IllustratorDictionary::getArtEntry(std::string const& key) const
{
    UID* uid = getUIDEntry(key);
    if (!uid)
        return nullptr;
    Art* art = uid->art();
    uid->release();
    return art;
}

// Goes through FromArt and setEntry, so a failure to make the entry leaves the old value in place.
bool IllustratorDictionary::setArtEntry(std::string const& key, Art* art)
{
    if (!art || !__keyAllowed(key))
        return false;
    IllustratorEntry* entry = IllustratorEntry::FromArt(art);
    if (!entry)
        return false;
    bool ok = setEntry(key, entry);
    entry->release();
    return ok;
}

bool IllustratorDictionary::clear()
{
    // A dictionary that is gone has nothing to clear: another one may have its value.
    if (!dictionaryRef())
        return false;
    // Hidden keys are skipped by the iterator, so they survive a clear.
    Iterator it = begin();
    while (!it.atEnd()) {
        std::string key = it.key();
        // Moves past the key before deleting it, so the host iterator never stands on a removed
        // entry.
        ++it;
        // Stops at the first failed delete; the keys already removed stay removed.
        if (!deleteEntry(key))
            return false;
    }
    return true;
}

// Returns by value; the copy clones the host iterator.
IllustratorDictionary::Iterator IllustratorDictionary::begin() { return Iterator(this); }

// Iterator ---------------------------------------------------------------------------------------

namespace {

AIDictionaryIteratorSuite* iterSuite() { return acquireSuite<AIDictionaryIteratorSuite>(); }

}  // namespace

// The host iterator starts only when the dictionary is alive. _document is the current one because
// the host makes the iterator now.
IllustratorDictionary::Iterator::Iterator(IllustratorDictionary* dict)
    : _dict(IllustratorDictionary::acquire(dict)), _iter(nullptr), _document(__currentDocument())
{
    // Fetches the iterator suite before any host iterator call; the result is dropped.
    iterSuite();
    AIDictionarySuite* s = dict ? dict->__suite() : nullptr;
    if (s && s->Begin)
        s->Begin(dict->dictionaryRef(), &_iter);
    __skipHidden();
}

// Starts empty so that __copyFrom can be shared with assignment.
IllustratorDictionary::Iterator::Iterator(Iterator const& other)
    : _dict(nullptr), _iter(nullptr), _document(nullptr)
{
    __copyFrom(other);
}

AIDictionaryIteratorSuite* IllustratorDictionary::Iterator::__suite() const
{
    // The host frees an iterator with the document it was made in, and its dictionary with that
    // one's: either value may name another object by now.
    return _dict && _dict->__alive() && __documentLive(_document) ? iterSuite() : nullptr;
}

// The clone is made only while the source's host iterator is live; otherwise _iter stays null, and
// the copy reads as being at its end.
void IllustratorDictionary::Iterator::__copyFrom(Iterator const& other)
{
    _dict = IllustratorDictionary::acquire(other._dict);
    // The clone is made now, so it belongs to the document that is current now, not to other's.
    _document = __currentDocument();
    AIDictionaryIteratorSuite* i = other.__suite();
    if (other._iter && i && i->Clone)
        i->Clone(other._iter, &_iter);
}

// Gives the host iterator back only while a document is open and the iterator is live; _iter is
// cleared either way.
void IllustratorDictionary::Iterator::__releaseIterator()
{
    AIDictionaryIteratorSuite* i = __documentOpen() ? __suite() : nullptr;
    if (_iter && i && i->Release)
        i->Release(_iter);
    _iter = nullptr;
}

IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator=(Iterator const& other)
{
    // Without this check, releasing first would drop other's own iterator and dictionary before
    // copying them.
    if (this == &other)
        return *this;
    __releaseIterator();
    if (_dict)
        _dict->release();
    _dict = nullptr;
    __copyFrom(other);
    return *this;
}

IllustratorDictionary::Iterator::~Iterator()
{
    __releaseIterator();
    if (_dict)
        _dict->release();
}

// A missing host iterator, a dead dictionary or a closed document all count as the end.
bool IllustratorDictionary::Iterator::atEnd() const
{
    AIDictionaryIteratorSuite* i = __suite();
    return !_iter || !i || !i->AtEnd || i->AtEnd(_iter);
}

// If either side is dead, both are equal exactly when both are at their end. For example, a dead
// iterator equals a live one only when the live one is at its end.
bool IllustratorDictionary::Iterator::operator==(Iterator const& other) const
{
    AIDictionaryIteratorSuite* i = __suite();
    // An iterator that is gone stands at its end.
    if (!i || !other.__suite())
        return atEnd() && other.atEnd();
    if (!_iter || !other._iter)
        return !_iter && !other._iter;
    return i && i->IsEqual && i->IsEqual(_iter, other._iter);
}

bool IllustratorDictionary::Iterator::operator!=(Iterator const& other) const { return !operator==(other); }

// Moves forward while the current key starts with "-"; an empty key stops it.
void IllustratorDictionary::Iterator::__skipHidden()
{
    AIDictionaryIteratorSuite* i = __suite();
    if (!_iter || !i || !i->Next)
        return;
    while (!atEnd()) {
        std::string k = key();
        if (k.empty() || k[0] != '-')
            return;
        i->Next(_iter);
    }
}

// Skips hidden keys after each step, so ++ never stops on a "-" key.
IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator++()
{
    AIDictionaryIteratorSuite* i = __suite();
    if (_iter && i && i->Next)
        i->Next(_iter);
    __skipHidden();
    return *this;
}

// The returned copy holds a clone of the host iterator taken before the step.
IllustratorDictionary::Iterator IllustratorDictionary::Iterator::operator++(int)
{
    Iterator copy(*this);
    ++*this;
    return copy;
}

// Does not skip hidden keys, so a step backwards may stand on a "-" key.
IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator--()
{
    AIDictionaryIteratorSuite* i = __suite();
    if (_iter && i && i->Previous)
        i->Previous(_iter);
    return *this;
}

IllustratorDictionary::Iterator IllustratorDictionary::Iterator::operator--(int)
{
    Iterator copy(*this);
    --*this;
    return copy;
}

// Reads the key through the host's key table; atEnd() is checked first, so i is not null past that
// test.
std::string IllustratorDictionary::Iterator::key() const
{
    AIDictionaryIteratorSuite* i = __suite();
    AIDictionarySuite* s = dictSuite();
    if (atEnd() || !i->GetKey || !s || !s->GetKeyString)
        return "";
    return nuv::utils::cStringToStdString(s->GetKeyString(i->GetKey(_iter)));
}

// Looks the key up again in the dictionary. A hidden key reached by -- is refused by getEntry and
// gives null.
IllustratorEntry* IllustratorDictionary::Iterator::value() const
{
    if (atEnd() || !_dict)
        return nullptr;
    return _dict->getEntry(key());
}

// The raw host iterator; the Iterator keeps owning it.
_AIDictionaryIterator* IllustratorDictionary::Iterator::iterator() const { return _iter; }

}  // namespace plugin
}  // namespace nuv
