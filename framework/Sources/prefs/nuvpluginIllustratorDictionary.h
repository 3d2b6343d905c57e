#pragma once
// One host dictionary, shared by every holder through the dictionary registry; the wrapper owns
// one host reference to its handle and gives it back when its last holder lets go (only while the
// host has a document). Keys that are empty or begin with "-" are refused without a host call.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIEntryTypes.h"

struct AIDictionarySuite;
struct AIDictionaryIteratorSuite;

namespace nuv {
namespace plugin {

class Art;
class IllustratorArray;
class IllustratorEntry;
class UID;

class IllustratorDictionary {
public:
    // Walks the keys in the host's order, skipping hidden ones ("-...") on the way forwards.
    class Iterator {
    public:
        // Every iterator, copies included, holds a registry reference to dict and owns its host
        // iterator (a clone in a copy): it may outlive every other holder of dict.
        explicit Iterator(IllustratorDictionary* dict);
        Iterator(Iterator const& other);
        Iterator& operator=(Iterator const& other);
        ~Iterator();

        bool atEnd() const;
        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);
        // "" at the end.
        std::string key() const;
        // One registry reference for the caller; null at the end.
        IllustratorEntry* value() const;
        _AIDictionaryIterator* iterator() const;

    private:
        void __copyFrom(Iterator const& other);
        void __releaseIterator();
        void __skipHidden();
        // The host's iterator suite while the host iterator and its dictionary live, else null:
        // every host call of the iterator goes through it.
        AIDictionaryIteratorSuite* __suite() const;

        IllustratorDictionary* _dict;
        _AIDictionaryIterator* _iter;
        // The document that owns the host iterator: the one current when the host made it.
        AIDocumentHandle _document;
    };

    // A new empty host dictionary, registered with count 1.
    IllustratorDictionary();
    // Takes the handle as it is; registers nothing. The object is taken as the current
    // document's, or as owner's.
    explicit IllustratorDictionary(_AIDictionary* const& handle);
    IllustratorDictionary(_AIDictionary* const& handle, AIDocumentHandle owner);
    ~IllustratorDictionary();

    // Null once the object's document has closed.
    _AIDictionary* dictionaryRef() const;

    void acquire();
    void release();
    static IllustratorDictionary* acquire(IllustratorDictionary* dict);
    // The registered wrapper of the handle (+1), or a new one that adopts the caller's reference.
    static IllustratorDictionary* acquire(_AIDictionary* const& handle);
    static IllustratorDictionary* acquire(ArtObject* const& art);
    static IllustratorDictionary* CurrentDocumentDictionary();
    static IllustratorDictionary* __acquire(IllustratorArray* array, unsigned int index);
    // For a handle the host has just handed out with a reference for the caller: that reference
    // goes back when a wrapper is registered already. A new wrapper takes the object as owner's
    // (the document of the container it came from).
    static IllustratorDictionary* __adopt(_AIDictionary* handle, AIDocumentHandle owner);
    int32_t __internalRefCount();

    bool hasKey(std::string const& key) const;
    bool deleteEntry(std::string const& key);
    IllustratorEntry* getEntry(std::string const& key) const;
    bool setEntry(std::string const& key, IllustratorEntry* entry);
    bool getBoolEntry(std::string const& key) const;
    bool setBoolEntry(std::string const& key, bool value);
    long long getIntEntry(std::string const& key) const;
    bool setIntEntry(std::string const& key, long long value);
    double getDoubleEntry(std::string const& key) const;
    bool setDoubleEntry(std::string const& key, double value);
    std::string getStringEntry(std::string const& key) const;
    bool setStringEntry(std::string const& key, std::string const& value);
    IllustratorDictionary* getDictEntry(std::string const& key) const;
    bool setDictEntry(std::string const& key, IllustratorDictionary* dict);
    IllustratorArray* getArrayEntry(std::string const& key) const;
    bool setArrayEntry(std::string const& key, IllustratorArray* array);
    UID* getUIDEntry(std::string const& key) const;
    bool setUIDEntry(std::string const& key, UID* uid);
    Art* getArtEntry(std::string const& key) const;
    bool setArtEntry(std::string const& key, Art* art);
    bool clear();
    Iterator begin();

    // Empty keys and keys beginning with "-" are refused.
    static bool __keyAllowed(std::string const& key);
    // Whether the host has a current document (wrappers give references back only then).
    static bool __documentOpen();
    // The host's current document, or null.
    static AIDocumentHandle __currentDocument();
    // Whether document is still open in the host; null (no document) always is.
    static bool __documentLive(AIDocumentHandle document);
    // The documents open in the host, in its order, up to and including stopAt when it is one
    // of them (all of them for null); false when the host cannot list them, or any one of them.
    static bool __openDocuments(std::vector<AIDocumentHandle>& open, AIDocumentHandle stopAt = nullptr);
    // Whether the host object still lives: the document that owns it (the one current when the
    // host made it, or the owner of the container it came from) is open. A dead wrapper calls the
    // host no more, answers empty and failure, is off its key and gives nothing back.
    bool __alive() const { return __documentLive(_document); }
    // The document that owns the object, null for none.
    AIDocumentHandle __owner() const { return _document; }
    // A real made finite and in the 32-bit float range, rounded to float.
    static float __hostReal(double value);
    _AIDictKey const* __key(std::string const& key) const;

private:
    IllustratorDictionary(IllustratorDictionary const&);
    IllustratorDictionary& operator=(IllustratorDictionary const&);

    // The setter rule: the old entry goes only when the new value is stored; a store the host
    // refuses puts it back.
    template <typename Store>
    bool __replace(std::string const& key, Store store);
    // The host's dictionary suite while the object lives, else null: every host call made for the
    // object goes through it.
    AIDictionarySuite* __suite() const;

    _AIDictionary* _handle;
    AIDocumentHandle _document;
    // The registry entry this object counts in, kept from its first hold.
    RefCountMap<_AIDictionary*, IllustratorDictionary*>::Registration __registration;
};

// A join by host handle for the dictionary, array and entry wrappers (W), one search: the
// registered wrapper answers while its document lives, and an adopting caller's own host reference
// then goes back through giveBack (the wrapper holds one already); a wrapper whose document closed
// is retired on join, and a new one, made with owner, takes the value. Counted one holder more;
// null for a null handle.
template <typename W, typename H, typename GiveBack>
W* __joinHostObject(H handle, bool adopting, GiveBack giveBack, AIDocumentHandle owner)
{
    typedef RefCountMap<H, W*> Registry;
    if (!handle)
        return nullptr;
    typename Registry::Entry* e = Registry::entry(handle);
    W* w = e && e->first && e->first->__alive() ? e->first : nullptr;
    if (w) {
        if (adopting)
            giveBack(handle);
    } else {
        if (e)
            Registry::retire(handle);
        w = new W(handle, owner);
    }
    w->acquire();
    return w;
}

}  // namespace plugin
}  // namespace nuv
