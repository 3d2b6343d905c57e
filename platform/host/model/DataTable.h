#pragma once
// The host's counted data objects: dictionaries, arrays, entries and dictionary iterators, in one
// table for the whole host. Each object has a reference count (gone at 0) and an owner: the
// document that was current when it was made, or none. A closing document frees what it owns,
// its own dictionary and its art's dictionaries included, whatever their counts, except what an
// object that stays (another document's container, say) still holds: that lives by its count and
// becomes its holder's owner's. Disposed art lets go of its dictionary.
//
// Values are stored by value (DataValue). A value that carries a dictionary, an array or an
// identifier reference holds one count of it, taken when the value is stored and given back when
// it goes. Dictionaries keep their keys in order of insertion; replacing a value keeps its place,
// and so does a key stored again right after its deletion (nothing stored or deleted between):
// a replace made of a deletion and a store, or undone by storing the old value back, leaves the
// order as it was.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"

namespace host {

class Host;

struct DataValue {
    AIEntryType type = kNoEntryType;
    ASInt32 integer = 0;
    bool boolean = false;
    float real = 0;
    std::string text;                     // C string (4) or Unicode string (26), UTF-8
    void* object = nullptr;               // dictionary, array, identifier reference, pattern resource
    AIDocumentHandle document = nullptr;  // the document of an identifier reference
    AIRealMatrix matrix = {1, 0, 0, 1, 0, 0};
    AIFillStyle fill = {};
    AIStrokeStyle stroke = {};

    static DataValue ofInteger(ASInt32 v);
    static DataValue ofBoolean(bool v);
    static DataValue ofReal(float v);
    static DataValue ofString(std::string const& utf8, bool unicode);
};

class DataTable {
public:
    enum Kind { DictionaryKind, ArrayKind, EntryKind, IteratorKind };

    explicit DataTable(Host& host) : _host(host) {}
    ~DataTable();
    DataTable(DataTable const&) = delete;
    DataTable& operator=(DataTable const&) = delete;

    // Objects ---------------------------------------------------------------------------------
    // A new object of the kind with one count, owned by the current document (if any).
    void* create(Kind kind);
    bool is(const void* handle, Kind kind) const;
    // The count; 0 for an unknown handle.
    int count(const void* handle) const;
    // Answer the count after the change; 0 for an unknown handle.
    int addRef(const void* handle);
    int release(const void* handle);
    // Live objects of a kind, and of any kind owned by a document.
    size_t live(Kind kind) const;
    size_t liveOwnedBy(AIDocumentHandle document) const;
    // New objects take the most recently freed handle value again while this is on.
    void reuseFreedHandles(bool on) { _reuse = on; }

    // Dictionaries ----------------------------------------------------------------------------
    DataValue* find(const void* dictionary, std::string const& key);
    // Stores a copy (with a hold of its own on what it carries).
    bool put(const void* dictionary, std::string const& key, DataValue const& value);
    bool erase(const void* dictionary, std::string const& key);
    std::vector<std::string> keys(const void* dictionary) const;

    // Arrays ----------------------------------------------------------------------------------
    std::vector<DataValue>* array(const void* handle);

    // Entries ---------------------------------------------------------------------------------
    // A new entry with a copy of the value and one count; null when the value can't be held.
    AIEntryRef newEntry(DataValue const& value);
    DataValue* entry(const void* handle);

    // Iterators -------------------------------------------------------------------------------
    // A new iterator at the first key; it holds a count of its dictionary.
    AIDictionaryIterator newIterator(const void* dictionary);
    AIDictionaryIterator cloneIterator(const void* iterator);
    bool atEnd(const void* iterator);
    bool sameSpot(const void* a, const void* b);
    void next(const void* iterator);
    void previous(const void* iterator);
    // The key where the iterator stands, or null at the end.
    const std::string* currentKey(const void* iterator);

    // Holds of values ---------------------------------------------------------------------------
    // Whether what the value carries is known (a stored value must be).
    bool holdable(DataValue const& value);
    void hold(DataValue const& value);
    void drop(DataValue const& value);

    // Document and art dictionaries --------------------------------------------------------------
    // Made on first request and held by the document (or its art); null without a document.
    AIDictionaryRef documentDictionary(AIDocumentHandle document);
    AIDictionaryRef artDictionary(AIDocumentHandle document, AIArtHandle art);
    // The art is gone: its dictionary loses the art's count, and a new art of that value gets a
    // new one.
    void artDisposed(AIArtHandle art);
    void documentClosed(AIDocumentHandle document);
    // The host references a closed document's own dictionary still had when it went (0: none made).
    int dictionaryCountAtClose(AIDocumentHandle document) const;

    // The host's key table: one key per text, kept for the host's life; null for an unknown key.
    static AIDictKey key(std::string const& text);
    static const std::string* keyText(AIDictKey key);
    // A C string with the text that lives as long as the process.
    static const char* lasting(std::string const& text);

    // Test switches: deleting a key or an array entry (present or not) fails; the next so many
    // stores of a value into a dictionary or array fail.
    bool failDeletes = false;
    int storesToFail = 0;
    bool storeFails()
    {
        if (storesToFail <= 0)
            return false;
        --storesToFail;
        return true;
    }

private:
    struct Dict {
        std::map<std::string, std::pair<std::uint64_t, DataValue>> byKey;
        std::map<std::uint64_t, std::string> order;
        std::uint64_t nextSeq = 1;
        // The place of the key deleted last, while nothing else has changed since (0: none).
        std::string erasedKey;
        std::uint64_t erasedSeq = 0;
    };
    struct Object {
        Kind kind;
        int refs;
        AIDocumentHandle owner;
        Dict dict;
        std::vector<DataValue> values;  // array
        DataValue value;                // entry
        const void* iterDict = nullptr; // iterator
        std::uint64_t iterPos = 0;
    };
    Object* object(const void* handle, Kind kind);
    const Object* object(const void* handle) const;
    std::uintptr_t newHandle();
    void destroy(std::uintptr_t key);
    // The counted objects the object holds a count of (values it carries, an iterator's dictionary).
    static void heldBy(Object const& o, std::vector<const void*>& out);

    Host& _host;
    std::map<std::uintptr_t, Object> _objects;
    std::map<AIDocumentHandle, void*> _documentDictionaries;
    // By art first: disposed art finds its entries without a search of every document's.
    std::map<std::pair<AIArtHandle, AIDocumentHandle>, void*> _artDictionaries;
    std::map<AIDocumentHandle, int> _dictionaryCountsAtClose;
    std::vector<std::uintptr_t> _freed;
    bool _reuse = false;
};

}  // namespace host
