/*
 * Keeps every counted data object in one map from handle value to Object. create hands out a
 * handle with one count, and release destroys the object at zero and gives back the holds its
 * stored values carried. Dictionaries order their keys by a per-key sequence number. Iterators
 * store a sequence position rather than an index, so they keep working across insertions and
 * deletions. hold, drop and holdable are the path by which stored values take and return counts.
 * Document and art dictionaries are made lazily and tracked per document, so documentClosed can
 * decide which owned objects survive by following holds from objects that stay.
 */
#include "platform/host/model/DataTable.h"

#include <set>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/model/ArtTree.h"

namespace host {

// Each factory sets the type and one field; every other field keeps its default.
DataValue DataValue::ofInteger(ASInt32 v)
{
    DataValue d;
    d.type = kIntegerEntryType;
    d.integer = v;
    return d;
}

DataValue DataValue::ofBoolean(bool v)
{
    DataValue d;
    d.type = kBooleanEntryType;
    d.boolean = v;
    return d;
}

DataValue DataValue::ofReal(float v)
{
    DataValue d;
    d.type = kRealEntryType;
    d.real = v;
    return d;
}

DataValue DataValue::ofString(std::string const& utf8, bool unicode)
{
    DataValue d;
    d.type = unicode ? kUnicodeStringEntryType : kStringEntryType;
    d.text = utf8;
    return d;
}

namespace {

std::uintptr_t keyOf(const void* h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

DataTable::~DataTable() {}

namespace {

std::set<std::string>& keyTable()
{
    static auto* table = new std::set<std::string>;
    return *table;
}

std::set<const void*>& keyHandles()
{
    static auto* handles = new std::set<const void*>;
    return *handles;
}

}  // namespace

AIDictKey DataTable::key(std::string const& text)
{
    // std::set returns the existing element for a duplicate text, and set elements never move, so
    // one text always yields the same stable pointer to use as the key.
    const std::string* s = &*keyTable().insert(text).first;
    keyHandles().insert(s);
    return reinterpret_cast<AIDictKey>(s);
}

const std::string* DataTable::keyText(AIDictKey key)
{
    if (!key)
        return nullptr;
    // Only keys of the table are read; a made-up pointer is not one.
    if (!keyHandles().count(key))
        return nullptr;
    return reinterpret_cast<const std::string*>(key);
}

const char* DataTable::lasting(std::string const& text)
{
    static auto* texts = new std::set<std::string>;
    // The set never erases, so each returned c_str stays valid; equal texts share one pointer.
    return texts->insert(text).first->c_str();
}

std::uintptr_t DataTable::newHandle()
{
    // Reuse is last in, first out. _freed grows even while reuse is off, so turning it on later
    // can hand back older values.
    if (_reuse && !_freed.empty()) {
        std::uintptr_t k = _freed.back();
        _freed.pop_back();
        return k;
    }
    return ArtTree::newHandleValue();
}

void* DataTable::create(Kind kind)
{
    std::uintptr_t k = newHandle();
    Object& o = _objects[k];
    o.kind = kind;
    o.refs = 1;
    // Only an open current document becomes the owner; otherwise the object has none.
    o.owner = _host.isOpenDocument(_host.currentDocument()) ? _host.currentDocument() : nullptr;
    return reinterpret_cast<void*>(k);
}

DataTable::Object* DataTable::object(const void* handle, Kind kind)
{
    auto it = _objects.find(keyOf(handle));
    // A handle of the wrong kind is treated as unknown, so typed callers get null rather than
    // another kind's data.
    return it == _objects.end() || it->second.kind != kind ? nullptr : &it->second;
}

const DataTable::Object* DataTable::object(const void* handle) const
{
    auto it = _objects.find(keyOf(handle));
    return it == _objects.end() ? nullptr : &it->second;
}

bool DataTable::is(const void* handle, Kind kind) const
{
    const Object* o = object(handle);
    return o && o->kind == kind;
}

int DataTable::count(const void* handle) const
{
    const Object* o = object(handle);
    return o ? o->refs : 0;
}

int DataTable::addRef(const void* handle)
{
    auto it = _objects.find(keyOf(handle));
    // Unknown handles answer 0 and create nothing.
    return it == _objects.end() ? 0 : ++it->second.refs;
}

int DataTable::release(const void* handle)
{
    auto it = _objects.find(keyOf(handle));
    if (it == _objects.end())
        return 0;
    int left = --it->second.refs;
    // A count at or below zero destroys the object; callers see 0 either way.
    if (left <= 0) {
        destroy(it->first);
        return 0;
    }
    return left;
}

void DataTable::destroy(std::uintptr_t key)
{
    auto it = _objects.find(key);
    if (it == _objects.end())
        return;
    // Out of the table first: dropping what it held may release other objects.
    Object gone = std::move(it->second);
    _objects.erase(it);
    _freed.push_back(key);
    // Each kind gives back exactly the holds it took. For dictionaries, arrays and entries these
    // are the holds taken when values were stored. For an iterator it is the dictionary count from
    // newIterator or cloneIterator. A release here can cascade into further destroy calls.
    switch (gone.kind) {
    case DictionaryKind:
        for (auto& kv : gone.dict.byKey)
            drop(kv.second.second);
        break;
    case ArrayKind:
        for (auto& v : gone.values)
            drop(v);
        break;
    case EntryKind:
        drop(gone.value);
        break;
    case IteratorKind:
        release(gone.iterDict);
        break;
    }
}

// Both counts are linear scans of the whole table.
size_t DataTable::live(Kind kind) const
{
    size_t n = 0;
    for (auto const& kv : _objects)
        n += kv.second.kind == kind ? 1 : 0;
    return n;
}

size_t DataTable::liveOwnedBy(AIDocumentHandle document) const
{
    size_t n = 0;
    for (auto const& kv : _objects)
        n += kv.second.owner == document ? 1 : 0;
    return n;
}

// Dictionaries ---------------------------------------------------------------------------------

DataValue* DataTable::find(const void* dictionary, std::string const& key)
{
    // A null result covers a non-dictionary handle and an absent key. The returned pointer lives
    // in a map node, so it stays valid until that key is erased or the dictionary destroyed.
    Object* o = object(dictionary, DictionaryKind);
    if (!o)
        return nullptr;
    auto it = o->dict.byKey.find(key);
    return it == o->dict.byKey.end() ? nullptr : &it->second.second;
}

bool DataTable::put(const void* dictionary, std::string const& key, DataValue const& value)
{
    Object* o = object(dictionary, DictionaryKind);
    // An unknown carried object fails the store before any count or order changes.
    if (!o || !holdable(value))
        return false;
    // The hold comes before the old value is dropped. Storing the same dictionary back under its
    // key therefore never lets its count touch zero in between.
    hold(value);
    auto it = o->dict.byKey.find(key);
    // The erased spot is reused only for the very key erased last, and any store clears it. Keys
    // a(1), b(2), c(3): erasing b and then storing b puts it back at 2, giving order a, b, c.
    // Storing c in between would clear the spot, and b would get the next fresh number, 4.
    std::uint64_t place = key == o->dict.erasedKey ? o->dict.erasedSeq : 0;
    o->dict.erasedSeq = 0;
    if (it != o->dict.byKey.end()) {
        DataValue old = it->second.second;
        it->second.second = value;
        drop(old);
        return true;
    }
    std::uint64_t seq = place ? place : o->dict.nextSeq++;
    o->dict.byKey[key] = std::make_pair(seq, value);
    o->dict.order[seq] = key;
    return true;
}

bool DataTable::erase(const void* dictionary, std::string const& key)
{
    Object* o = object(dictionary, DictionaryKind);
    if (!o)
        return false;
    auto it = o->dict.byKey.find(key);
    // A missing key counts as a successful erase and leaves the remembered erased spot as it was.
    if (it == o->dict.byKey.end())
        return true;
    DataValue old = it->second.second;
    o->dict.erasedKey = key;
    o->dict.erasedSeq = it->second.first;
    o->dict.order.erase(it->second.first);
    o->dict.byKey.erase(it);
    drop(old);
    return true;
}

std::vector<std::string> DataTable::keys(const void* dictionary) const
{
    std::vector<std::string> out;
    const Object* o = object(dictionary);
    // Keys come out in sequence order, not alphabetical; an unknown or non-dictionary handle gives
    // an empty list.
    if (o && o->kind == DictionaryKind)
        for (auto const& kv : o->dict.order)
            out.push_back(kv.second);
    return out;
}

// Arrays and entries ---------------------------------------------------------------------------

std::vector<DataValue>* DataTable::array(const void* handle)
{
    Object* o = object(handle, ArrayKind);
    return o ? &o->values : nullptr;
}

AIEntryRef DataTable::newEntry(DataValue const& value)
{
    if (!holdable(value))
        return nullptr;
    // create already gives the entry its one count; the value's own hold is taken separately and
    // dropped in destroy.
    void* h = create(EntryKind);
    hold(value);
    object(h, EntryKind)->value = value;
    return static_cast<AIEntryRef>(h);
}

DataValue* DataTable::entry(const void* handle)
{
    Object* o = object(handle, EntryKind);
    return o ? &o->value : nullptr;
}

// Iterators ------------------------------------------------------------------------------------

AIDictionaryIterator DataTable::newIterator(const void* dictionary)
{
    if (!object(dictionary, DictionaryKind))
        return nullptr;
    void* h = create(IteratorKind);
    Object* it = object(h, IteratorKind);
    it->iterDict = dictionary;
    it->iterPos = 0;
    // This count keeps the dictionary alive while the iterator exists; destroy of the iterator
    // gives it back.
    addRef(dictionary);
    return static_cast<AIDictionaryIterator>(h);
}

AIDictionaryIterator DataTable::cloneIterator(const void* iterator)
{
    Object* o = object(iterator, IteratorKind);
    if (!o)
        return nullptr;
    const void* d = o->iterDict;
    std::uint64_t pos = o->iterPos;
    void* h = create(IteratorKind);
    Object* c = object(h, IteratorKind);
    c->iterDict = d;
    c->iterPos = pos;
    addRef(d);
    return static_cast<AIDictionaryIterator>(h);
}

const std::string* DataTable::currentKey(const void* iterator)
{
    Object* o = object(iterator, IteratorKind);
    // If the dictionary has been destroyed the iterator reads as at its end.
    Object* d = o ? object(o->iterDict, DictionaryKind) : nullptr;
    if (!d)
        return nullptr;
    // iterPos is a sequence number, so lower_bound finds the first key at or after it. If the key
    // it stood on was erased, the iterator moves to the following one: with order {1:a, 3:c} and
    // iterPos 2 the current key is c.
    auto at = d->dict.order.lower_bound(o->iterPos);
    return at == d->dict.order.end() ? nullptr : &at->second;
}

bool DataTable::atEnd(const void* iterator) { return currentKey(iterator) == nullptr; }

bool DataTable::sameSpot(const void* a, const void* b)
{
    Object* x = object(a, IteratorKind);
    Object* y = object(b, IteratorKind);
    if (!x || !y || x->iterDict != y->iterDict)
        return false;
    // Both keys point into the same map, so pointer equality means the same key, and two iterators
    // at the end compare equal.
    return currentKey(a) == currentKey(b);
}

void DataTable::next(const void* iterator)
{
    Object* o = object(iterator, IteratorKind);
    Object* d = o ? object(o->iterDict, DictionaryKind) : nullptr;
    if (!d)
        return;
    auto at = d->dict.order.lower_bound(o->iterPos);
    if (at != d->dict.order.end())
        o->iterPos = at->first + 1;
}

void DataTable::previous(const void* iterator)
{
    Object* o = object(iterator, IteratorKind);
    Object* d = o ? object(o->iterDict, DictionaryKind) : nullptr;
    if (!d)
        return;
    // From the end, lower_bound gives end() and stepping back lands on the last key. At the first
    // key the position does not move. With order {1:a, 3:c} and iterPos 3, previous sets iterPos
    // to 1.
    auto at = d->dict.order.lower_bound(o->iterPos);
    if (at == d->dict.order.begin())
        return;
    --at;
    o->iterPos = at->first;
}

// Holds ----------------------------------------------------------------------------------------

bool DataTable::holdable(DataValue const& v)
{
    switch (v.type) {
    case kDictionaryEntryType:
        return is(v.object, DictionaryKind);
    case kArrayEntryType:
        return is(v.object, ArrayKind);
    case kUIDREFEntryType:
        // An identifier reference counts as known only while its document is open, has a model,
        // and that model's uids recognise the reference.
        return _host.isOpenDocument(v.document) && v.document->model &&
               v.document->model->uids.knownRef(static_cast<AIUIDREFRef>(v.object));
    default:
        return true;
    }
}

void DataTable::hold(DataValue const& v)
{
    if (v.type == kDictionaryEntryType || v.type == kArrayEntryType)
        addRef(v.object);
    else if (v.type == kUIDREFEntryType && holdable(v))
        v.document->model->uids.addRefRef(static_cast<AIUIDREFRef>(v.object));
}

void DataTable::drop(DataValue const& v)
{
    if (v.type == kDictionaryEntryType || v.type == kArrayEntryType)
        release(v.object);
    else if (v.type == kUIDREFEntryType && holdable(v))
        v.document->model->uids.releaseRef(static_cast<AIUIDREFRef>(v.object));
}

// Documents ------------------------------------------------------------------------------------

AIDictionaryRef DataTable::documentDictionary(AIDocumentHandle document)
{
    if (!_host.isOpenDocument(document))
        return nullptr;
    void*& d = _documentDictionaries[document];
    // A remembered handle whose object was destroyed, or whose value now names another kind, is
    // replaced with a fresh dictionary. Its single count stands for the document's hold.
    if (!d || !is(d, DictionaryKind)) {
        d = create(DictionaryKind);
        // The owner is set to the given document, which need not be the current one that create
        // used.
        object(d, DictionaryKind)->owner = document;
    }
    return static_cast<AIDictionaryRef>(d);
}

AIDictionaryRef DataTable::artDictionary(AIDocumentHandle document, AIArtHandle art)
{
    if (!_host.isOpenDocument(document))
        return nullptr;
    void*& d = _artDictionaries[std::make_pair(art, document)];
    if (!d || !is(d, DictionaryKind)) {
        d = create(DictionaryKind);
        object(d, DictionaryKind)->owner = document;
    }
    return static_cast<AIDictionaryRef>(d);
}

void DataTable::artDisposed(AIArtHandle art)
{
    // The map is ordered by art first, so the loop walks this art's entries. Each one releases the
    // count the art held and is forgotten, so a later request makes a new dictionary.
    auto it = _artDictionaries.lower_bound(std::make_pair(art, AIDocumentHandle(nullptr)));
    while (it != _artDictionaries.end() && it->first.first == art) {
        release(it->second);
        it = _artDictionaries.erase(it);
    }
}

void DataTable::heldBy(Object const& o, std::vector<const void*>& out)
{
    // Only dictionaries and arrays are table objects; identifier references carried by values are
    // not followed.
    auto carried = [&out](DataValue const& v) {
        if (v.type == kDictionaryEntryType || v.type == kArrayEntryType)
            out.push_back(v.object);
    };
    switch (o.kind) {
    case DictionaryKind:
        for (auto const& kv : o.dict.byKey)
            carried(kv.second.second);
        break;
    case ArrayKind:
        for (auto const& v : o.values)
            carried(v);
        break;
    case EntryKind:
        carried(o.value);
        break;
    case IteratorKind:
        out.push_back(o.iterDict);
        break;
    }
}

void DataTable::documentClosed(AIDocumentHandle document)
{
    auto own = _documentDictionaries.find(document);
    if (own != _documentDictionaries.end())
        _dictionaryCountsAtClose[document] = count(own->second);
    // What the document owns stays when an object that stays holds it, and so does what that
    // holds in turn: it takes its holder's owner.
    std::map<std::uintptr_t, bool> closing;  // owned by the document: key -> stays
    for (auto const& kv : _objects)
        if (kv.second.owner == document)
            closing[kv.first] = false;
    std::vector<std::pair<std::uintptr_t, AIDocumentHandle>> reached;
    std::vector<const void*> held;
    // Each hold from a surviving object seeds the walk, tagged with that holder's owner.
    for (auto const& kv : _objects) {
        if (closing.count(kv.first))
            continue;
        held.clear();
        heldBy(kv.second, held);
        for (const void* h : held)
            reached.emplace_back(keyOf(h), kv.second.owner);
    }
    // Work-list walk. For example, another document's dictionary X holds array A owned by the
    // closing document, and A holds dictionary B, also owned by it. Then A and then B are marked
    // to stay, and both take X's owner.
    while (!reached.empty()) {
        std::pair<std::uintptr_t, AIDocumentHandle> r = reached.back();
        reached.pop_back();
        auto c = closing.find(r.first);
        if (c == closing.end() || c->second)
            continue;
        c->second = true;
        // The key is in closing, so it is present in _objects and this lookup inserts nothing.
        Object& o = _objects[r.first];
        o.owner = r.second;
        held.clear();
        heldBy(o, held);
        for (const void* h : held)
            reached.emplace_back(keyOf(h), r.second);
    }
    // The rest goes whatever its counts; the counts it held of what stays are given back.
    std::vector<Object> gone;
    // Objects are moved out of the table before any release, so a release cannot reach a
    // half-removed object.
    for (auto const& c : closing) {
        if (c.second)
            continue;
        auto it = _objects.find(c.first);
        gone.push_back(std::move(it->second));
        _objects.erase(it);
        _freed.push_back(c.first);
    }
    for (Object const& o : gone) {
        held.clear();
        heldBy(o, held);
        for (const void* h : held) {
            auto c = closing.find(keyOf(h));
            // Holds on other discarded objects are skipped, because those are already gone; only
            // counts on surviving objects are released.
            if (c == closing.end() || c->second)
                release(h);
        }
    }
    // The counts the document and its art hold on their own dictionaries go too: one that stays
    // is held by what it is stored in alone.
    auto giveBack = [&](const void* own) {
        // Only a dictionary that stayed still has a table entry to release; a discarded one is
        // already gone.
        auto c = closing.find(keyOf(own));
        if (c != closing.end() && c->second)
            release(own);
    };
    if (own != _documentDictionaries.end())
        giveBack(own->second);
    // The document's and its art's map entries are removed whether their dictionaries stayed or
    // not.
    _documentDictionaries.erase(document);
    for (auto it = _artDictionaries.begin(); it != _artDictionaries.end();) {
        if (it->first.second != document) {
            ++it;
            continue;
        }
        giveBack(it->second);
        it = _artDictionaries.erase(it);
    }
}

int DataTable::dictionaryCountAtClose(AIDocumentHandle document) const
{
    auto it = _dictionaryCountsAtClose.find(document);
    // 0 also covers a document never closed or never given a dictionary.
    return it == _dictionaryCountsAtClose.end() ? 0 : it->second;
}

}  // namespace host
