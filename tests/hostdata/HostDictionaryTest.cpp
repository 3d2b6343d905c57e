#include "tests/hostdata/HostDataFixture.h"

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/art/Art.h"
#include "framework/core/art/CustomArt.h"
#include "framework/core/art/MaskArt.h"
#include "framework/core/art/UID.h"
#include "framework/core/paint/Symbol.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"

using nuv::core::ai::Array;
using nuv::core::ai::Dictionary;
using nuv::core::ai::Entry;
using nuv::plugin::IllustratorDictionary;

class HostDictionaryTest : public HostDataFixture {
protected:
    // A new path on top of the first layer.
    AIArtHandle placePath()
    {
        AIArtHandle h = doc().newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        doc().tree.place(h, kPaintOrderInsideOnTop, doc().layers.nth(0)->group);
        return h;
    }
};

TEST_F(HostDictionaryTest, RefusedKeysNeverReachTheHost)
{
    Dictionary d;
    IllustratorDictionary* impl = nuv::core::ai::__accessImpl(d);
    for (std::string key : {"", "-x", "-"}) {
        SCOPED_TRACE(key);
        int before = totalCalls();
        long long i = 7;
        std::string s = "kept";
        EXPECT_FALSE(d.hasKey(key));
        EXPECT_FALSE(d.setIntEntry(key, 1));
        EXPECT_FALSE(d.getIntEntry(key, i));
        EXPECT_FALSE(d.deleteEntry(key));
        EXPECT_FALSE(d.getStringEntry(key, s));
        EXPECT_EQ("", impl->getStringEntry(key));
        EXPECT_EQ(nullptr, impl->getEntry(key));
        EXPECT_EQ(nullptr, impl->getDictEntry(key));
        EXPECT_EQ(nullptr, impl->getArrayEntry(key));
        EXPECT_EQ(7, i);
        EXPECT_EQ("kept", s);
        EXPECT_EQ(before, totalCalls());
    }
    EXPECT_TRUE(d.setIntEntry("x", 1));
    EXPECT_TRUE(d.hasKey("x"));
    EXPECT_EQ(std::vector<std::string>{"x"}, data().keys(d.aiDictionaryRef()));
}

TEST_F(HostDictionaryTest, IntegersAndRealsCrossAt32Bits)
{
    Dictionary d;
    struct Int {
        long long in, out;
    } ints[] = {{4294967297LL, 1}, {-1, -1}, {2147483648LL, -2147483648LL}, {0, 0}};
    for (Int const& c : ints) {
        long long out = 99;
        EXPECT_TRUE(d.setIntEntry("i", c.in));
        EXPECT_TRUE(d.getIntEntry("i", out));
        EXPECT_EQ(c.out, out) << c.in;
        EXPECT_EQ((ASInt32)c.out, stored(d.aiDictionaryRef(), "i")->integer);
    }
    struct Real {
        double in, out;
    } reals[] = {{std::nan(""), 0},
                 {1e300, kFloatMax},
                 {-1e300, -kFloatMax},
                 {-std::numeric_limits<double>::infinity(), -kFloatMax},
                 {std::numeric_limits<double>::infinity(), kFloatMax},
                 {0.1, (double)0.1f}};
    for (Real const& c : reals) {
        double out = 99;
        EXPECT_TRUE(d.setFloatEntry("r", c.in));
        EXPECT_TRUE(d.getFloatEntry("r", out));
        EXPECT_EQ(c.out, out) << c.in;
    }
}

TEST_F(HostDictionaryTest, StringsReadBackAsTheyWereWrittenAndFromCStrings)
{
    Dictionary d;
    std::string text = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_TRUE(d.setStringEntry("s", text));
    std::string out;
    EXPECT_TRUE(d.getStringEntry("s", out));
    EXPECT_EQ(text, out);
    EXPECT_EQ(kUnicodeStringEntryType, stored(d.aiDictionaryRef(), "s")->type);

    // A value the host keeps only as a C string reads through the fallback.
    data().put(d.aiDictionaryRef(), "c", host::DataValue::ofString("plain", false));
    EXPECT_TRUE(d.getStringEntry("c", out));
    EXPECT_EQ("plain", out);
    EXPECT_EQ("plain", nuv::core::ai::__accessImpl(d)->getStringEntry("c"));
    EXPECT_EQ("", nuv::core::ai::__accessImpl(d)->getStringEntry("absent"));
}

TEST_F(HostDictionaryTest, PublicGettersWantTheExactType)
{
    Dictionary d;
    d.setIntEntry("i", 3);
    d.setFloatEntry("r", 2.5);
    d.setBoolEntry("b", true);
    double r = -1;
    long long i = -1;
    bool b = false;
    std::string s = "x";
    EXPECT_FALSE(d.getFloatEntry("i", r));
    EXPECT_FALSE(d.getIntEntry("r", i));
    EXPECT_FALSE(d.getBoolEntry("i", b));
    EXPECT_FALSE(d.getStringEntry("b", s));
    EXPECT_FALSE(d.getIntEntry("absent", i));
    EXPECT_EQ(-1, r);
    EXPECT_EQ(-1, i);
    EXPECT_FALSE(b);
    EXPECT_EQ("x", s);
    EXPECT_TRUE(d.getFloatEntry("r", r));
    EXPECT_EQ(2.5, r);
    EXPECT_TRUE(d.getBoolEntry("b", b));
    EXPECT_TRUE(b);
    // The implementation reads what it can: another type is 0.
    EXPECT_EQ(0.0, nuv::core::ai::__accessImpl(d)->getDoubleEntry("i"));
    EXPECT_EQ(3, nuv::core::ai::__accessImpl(d)->getIntEntry("i"));
}

TEST_F(HostDictionaryTest, IterationSkipsHiddenKeysAndClearKeepsThem)
{
    Dictionary d;
    data().put(d.aiDictionaryRef(), "-hidden", host::DataValue::ofInteger(1));
    d.setIntEntry("a", 1);
    data().put(d.aiDictionaryRef(), "-between", host::DataValue::ofInteger(2));
    d.setStringEntry("b", "two");

    std::vector<std::string> keys;
    for (Dictionary::Iterator it = d.begin(); !it.atEnd(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), keys);

    Dictionary::Iterator it = d.begin();
    std::unique_ptr<Entry> v = it.value();
    long long one = 0;
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->asInt(one));
    EXPECT_EQ(1, one);
    Dictionary::Iterator before = it++;
    EXPECT_EQ("a", before.key());
    EXPECT_EQ("b", it.key());
    EXPECT_NE(before, it);
    --it;  // backwards, hidden keys are not skipped
    EXPECT_EQ("-between", it.key());
    Dictionary::Iterator copy(it);
    EXPECT_EQ(copy, it);
    ++it;
    EXPECT_FALSE(it.atEnd());
    ++it;
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ("", it.key());
    EXPECT_FALSE(it.value());

    EXPECT_TRUE(d.clear());
    EXPECT_EQ((std::vector<std::string>{"-hidden", "-between"}), data().keys(d.aiDictionaryRef()));
}

TEST_F(HostDictionaryTest, ClearStopsAtTheFirstRefusedDeletion)
{
    Dictionary d;
    d.setIntEntry("a", 1);
    d.setIntEntry("b", 2);
    data().failDeletes = true;
    EXPECT_FALSE(d.clear());
    data().failDeletes = false;
    EXPECT_EQ(2u, data().keys(d.aiDictionaryRef()).size());
}

TEST_F(HostDictionaryTest, SettersLeaveTheOldValueWhenTheHostFails)
{
    Dictionary d;
    ASSERT_TRUE(d.setIntEntry("k", 5));
    long long v = 0;

    // Deleting the old entry fails: nothing is stored.
    data().failDeletes = true;
    EXPECT_FALSE(d.setBoolEntry("k", true));
    EXPECT_FALSE(d.setBoolEntry("new", true));
    data().failDeletes = false;
    EXPECT_TRUE(d.getIntEntry("k", v));
    EXPECT_EQ(5, v);
    EXPECT_FALSE(d.hasKey("new"));

    // Storing the new value fails: the old one is back, of every kind of setter.
    Dictionary sub;
    Array array;
    Entry six = Entry::FromInt(6);
    auto failOnce = [&](bool ok) {
        EXPECT_FALSE(ok);
        v = 0;
        EXPECT_TRUE(d.getIntEntry("k", v));
        EXPECT_EQ(5, v);
    };
    data().storesToFail = 1;
    failOnce(d.setIntEntry("k", 6));
    data().storesToFail = 1;
    failOnce(d.setStringEntry("k", "six"));
    data().storesToFail = 1;
    failOnce(d.setFloatEntry("k", 6.0));
    data().storesToFail = 1;
    failOnce(d.setDictEntry("k", sub));
    data().storesToFail = 1;
    failOnce(d.setArrayEntry("k", array));
    data().storesToFail = 1;
    failOnce(d.setEntry("k", six));
    EXPECT_EQ(1, count(sub.aiDictionaryRef()));
    EXPECT_EQ(1, count(array.aiArrayRef()));
}

// A replace keeps the key's place, whether the host takes the new value or refuses it.
TEST_F(HostDictionaryTest, AReplaceKeepsTheKeyOrder)
{
    Dictionary d;
    for (const char* k : {"a", "k", "z"})
        ASSERT_TRUE(d.setIntEntry(k, 1));
    const std::vector<std::string> order = {"a", "k", "z"};
    struct Case {
        const char* name;
        int refused;
        bool stored;
    } cases[] = {{"refused", 1, false}, {"taken", 0, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        data().storesToFail = c.refused;
        EXPECT_EQ(c.stored, d.setStringEntry("k", "new"));
        EXPECT_EQ(order, data().keys(d.aiDictionaryRef()));
    }
    // A key deleted and set again after another change goes to the end.
    ASSERT_TRUE(d.deleteEntry("k"));
    ASSERT_TRUE(d.setIntEntry("b", 2));
    ASSERT_TRUE(d.setIntEntry("k", 3));
    EXPECT_EQ((std::vector<std::string>{"a", "z", "b", "k"}), data().keys(d.aiDictionaryRef()));
}

TEST_F(HostDictionaryTest, SharedSubDictionaryHasOneWrapperAndOneHostReference)
{
    Dictionary d;
    _AIDictionary* subHandle = nullptr;
    {
        Dictionary sub;
        sub.setIntEntry("n", 1);
        ASSERT_TRUE(d.setDictEntry("sub", sub));
        subHandle = sub.aiDictionaryRef();
    }
    EXPECT_EQ(1, count(subHandle));  // the parent's hold
    IllustratorDictionary* impl = nuv::core::ai::__accessImpl(d);
    IllustratorDictionary* a = impl->getDictEntry("sub");
    IllustratorDictionary* b = impl->getDictEntry("sub");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(2, DictRegistry::count(subHandle));
    EXPECT_EQ(2, count(subHandle));  // the parent's and the wrapper's
    EXPECT_EQ(2, a->__internalRefCount());

    Dictionary pub1, pub2;
    EXPECT_TRUE(d.getDictEntry("sub", pub1));
    EXPECT_TRUE(d.getDictEntry("sub", pub2));
    EXPECT_EQ(pub1, pub2);
    EXPECT_EQ(4, DictRegistry::count(subHandle));
    EXPECT_EQ(2, count(subHandle));
    a->release();
    b->release();
    long long n = 0;
    EXPECT_TRUE(pub1.getIntEntry("n", n));
    EXPECT_EQ(1, n);
}

TEST_F(HostDictionaryTest, NewAndEmptyHandles)
{
    Dictionary a, b;
    EXPECT_NE(nullptr, a.aiDictionaryRef());
    EXPECT_NE(a, b);
    EXPECT_EQ(1, count(a.aiDictionaryRef()));
    Dictionary copy(a);
    EXPECT_EQ(a, copy);
    copy = copy;
    EXPECT_EQ(a, copy);
    EXPECT_EQ(1, count(a.aiDictionaryRef()));

    Dictionary empty((_AIDictionary*)nullptr), empty2((_AIDictionary*)nullptr);
    EXPECT_EQ(nullptr, empty.aiDictionaryRef());
    EXPECT_EQ(empty, empty2);
    EXPECT_NE(empty, a);
    long long i = 4;
    EXPECT_FALSE(empty.setIntEntry("x", 1));
    EXPECT_FALSE(empty.getIntEntry("x", i));
    EXPECT_FALSE(empty.hasKey("x"));
    EXPECT_FALSE(empty.clear());
    EXPECT_FALSE(a.setDictEntry("x", empty));
    EXPECT_EQ(4, i);
    Dictionary::Iterator e1 = empty.begin(), e2 = empty.begin();
    EXPECT_TRUE(e1.atEnd());
    EXPECT_EQ("", e1.key());
    EXPECT_FALSE(e1.value());
    EXPECT_EQ(e1, e2);
    EXPECT_NE(e1, a.begin());
}

TEST_F(HostDictionaryTest, WrappersGiveReferencesBackOnlyWhileADocumentIsOpen)
{
    _AIDictionary* h = nullptr;
    {
        Dictionary d;
        h = d.aiDictionaryRef();
        host.setCurrentDocument(nullptr);
    }
    host.setCurrentDocument(document);
    EXPECT_EQ(1, count(h));
    data().release(h);
}

TEST_F(HostDictionaryTest, ArtEntriesAndTheArtsOwnDictionary)
{
    AIArtHandle h = doc().newArt(kArtTypePath, AIRealRect{0, 10, 10, 0});
    doc().placeArt(h, kPaintOrderAbove, nullptr);
    nuv::core::Art art(h);
    Dictionary d;
    EXPECT_TRUE(d.setArtEntry("art", art));
    EXPECT_EQ(kUIDREFEntryType, stored(d.aiDictionaryRef(), "art")->type);
    nuv::core::Art back;
    EXPECT_TRUE(d.getArtEntry("art", back));
    EXPECT_EQ(art, back);
    nuv::core::UID uid;
    EXPECT_TRUE(d.getUIDEntry("art", uid));
    std::unique_ptr<nuv::core::UID> own(art.uid());
    EXPECT_EQ(*own, uid);
    nuv::core::Art none;
    EXPECT_FALSE(d.setArtEntry("none", none));
    EXPECT_FALSE(d.getArtEntry("absent", back));
    d.setIntEntry("i", 1);
    EXPECT_FALSE(d.getUIDEntry("i", uid));

    // The art's dictionary is made on request and shared by every wrapper of it.
    IllustratorDictionary* a = IllustratorDictionary::acquire((ArtObject* const&)h);
    IllustratorDictionary* b = IllustratorDictionary::acquire((ArtObject* const&)h);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(2, count(a->dictionaryRef()));  // the art's and the wrapper's
    a->setIntEntry("tag", 9);
    EXPECT_EQ(9, b->getIntEntry("tag"));
    a->release();
    b->release();
    EXPECT_EQ(nullptr, IllustratorDictionary::acquire((ArtObject* const&)(ArtObject*)nullptr));
    kept = 1;
}

TEST_F(HostDictionaryTest, ClosingADocumentFreesWhatItOwns)
{
    AIDocumentHandle other = host.newDocument("Other");
    host.setCurrentDocument(other);
    {
        IllustratorDictionary* d = IllustratorDictionary::CurrentDocumentDictionary();
        ASSERT_NE(nullptr, d);
        d->setIntEntry("x", 1);
        Dictionary sub;
        d->setDictEntry("sub", nuv::core::ai::__accessImpl(sub));
        d->release();
    }
    EXPECT_EQ(2u, data().liveOwnedBy(other));
    ASSERT_TRUE(host.closeDocument(other));
    EXPECT_EQ(0u, data().liveOwnedBy(other));
    host.setCurrentDocument(document);
}

// Mended: a wrapper kept past its document's close is off its key. When the host hands its value
// out again to an object of the open document, that object gets a wrapper of its own, and letting
// the old one go gives nothing back to the host: the open document's data stays.
TEST_F(HostDictionaryTest, AWrapperKeptPastItsDocumentsCloseNeverReachesAReusedHandle)
{
    enum Kind { Dict, Arr, Ent };
    struct Case {
        const char* name;
        Kind kind;
        // Host references on the reused value while the new wrapper holds it: the holder's and
        // the wrapper's (an entry is handed out afresh, the wrapper's only).
        int held;
    };
    const Case cases[] = {{"dictionary", Dict, 2}, {"array", Arr, 2}, {"entry", Ent, 1}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary holder;
        AIDocumentHandle old = host.newDocument("Old");
        host.setCurrentDocument(old);
        // Only the case's object: the host hands out the value freed last.
        Dictionary staleDict(nullptr);
        Array staleArray(nullptr);
        Entry staleEntry;
        if (c.kind == Dict)
            staleDict = Dictionary();
        else if (c.kind == Arr)
            staleArray = Array();
        else
            staleEntry = Entry::FromInt(1);
        const void* h = c.kind == Dict ? (const void*)staleDict.aiDictionaryRef()
                        : c.kind == Arr ? (const void*)staleArray.aiArrayRef()
                                        : (const void*)staleEntry.aiEntryRef();
        ASSERT_TRUE(host.closeDocument(old));
        ASSERT_EQ(document, host.currentDocument());
        data().reuseFreedHandles(true);
        host::DataValue v;
        if (c.kind == Ent) {
            v = host::DataValue::ofInteger(5);
        } else {
            void* made = data().create(c.kind == Dict ? host::DataTable::DictionaryKind : host::DataTable::ArrayKind);
            ASSERT_EQ(h, made);
            if (c.kind == Dict)
                data().put(made, "mine", host::DataValue::ofInteger(5));
            else
                data().array(made)->push_back(host::DataValue::ofInteger(5));
            v.type = c.kind == Dict ? kDictionaryEntryType : kArrayEntryType;
            v.object = made;
        }
        ASSERT_TRUE(data().put(holder.aiDictionaryRef(), "v", v));
        if (c.kind != Ent)
            data().release(h);

        Dictionary gotDict(nullptr);
        Array gotArray(nullptr);
        Entry gotEntry;
        if (c.kind == Dict) {
            ASSERT_TRUE(holder.getDictEntry("v", gotDict));
            ASSERT_EQ(h, gotDict.aiDictionaryRef());
            EXPECT_NE(staleDict, gotDict);
        } else if (c.kind == Arr) {
            ASSERT_TRUE(holder.getArrayEntry("v", gotArray));
            ASSERT_EQ(h, gotArray.aiArrayRef());
            EXPECT_NE(staleArray, gotArray);
        } else {
            ASSERT_TRUE(holder.getEntry("v", gotEntry));
            ASSERT_EQ(h, gotEntry.aiEntryRef());
            EXPECT_NE(staleEntry, gotEntry);
        }
        data().reuseFreedHandles(false);
        staleDict = Dictionary(nullptr);
        staleArray = Array(nullptr);
        staleEntry = Entry();
        EXPECT_EQ(c.held, count(h));
        long long x = 0;
        if (c.kind == Dict)
            EXPECT_TRUE(gotDict.getIntEntry("mine", x));
        else if (c.kind == Arr)
            EXPECT_TRUE(gotArray.getIntEntry(0, x));
        else
            EXPECT_TRUE(gotEntry.asInt(x));
        EXPECT_EQ(5, x);
        gotDict = Dictionary(nullptr);
        gotArray = Array(nullptr);
        gotEntry = Entry();
        // The holder's value is as it was stored.
        if (c.kind == Dict) {
            EXPECT_EQ(1, count(h));
            EXPECT_NE(nullptr, stored(h, "mine"));
        } else if (c.kind == Arr) {
            EXPECT_EQ(1, count(h));
            ASSERT_NE(nullptr, data().array(h));
            EXPECT_EQ(1u, data().array(h)->size());
        }
    }
}

// Mended: the document dictionary the current-document object keeps goes without a host release
// once its document closed, so the value, handed out again to the next document's dictionary, keeps
// that dictionary and its data.
TEST_F(HostDictionaryTest, TheKeptDocumentDictionaryOfAClosedDocumentLeavesTheNextOnesAlone)
{
    AIDocumentHandle old = host.newDocument("Old");
    host.setCurrentDocument(old);
    nuv::plugin::CurrentDocument* current = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, current);
    IllustratorDictionary* dict = current->dictionary();
    ASSERT_NE(nullptr, dict);
    _AIDictionary* h = dict->dictionaryRef();
    dict->release();
    ASSERT_TRUE(host.closeDocument(old));
    data().reuseFreedHandles(true);
    AIDictionaryRef next = data().documentDictionary(document);
    data().reuseFreedHandles(false);
    ASSERT_EQ(h, next);
    data().put(next, "mine", host::DataValue::ofInteger(5));
    // The current-document object of the closed document goes now.
    current = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(1, count(next));
    EXPECT_NE(nullptr, stored(next, "mine"));
    kept = 1;
}

// Mended: a dictionary, array, entry or iterator kept past its document's close is dead for every
// call. When the host hands its value out again to an object of the open document, reads through
// the kept one answer nothing, writes and clears change nothing and answer failure, and letting it
// go gives nothing back: the open document's object stays as it was made.
TEST_F(HostDictionaryTest, AWrapperKeptPastItsDocumentsCloseIsDeadForEveryCall)
{
    Dictionary keptDict(nullptr);
    Array keptArray(nullptr);
    Entry keptEntry;
    std::unique_ptr<Dictionary::Iterator> keptIter;
    struct Case {
        const char* name;
        // Made while the old document is current: the object made last there.
        std::function<void()> keep;
        // The open document's object with one value, 5 under "mine" (or at 0): made with the
        // value freed last.
        std::function<void*()> fresh;
        std::function<void()> calls;
        std::function<void()> letGo;
        std::function<void(void* fresh)> unchanged;
    };
    auto freshDict = [&] {
        void* d = data().create(host::DataTable::DictionaryKind);
        data().put(d, "mine", host::DataValue::ofInteger(5));
        return d;
    };
    auto dictUnchanged = [&](void* d) {
        EXPECT_EQ(std::vector<std::string>{"mine"}, data().keys(d));
        ASSERT_NE(nullptr, stored(d, "mine"));
        EXPECT_EQ(5, stored(d, "mine")->integer);
    };
    void* iterated = nullptr;
    const Case cases[] = {
        {"dictionary", [&] { keptDict = Dictionary(); }, freshDict,
         [&] {
             long long x = 0;
             Dictionary sub(nullptr);
             EXPECT_FALSE(keptDict.hasKey("mine"));
             EXPECT_FALSE(keptDict.getIntEntry("mine", x));
             EXPECT_FALSE(keptDict.getDictEntry("mine", sub));
             EXPECT_FALSE(keptDict.setIntEntry("mine", 7));
             EXPECT_FALSE(keptDict.setStringEntry("other", "x"));
             EXPECT_FALSE(keptDict.deleteEntry("mine"));
             EXPECT_FALSE(keptDict.clear());
             EXPECT_TRUE(keptDict.begin().atEnd());
             EXPECT_EQ(nullptr, keptDict.aiDictionaryRef());
         },
         [&] { keptDict = Dictionary(nullptr); }, dictUnchanged},
        {"array", [&] { keptArray = Array(); },
         [&] {
             void* a = data().create(host::DataTable::ArrayKind);
             data().array(a)->push_back(host::DataValue::ofInteger(5));
             return a;
         },
         [&] {
             long long x = 0;
             EXPECT_EQ(0u, keptArray.count());
             EXPECT_FALSE(keptArray.getIntEntry(0, x));
             EXPECT_FALSE(keptArray.setIntEntry(0, 7));
             EXPECT_FALSE(keptArray.appendEntry(Entry::FromInt(3)));
             EXPECT_FALSE(keptArray.deleteEntry(0));
             EXPECT_FALSE(keptArray.clear());
             EXPECT_EQ(nullptr, keptArray.aiArrayRef());
         },
         [&] { keptArray = Array(nullptr); },
         [&](void* a) {
             ASSERT_EQ(1u, data().array(a)->size());
             EXPECT_EQ(5, data().array(a)->at(0).integer);
         }},
        {"entry", [&] { keptEntry = Entry::FromInt(1); },
         [&] { return (void*)data().newEntry(host::DataValue::ofInteger(5)); },
         [&] {
             long long x = 0;
             EXPECT_EQ(0, keptEntry.entryType());
             EXPECT_FALSE(keptEntry.asInt(x));
             EXPECT_EQ(nullptr, keptEntry.aiEntryRef());
         },
         [&] { keptEntry = Entry(); },
         [&](void* e) {
             ASSERT_NE(nullptr, data().entry(e));
             EXPECT_EQ(5, data().entry(e)->integer);
         }},
        {"iterator",
         [&] {
             // The dictionary outlives its iterator, which borrows it.
             keptDict = Dictionary();
             keptDict.setIntEntry("k", 1);
             keptIter.reset(new Dictionary::Iterator(keptDict.begin()));
         },
         // The iterator walks a dictionary of the open document, made before the values come back.
         [&] {
             data().reuseFreedHandles(false);
             iterated = freshDict();
             data().reuseFreedHandles(true);
             void* it = data().newIterator(iterated);
             data().release(iterated);
             return it;
         },
         [&] {
             EXPECT_TRUE(keptIter->atEnd());
             EXPECT_EQ("", keptIter->key());
             EXPECT_FALSE(keptIter->value());
             ++*keptIter;
         },
         [&] {
             keptIter.reset();
             keptDict = Dictionary(nullptr);
         },
         [&](void* it) {
             ASSERT_NE(nullptr, data().currentKey(it));
             EXPECT_EQ("mine", *data().currentKey(it));
             dictUnchanged(iterated);
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIDocumentHandle old = host.newDocument("Old");
        host.setCurrentDocument(old);
        c.keep();
        ASSERT_TRUE(host.closeDocument(old));
        ASSERT_EQ(document, host.currentDocument());
        data().reuseFreedHandles(true);
        void* fresh = c.fresh();
        data().reuseFreedHandles(false);
        c.calls();
        c.letGo();
        EXPECT_EQ(1, count(fresh));
        c.unchanged(fresh);
        data().release(fresh);
    }
}

// Mended: a wrapper's document is the one that owns its object, taken from the container it came
// from: a dictionary of no document, first read while a document is open, gives its reference back
// after that document closed; another document's sub-dictionary read while this one is current
// answers nothing once its own document closed, and letting it go leaves this one's data alone.
TEST_F(HostDictionaryTest, AWrappersDocumentIsTheOneThatOwnsItsObject)
{
    {
        host.setCurrentDocument(nullptr);
        Dictionary outer;
        void* sub = data().create(host::DataTable::DictionaryKind);
        host::DataValue v;
        v.type = kDictionaryEntryType;
        v.object = sub;
        ASSERT_TRUE(data().put(outer.aiDictionaryRef(), "sub", v));
        data().release(sub);
        AIDocumentHandle a = host.newDocument("A");
        host.setCurrentDocument(a);
        {
            Dictionary got(nullptr);
            ASSERT_TRUE(outer.getDictEntry("sub", got));
            EXPECT_EQ(2, count(sub));
            ASSERT_TRUE(host.closeDocument(a));
            host.setCurrentDocument(document);
            EXPECT_TRUE(got.setIntEntry("x", 1));
        }
        EXPECT_EQ(1, count(sub));
    }
    {
        AIDocumentHandle a = host.newDocument("A");
        host.setCurrentDocument(a);
        Dictionary holder;
        {
            Dictionary sub;
            sub.setIntEntry("x", 1);
            ASSERT_TRUE(holder.setDictEntry("sub", sub));
        }
        host.setCurrentDocument(document);
        Dictionary got(nullptr);
        ASSERT_TRUE(holder.getDictEntry("sub", got));
        _AIDictionary* h = got.aiDictionaryRef();
        ASSERT_TRUE(host.closeDocument(a));
        data().reuseFreedHandles(true);
        void* mine = data().create(host::DataTable::DictionaryKind);
        data().reuseFreedHandles(false);
        ASSERT_EQ((void*)h, mine);
        data().put(mine, "mine", host::DataValue::ofInteger(5));
        long long x = 0;
        EXPECT_FALSE(got.getIntEntry("mine", x));
        got = Dictionary(nullptr);
        EXPECT_EQ(1, count(mine));
        EXPECT_NE(nullptr, stored(mine, "mine"));
        data().release(mine);
    }
}

// Mended: a dictionary made under one document and stored in another's lives while that one holds
// it. The first document's close used to free it under the second's count and hand its value to
// the second document's next dictionary, whose data the second's entry then read, wrote and freed.
TEST_F(HostDictionaryTest, AnEntryStoredInAnotherDocumentOutlivesTheDocumentItWasMadeIn)
{
    // Stores a dictionary the host keeps for the first document (with "x" = 1) as holder's "sub".
    auto keep = [&](AIDictionaryRef kept, Dictionary& holder) {
        ASSERT_NE(nullptr, kept);
        ASSERT_TRUE(data().put(kept, "x", host::DataValue::ofInteger(1)));
        host::DataValue v;
        v.type = kDictionaryEntryType;
        v.object = kept;
        ASSERT_TRUE(data().put(holder.aiDictionaryRef(), "sub", v));
    };
    struct Case {
        const char* name;
        // Stores a dictionary made under a (with "x" = 1) as holder's "sub"; only it of a's is left.
        std::function<void(AIDocumentHandle a, Dictionary& holder)> store;
    } cases[] = {
        {"setDictEntry",
         [&](AIDocumentHandle a, Dictionary& holder) {
             host.setCurrentDocument(a);
             Dictionary sub;
             sub.setIntEntry("x", 1);
             host.setCurrentDocument(document);
             ASSERT_TRUE(holder.setDictEntry("sub", sub));
         }},
        {"setEntry of the first document's entry",
         [&](AIDocumentHandle a, Dictionary& holder) {
             host.setCurrentDocument(a);
             Dictionary sub;
             sub.setIntEntry("x", 1);
             {
                 Entry e = Entry::FromDict(sub);
                 host.setCurrentDocument(document);
                 ASSERT_TRUE(holder.setEntry("sub", e));
             }
         }},
        {"an entry copied over",
         [&](AIDocumentHandle a, Dictionary& holder) {
             host.setCurrentDocument(a);
             Dictionary theirs;
             {
                 Dictionary sub;
                 sub.setIntEntry("x", 1);
                 ASSERT_TRUE(theirs.setDictEntry("sub", sub));
             }
             Entry e;
             ASSERT_TRUE(theirs.getEntry("sub", e));
             host.setCurrentDocument(document);
             ASSERT_TRUE(holder.setEntry("sub", e));
             host.setCurrentDocument(a);
             ASSERT_TRUE(theirs.deleteEntry("sub"));
         }},
        {"the document's own dictionary",
         [&](AIDocumentHandle a, Dictionary& holder) { keep(data().documentDictionary(a), holder); }},
        {"an art's dictionary",
         [&](AIDocumentHandle a, Dictionary& holder) {
             host.setCurrentDocument(a);
             AIArtHandle art = doc().newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
             doc().tree.place(art, kPaintOrderInsideOnTop, doc().layers.nth(0)->group);
             host.setCurrentDocument(document);
             keep(data().artDictionary(a, art), holder);
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary holder;
        AIDocumentHandle a = host.newDocument("A");
        c.store(a, holder);
        const void* sub = stored(holder.aiDictionaryRef(), "sub")->object;
        ASSERT_TRUE(host.closeDocument(a));
        host.setCurrentDocument(document);
        EXPECT_EQ(1, count(sub));
        // The second document's new dictionary takes the value freed last, never the held one.
        data().reuseFreedHandles(true);
        Dictionary mine;
        data().reuseFreedHandles(false);
        ASSERT_TRUE(mine.setIntEntry("mine", 5));
        EXPECT_NE(sub, (const void*)mine.aiDictionaryRef());
        {
            Dictionary got(nullptr);
            ASSERT_TRUE(holder.getDictEntry("sub", got));
            long long x = 0;
            EXPECT_TRUE(got.getIntEntry("x", x));
            EXPECT_EQ(1, x);
            EXPECT_FALSE(got.hasKey("mine"));
            EXPECT_TRUE(got.setIntEntry("y", 2));
            EXPECT_TRUE(holder.deleteEntry("sub"));
        }
        EXPECT_EQ(std::vector<std::string>{"mine"}, data().keys(mine.aiDictionaryRef()));
        EXPECT_EQ(1, count(mine.aiDictionaryRef()));
        EXPECT_EQ(0, count(sub));
    }
}

// Mended: new art given the value of disposed art starts without a dictionary; the host kept the
// old art's under the value, so that a write through the old art's dictionary showed in the new's.
TEST_F(HostDictionaryTest, ArtGivenADisposedArtsValueStartsWithoutItsDictionary)
{
    host::ArtTree::reuseFreedHandles(true);
    AIArtHandle layer = doc().layers.nth(0)->group;
    auto place = [&] { return placePath(); };
    enum How { Itself, WithItsGroup, AsMaskOfDisposedArt, AsMaskDeleted };
    struct Case {
        const char* name;
        How how;
    } cases[] = {{"disposed itself", Itself},
                 {"disposed with its group", WithItsGroup},
                 {"its mask's art", AsMaskOfDisposedArt},
                 {"its mask's art, the mask deleted", AsMaskDeleted}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The group it is in, or the art it is the mask of.
        AIArtHandle other = nullptr;
        AIArtHandle h = nullptr;
        if (c.how == Itself || c.how == WithItsGroup)
            h = place();
        if (c.how == WithItsGroup) {
            other = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
            doc().tree.place(other, kPaintOrderInsideOnTop, layer);
            doc().tree.place(h, kPaintOrderInsideOnTop, other);
        } else if (c.how == AsMaskOfDisposedArt || c.how == AsMaskDeleted) {
            other = place();
            ASSERT_TRUE(doc().masks.create(other));
            h = doc().masks.mask(static_cast<AIMaskRef>(doc().art(other)->mask))->art;
        }
        // Only the host keeps the old art's dictionary: no object of the old art is left.
        std::unique_ptr<nuv::core::Art> old(new nuv::core::Art(h));
        std::unique_ptr<Dictionary> oldDict(old->dictionary());
        ASSERT_TRUE(oldDict);
        ASSERT_TRUE(oldDict->setIntEntry("old", 1));
        if (c.how == Itself)
            ASSERT_TRUE(old->dispose());
        else if (c.how == AsMaskDeleted)
            ASSERT_EQ(kNoErr, nuv::plugin::acquireSuite<AIMaskSuite>()->DeleteMask(other));
        else
            ASSERT_TRUE(nuv::core::Art(other).dispose());
        old.reset();
        // The group's or masked art's value was freed last.
        AIArtHandle filler = c.how == WithItsGroup || c.how == AsMaskOfDisposedArt ? place() : nullptr;
        AIArtHandle again = place();
        ASSERT_EQ(h, again);
        nuv::core::Art fresh(again);
        std::unique_ptr<Dictionary> freshDict(fresh.dictionary());
        ASSERT_TRUE(freshDict);
        EXPECT_NE(oldDict->aiDictionaryRef(), freshDict->aiDictionaryRef());
        EXPECT_FALSE(freshDict->hasKey("old"));
        oldDict->setIntEntry("later", 2);
        EXPECT_FALSE(freshDict->hasKey("later"));
        oldDict.reset();
        freshDict.reset();
        EXPECT_TRUE(fresh.dispose());
        if (filler)
            doc().disposeArt(filler);
        if (c.how == AsMaskDeleted)
            doc().disposeArt(other);
    }
    host::ArtTree::reuseFreedHandles(false);
}

// Mended: DisposeArt freed art that another record of the host went on naming (a plug-in group's
// edit or result art, a symbol's definition, a mask's art), and so did a group it was moved into;
// new art took the value, became that record's art, dictionary and all, and went when the record
// did. Such art stays where its record keeps it, and is the record's to let go.
TEST_F(HostDictionaryTest, ArtAnotherRecordHoldsIsNotLetGo)
{
    using nuv::core::Art;
    host::ArtTree::reuseFreedHandles(true);
    auto place = [&] { return placePath(); };
    struct Case {
        const char* name;
        // Makes the holder; answers the art it holds and sets what ends the holder.
        std::function<Art*(std::function<bool()>& end)> make;
    } cases[] = {
        {"a plug-in group's edit art",
         [&](std::function<bool()>& end) {
             Art p(nuv::core::PluginGroupArtType, nuv::core::AboveAllPaintOrder, nullptr);
             end = [p]() mutable { return p.dispose(); };
             return p.customArt()->editableArt().release();
         }},
        {"a plug-in group's result art",
         [&](std::function<bool()>& end) {
             Art p(nuv::core::PluginGroupArtType, nuv::core::AboveAllPaintOrder, nullptr);
             end = [p]() mutable { return p.dispose(); };
             return p.customArt()->viewableArt().release();
         }},
        {"a symbol's definition",
         [&](std::function<bool()>& end) {
             nuv::core::Symbol s = nuv::core::Symbol::create(Art(place()));
             end = [s]() mutable { return s.dispose(); };
             return s.sourceArt();
         }},
        {"a mask's art",
         [&](std::function<bool()>& end) {
             Art owner(place());
             EXPECT_TRUE(owner.mask()->create());
             end = [owner]() mutable { return owner.dispose(); };
             return owner.mask()->maskArt();
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<bool()> end;
        std::unique_ptr<Art> held(c.make(end));
        ASSERT_TRUE(held && held->valid());
        AIArtHandle h = held->aiArtHandle();
        {
            std::unique_ptr<Dictionary> dict(held->dictionary());
            ASSERT_TRUE(dict && dict->setIntEntry("held", 1));
        }
        // Neither moved into art that goes nor disposed itself.
        {
            Art group(nuv::core::GroupArtType, nuv::core::AboveAllPaintOrder, nullptr);
            held->reorder(nuv::core::InsideOnTopPaintOrder, &group);
            EXPECT_TRUE(group.dispose());
        }
        ASSERT_NE(nullptr, doc().art(h));
        EXPECT_FALSE(held->dispose());
        held.reset();
        ASSERT_NE(nullptr, doc().art(h));
        AIArtHandle fresh = place();
        EXPECT_NE(h, fresh);
        {
            Art again(h);
            std::unique_ptr<Dictionary> dict(again.dictionary());
            ASSERT_TRUE(dict);
            EXPECT_TRUE(dict->hasKey("held"));
        }
        EXPECT_TRUE(end());
        EXPECT_EQ(nullptr, doc().art(h));
        EXPECT_NE(nullptr, doc().art(fresh));
        doc().disposeArt(fresh);
    }
    host::ArtTree::reuseFreedHandles(false);
}

// Mended: the iterator begin() returns borrowed its dictionary (only copies held it), so using or
// only destroying it after its Dictionary object went read freed memory. Every iterator holds its
// dictionary now, and one whose document closed answers as a dead wrapper does.
TEST_F(HostDictionaryTest, AnIteratorHoldsItsDictionaryInEveryCopy)
{
    struct Case {
        const char* name;
        bool closeDocument;
        std::function<void(std::unique_ptr<Dictionary::Iterator>&)> use;
    } cases[] = {
        {"used", false,
         [](std::unique_ptr<Dictionary::Iterator>& it) {
             EXPECT_EQ("a", it->key());
             ++*it;
             EXPECT_EQ("b", it->key());
             std::unique_ptr<Entry> v = it->value();
             long long x = 0;
             ASSERT_TRUE(v);
             EXPECT_TRUE(v->asInt(x));
             EXPECT_EQ(2, x);
             ++*it;
             EXPECT_TRUE(it->atEnd());
         }},
        {"only destroyed", false, [](std::unique_ptr<Dictionary::Iterator>& it) { it.reset(); }},
        {"copied", false,
         [](std::unique_ptr<Dictionary::Iterator>& it) {
             Dictionary::Iterator copy(*it);
             it.reset();
             EXPECT_EQ("a", copy.key());
             Dictionary::Iterator assigned = copy;
             ++copy;
             EXPECT_EQ("b", copy.key());
             EXPECT_EQ("a", assigned.key());
         }},
        {"its document closed", true,
         [](std::unique_ptr<Dictionary::Iterator>& it) {
             EXPECT_TRUE(it->atEnd());
             EXPECT_EQ("", it->key());
             EXPECT_FALSE(it->value());
             ++*it;
             --*it;
             Dictionary::Iterator copy(*it);
             EXPECT_TRUE(copy.atEnd());
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIDocumentHandle own = c.closeDocument ? host.newDocument("Own") : document;
        host.setCurrentDocument(own);
        std::unique_ptr<Dictionary> dict(new Dictionary);
        dict->setIntEntry("a", 1);
        dict->setIntEntry("b", 2);
        std::unique_ptr<Dictionary::Iterator> it(new Dictionary::Iterator(dict->begin()));
        dict.reset();
        if (c.closeDocument) {
            ASSERT_TRUE(host.closeDocument(own));
            host.setCurrentDocument(document);
        }
        c.use(it);
        it.reset();
    }
}
