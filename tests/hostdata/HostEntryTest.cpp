/*
 * Exercises the public Entry wrapper against the in-process host data fixture. It covers how host
 * entry type codes map to public entry types, what each factory creates on the host, and how the
 * as-accessors convert or refuse. It also checks how wrappers and host references are counted.
 * Entries come from the Entry factories or from the fixture's raw helper, and results are checked
 * both through the public API and through the fixture's host-side view (data(), count,
 * EntryRegistry::count). Failed conversions are expected to leave the caller's output untouched,
 * so several tests fill in the outputs before the call.
 */
#include "tests/hostdata/HostDataFixture.h"

#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"

using nuv::core::ai::Array;
using nuv::core::ai::Dictionary;
using nuv::core::ai::Entry;
using nuv::plugin::IllustratorEntry;

// The raw helper creates host entries with any type code, including codes no Entry factory
// produces, so the type mapping can be checked for each code.
class HostEntryTest : public HostDataFixture {
protected:
    // A host entry of a type the framework makes none of.
    AIEntryRef raw(AIEntryType type)
    {
        host::DataValue v;
        v.type = type;
        return data().newEntry(v);
    }
};

TEST_F(HostEntryTest, HostTypesMapToPublicTypes)
{
    // Each case pairs a host type code with the public type the wrapper must report. Codes with no
    // public counterpart, including 0 and 99, must report UnknownEntryType.
    struct Case {
        AIEntryType host;
        Entry::Type pub;
    } cases[] = {{1, Entry::IntEntryType},     {2, Entry::BoolEntryType},    {3, Entry::FloatEntryType},
                 {4, Entry::StringEntryType},  {26, Entry::StringEntryType}, {7, Entry::BinaryEntryType},
                 {17, Entry::UIDEntryType},    {21, Entry::ArtStyleEntryType}, {9, Entry::UnknownEntryType},
                 {15, Entry::UnknownEntryType}, {0, Entry::UnknownEntryType}, {99, Entry::UnknownEntryType}};
    for (Case const& c : cases) {
        Entry e(raw(c.host));  // the wrapper adopts the host's reference
        EXPECT_EQ(c.pub, e.entryType()) << c.host;
    }
    Dictionary d;
    Array a;
    // The art is placed in the document before FromArt wraps it as a UID entry.
    AIArtHandle art = doc().newArt(kArtTypePath, AIRealRect{0, 1, 1, 0});
    doc().placeArt(art, kPaintOrderAbove, nullptr);
    EXPECT_EQ(Entry::DictEntryType, Entry::FromDict(d).entryType());
    EXPECT_EQ(Entry::ArrayEntryType, Entry::FromArray(a).entryType());
    EXPECT_EQ(Entry::UIDEntryType, Entry::FromArt(nuv::core::Art(art)).entryType());
    // Type 17 maps to a UID but does not convert.
    Entry e(raw(kUIDEntryType));
    nuv::core::UID uid;
    EXPECT_FALSE(e.asUID(uid));

    // And the other way: what each factory makes.
    EXPECT_EQ(kBooleanEntryType, data().entry(Entry::FromBool(true).aiEntryRef())->type);
    EXPECT_EQ(kIntegerEntryType, data().entry(Entry::FromInt(1).aiEntryRef())->type);
    EXPECT_EQ(kRealEntryType, data().entry(Entry::FromFloat(1).aiEntryRef())->type);
    EXPECT_EQ(kUnicodeStringEntryType, data().entry(Entry::FromString("s").aiEntryRef())->type);
    EXPECT_EQ(kDictionaryEntryType, data().entry(Entry::FromDict(Dictionary()).aiEntryRef())->type);
    EXPECT_EQ(kArrayEntryType, data().entry(Entry::FromArray(Array()).aiEntryRef())->type);
}

TEST_F(HostEntryTest, FactoriesAndConversions)
{
    bool b = false;
    long long i = 42;
    double r = 0;
    std::string s;
    EXPECT_TRUE(Entry::FromBool(true).asBool(b));
    EXPECT_TRUE(b);
    // asInt refuses a boolean entry and leaves i at its earlier 42.
    EXPECT_FALSE(Entry::FromBool(true).asInt(i));
    EXPECT_EQ(42, i);
    // 4294967297 is 2^32 + 1, and it reads back as 1, so only the low 32 bits of the integer
    // survive.
    EXPECT_TRUE(Entry::FromInt(4294967297LL).asInt(i));
    EXPECT_EQ(1, i);
    EXPECT_TRUE(Entry::FromInt(-1).asInt(i));
    EXPECT_EQ(-1, i);
    // NaN reads back as 0, and 1e300 reads back as kFloatMax instead of overflowing.
    EXPECT_TRUE(Entry::FromFloat(std::nan("")).asFloat(r));
    EXPECT_EQ(0.0, r);
    EXPECT_TRUE(Entry::FromFloat(1e300).asFloat(r));
    EXPECT_EQ(kFloatMax, r);
    Entry text = Entry::FromString("\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(Entry::StringEntryType, text.entryType());
    EXPECT_TRUE(text.asString(s));
    EXPECT_EQ("\xE6\x97\xA5\xE6\x9C\xAC", s);
    EXPECT_FALSE(text.asFloat(r));

    Dictionary d;
    d.setIntEntry("k", 3);
    // A dictionary built from a null handle serves as an empty output for asDict.
    Dictionary dOut((_AIDictionary*)nullptr);
    Entry de = Entry::FromDict(d);
    EXPECT_TRUE(de.asDict(dOut));
    EXPECT_EQ(d, dOut);  // the shared wrapper of the same host dictionary
    EXPECT_EQ(2, count(d.aiDictionaryRef()));  // the wrapper's and the entry's

    Array a;
    a.appendEntry(Entry::FromInt(5));
    Array aOut((_AIArray*)nullptr);
    EXPECT_TRUE(Entry::FromArray(a).asArray(aOut));
    EXPECT_EQ(a, aOut);
    // The failed asDict on an array entry must leave dOut holding the dictionary from the earlier
    // successful call.
    EXPECT_FALSE(Entry::FromArray(a).asDict(dOut));
    EXPECT_EQ(d, dOut);

    // A C-string entry of the host reads as a string.
    Entry ce(data().newEntry(host::DataValue::ofString("plain", false)));
    EXPECT_TRUE(ce.asString(s));
    EXPECT_EQ("plain", s);
}

TEST_F(HostEntryTest, UIDAndArtEntries)
{
    AIArtHandle h = doc().newArt(kArtTypePath, AIRealRect{0, 10, 10, 0});
    doc().placeArt(h, kPaintOrderAbove, nullptr);
    nuv::core::Art art(h);
    Entry e = Entry::FromArt(art);
    EXPECT_EQ(Entry::UIDEntryType, e.entryType());
    nuv::core::Art back;
    EXPECT_TRUE(e.asArt(back));
    EXPECT_EQ(art, back);
    nuv::core::UID uid;
    EXPECT_TRUE(e.asUID(uid));
    Entry again = Entry::FromUID(uid);
    nuv::core::UID uid2;
    EXPECT_TRUE(again.asUID(uid2));
    EXPECT_EQ(uid, uid2);
    EXPECT_TRUE(Entry::FromArt(nuv::core::Art()).isEmpty());
    EXPECT_TRUE(Entry::FromUID(nuv::core::UID()).isEmpty());
}

TEST_F(HostEntryTest, EmptyEntriesAndSharedHandles)
{
    Entry empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(Entry::UnknownEntryType, empty.entryType());
    EXPECT_EQ(nullptr, empty.aiEntryRef());
    bool b = true;
    long long i = 3;
    double r = 2;
    std::string s = "s";
    Dictionary d;
    Array a;
    nuv::core::UID uid;
    nuv::core::Art art;
    // Every accessor must fail on an empty entry, and the checks that follow show the outputs kept
    // their preset values.
    EXPECT_FALSE(empty.asBool(b) || empty.asInt(i) || empty.asFloat(r) || empty.asString(s) || empty.asDict(d) ||
                 empty.asArray(a) || empty.asUID(uid) || empty.asArt(art));
    EXPECT_TRUE(b);
    EXPECT_EQ(3, i);
    EXPECT_EQ("s", s);
    EXPECT_TRUE(Entry::FromDict(Dictionary((_AIDictionary*)nullptr)).isEmpty());
    EXPECT_TRUE(Entry::FromArray(Array((_AIArray*)nullptr)).isEmpty());
    // A default entry and an entry wrapping a null handle compare equal.
    EXPECT_EQ(Entry(), Entry((_AIEntry*)nullptr));

    Entry one = Entry::FromInt(1);
    // Wrapping the same host handle twice yields the shared wrapper. That gives three public
    // handles to one wrapper, which itself holds a single host reference.
    Entry a1(one.aiEntryRef()), a2(one.aiEntryRef());
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(one, a1);
    EXPECT_EQ(3, EntryRegistry::count(one.aiEntryRef()));
    EXPECT_EQ(1, count(one.aiEntryRef()));  // one host reference for the one wrapper
    // Two FromInt(1) calls create separate host entries, so equality compares the handle, not the
    // stored value.
    EXPECT_NE(one, Entry::FromInt(1));
    Entry copy;
    copy = one;
    // Self-assignment is checked to leave copy still equal to one.
    copy = copy;
    EXPECT_EQ(one, copy);
}

TEST_F(HostEntryTest, EntriesOfDictionariesReleaseWhatTheyCarry)
{
    Dictionary d;
    Dictionary sub;
    Array arr;
    d.setDictEntry("sub", sub);
    d.setArrayEntry("arr", arr);
    {
        Entry e, f;
        EXPECT_TRUE(d.getEntry("sub", e));
        EXPECT_TRUE(d.getEntry("arr", f));
        EXPECT_EQ(3, count(sub.aiDictionaryRef()));  // sub's wrapper, d's value, the entry
        EXPECT_TRUE(d.setEntry("copy", e));
        // setEntry stores the entry's dictionary under a second key, which adds one more host
        // reference.
        EXPECT_EQ(4, count(sub.aiDictionaryRef()));
        Dictionary viaEntry((_AIDictionary*)nullptr);
        EXPECT_TRUE(e.asDict(viaEntry));
        EXPECT_EQ(sub, viaEntry);
    }
    // Leaving the scope releases the entries' references. That leaves 3 on sub (its wrapper plus
    // the "sub" and "copy" values) and 2 on arr.
    EXPECT_EQ(3, count(sub.aiDictionaryRef()));
    EXPECT_EQ(2, count(arr.aiArrayRef()));
    EXPECT_TRUE(d.deleteEntry("copy"));
    // Deleting a key that is not there still reports success.
    EXPECT_TRUE(d.deleteEntry("absent"));
    EXPECT_EQ(2, count(sub.aiDictionaryRef()));
}
