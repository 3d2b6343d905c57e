/*
 * Exercises the array and dictionary preference values: parsing JSON text into typed values,
 * reading and creating elements or members of a given kind, refusing writes that clash with an
 * existing kind or position, iterating keys in byte order, and saving and reloading through a
 * Preferences file. Every test runs under the HostedPrefs fixture. Starting values come from
 * parsedAs, which downcasts what PrefData::parse returns. The getters and getOrCreate calls report
 * success as a bool, and the tests check with isEmpty that a failed call leaves its out value
 * unbound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/prefs/Preferences.h"
#include "tests/prefs/PrefsHostFixture.h"
#include "tests/prefs/PrefsTestSupport.h"

using namespace nuv::core;
using prefs_test::TempFolder;

namespace {

// This empty subclass only gives these tests their own suite name over the HostedPrefs fixture.
class ArrayDictPrefs : public prefs_test::HostedPrefs {};

// Returns the parsed value as a P, or null when parsing fails or yields another kind. For example,
// asking for an ArrayPref from object text gives null.
template <typename P>
std::unique_ptr<P> parsedAs(std::string const& json)
{
    std::unique_ptr<PrefData> value(PrefData::parse(json));
    P* typed = dynamic_cast<P*>(value.get());
    // Ownership moves to the returned pointer only on a match. Otherwise value deletes the
    // mismatched result when the function returns.
    if (typed)
        value.release();
    return std::unique_ptr<P>(typed);
}

}  // namespace

TEST_F(ArrayDictPrefs, ArrayElementsAndConflicts)
{
    std::unique_ptr<ArrayPref> array(parsedAs<ArrayPref>("[1,null,true]"));
    ASSERT_TRUE(array);
    EXPECT_EQ(3u, array->count());
    std::unique_ptr<PrefData> out;
    // Element 1 is the JSON null, so no value comes out of it.
    EXPECT_FALSE(array->element(1, out));
    EXPECT_TRUE(array->popElement(out));
    EXPECT_EQ(PrefData::BoolPrefType, out->dataType());
    // After the first pop the last element is the null. Popping it answers false, and the array
    // then prints as [1].
    EXPECT_FALSE(array->popElement(out));
    EXPECT_EQ("[1]", array->stringify());

    BoolPref flag;
    // Element 0 is a number, so the bool getter fails and flag stays unbound.
    EXPECT_FALSE(array->getBoolElement(0, flag));
    EXPECT_TRUE(flag.isEmpty());
    NumberPref number;
    EXPECT_TRUE(array->getNumberElement(0, number));
    // Plain kinds go in before an element of another kind; styles are refused there.
    EXPECT_TRUE(array->getOrCreateBoolElement(0, true, flag));
    EXPECT_EQ("[true,1]", array->stringify());
    FillStylePref fill;
    // Index 1 now holds the number, so a fill style cannot be made there. Index 2 is the end, so
    // the fill style is appended there and the count becomes 3.
    EXPECT_FALSE(array->getOrCreateFillStyleElement(1, FillStyle(), fill));
    EXPECT_TRUE(fill.isEmpty());
    EXPECT_TRUE(array->getOrCreateFillStyleElement(2, FillStyle(), fill));
    EXPECT_EQ(3u, array->count());
    DictionaryPref dict;
    // Index 2 holds the fill style, so neither reading nor creating a dictionary there succeeds.
    EXPECT_FALSE(array->getDictElement(2, dict));
    EXPECT_FALSE(array->getOrCreateDictElement(2, nullptr, dict));
    EXPECT_EQ(3u, array->count());
    // A value made past the end cannot be stored and is not handed out.
    EXPECT_FALSE(array->getOrCreateIntElement(9, 5, number));
    StrokeStylePref stroke;
    EXPECT_FALSE(array->getOrCreateStrokeStyleElement(9, StrokeStyle(), stroke));
    EXPECT_TRUE(stroke.isEmpty());
    EXPECT_EQ(3u, array->count());

    // Elements are shared, not copied.
    BoolPref shared(false, "b");
    // made ends up with one element, shared. Later changes to shared show up in made's text.
    std::vector<PrefData*> list = {nullptr, new BoolPref(), &shared};
    ArrayPref made(&list, "a");
    delete list[1];
    EXPECT_EQ(1u, made.count());
    // shared started as false, and made then prints [true], so made reads the live value.
    EXPECT_TRUE(shared.setBoolValue(true));
    EXPECT_EQ("[true]", made.stringify());
    ArrayPref empty;
    EXPECT_EQ(0u, empty.count());
    // An empty default ArrayPref refuses both creating and inserting at index 0.
    EXPECT_FALSE(empty.getOrCreateFillStyleElement(0, FillStyle(), fill));
    EXPECT_FALSE(empty.insertElement(0, shared));
}

TEST_F(ArrayDictPrefs, DictionaryMembersAndConflicts)
{
    // The starting members are a number n = 3, half = 2.5, and a JSON null under nil.
    std::unique_ptr<DictionaryPref> dict(parsedAs<DictionaryPref>("{\"n\":3,\"half\":2.5,\"nil\":null}"));
    ASSERT_TRUE(dict);
    BoolPref flag;
    // b is absent, so it is created with the default true and flag reads that value.
    EXPECT_TRUE(dict->getOrCreateBoolMember("b", true, flag));
    EXPECT_TRUE(flag.boolValue());
    BoolPref other;
    // n holds a number, so a bool cannot be made there and other stays unbound.
    EXPECT_FALSE(dict->getOrCreateBoolMember("n", true, other));
    EXPECT_TRUE(other.isEmpty());
    FillStylePref fill;
    EXPECT_FALSE(dict->getOrCreateFillStyleMember("n", FillStyle(), fill));
    EXPECT_TRUE(fill.isEmpty());
    NumberPref number;
    // half already holds a number, so the stored 2.5 is returned in place of the default 7,
    // without rounding.
    EXPECT_TRUE(dict->getOrCreateIntMember("half", 7, number));
    EXPECT_EQ(2.5, number.floatValue());
    // A JSON null keeps its key: nothing can be stored there.
    EXPECT_FALSE(dict->getOrCreateIntMember("nil", 7, number));
    EXPECT_EQ(2.5, number.floatValue());
    EXPECT_TRUE(dict->getOrCreateFillStyleMember("f", FillStyle(), fill));
    DictionaryPref plain;
    // f now holds a fill style, so a plain dictionary cannot be created under the same key.
    EXPECT_FALSE(dict->getOrCreateDictMember("f", nullptr, plain));
    EXPECT_TRUE(dict->getFillStyleMember("f", fill));
    // Keys print in sorted order, whatever order they were added in.
    EXPECT_EQ("{\"b\":true,\"f\":" + fill.stringify() + ",\"half\":2.5,\"n\":3,\"nil\":null}", dict->stringify());

    std::unique_ptr<PrefData> removed;
    // Removing the null member answers false, while removing n hands back its number.
    EXPECT_FALSE(dict->removeMember("nil", removed));
    EXPECT_TRUE(dict->removeMember("n", removed));
    EXPECT_EQ(PrefData::NumberPrefType, removed->dataType());
    // b already exists, so adding another b fails instead of replacing it.
    EXPECT_FALSE(dict->addMember(BoolPref(false, "b")));

    BoolPref first(true, "k");
    BoolPref second(false, "k");
    std::vector<PrefData*> members = {&first, &second};
    // The member list repeats key k. Only the first entry is kept, which gives {"k":true}.
    DictionaryPref twice(&members, "d");
    EXPECT_EQ("{\"k\":true}", twice.stringify());
    PointPref point;
    // point stays bound into twice, so a later getPointMember sees the x = 5 written through it.
    ASSERT_TRUE(twice.getOrCreatePointMember("p", Point(1, 2), point));
    EXPECT_TRUE(point.setPoint(Point(5, 6)));
    PointPref again;
    ASSERT_TRUE(twice.getPointMember("p", again));
    EXPECT_EQ(5.0, again.point().x);
}

TEST_F(ArrayDictPrefs, IterationFollowsTheByteOrderOfKeys)
{
    // These keys make byte order visible: 'A' (0x41) comes before '_' (0x5F), which comes before
    // 'a' (0x61) and 'b'.
    std::unique_ptr<DictionaryPref> dict(parsedAs<DictionaryPref>("{\"b\":1,\"A\":true,\"a\":\"x\",\"_\":null}"));
    ASSERT_TRUE(dict);
    std::vector<std::string> keys;
    std::vector<int> types;
    for (DictionaryPref::Iterator it = dict->begin(); !it.atEnd(); ++it) {
        keys.push_back(it.key());
        std::unique_ptr<PrefData> value = it.value();
        // value() gives null for the JSON null, and the test records that as -1.
        types.push_back(value ? value->dataType() : -1);
    }
    EXPECT_EQ((std::vector<std::string>{"A", "_", "a", "b"}), keys);
    EXPECT_EQ((std::vector<int>{PrefData::BoolPrefType, -1, PrefData::StringPrefType, PrefData::NumberPrefType}), types);

    DictionaryPref::Iterator a = dict->begin();
    DictionaryPref::Iterator b = dict->begin();
    EXPECT_TRUE(a == b);
    // Postfix ++ returns the old position and moves a forward. b stays at begin, so a and b now
    // differ.
    DictionaryPref::Iterator before = a++;
    EXPECT_EQ("A", before.key());
    EXPECT_EQ("_", a.key());
    EXPECT_TRUE(a != b);
    // Assignment copies the position. Advancing b afterwards leaves a where it was.
    b = a;
    ++b;
    EXPECT_EQ("_", a.key());
    EXPECT_EQ("a", b.key());

    // A default dictionary and one built from a null member list both start at end.
    EXPECT_TRUE(DictionaryPref().begin().atEnd());
    EXPECT_TRUE(DictionaryPref(nullptr, "e").begin().atEnd());
}

TEST_F(ArrayDictPrefs, PreferencesWalkAndAFile)
{
    TempFolder folder;
    std::string path = folder.file("prefs.json");
    {
        Preferences prefs;
        // The file does not exist yet, and load still succeeds.
        ASSERT_TRUE(Preferences::load(path, prefs));
        std::vector<std::string> keys;
        for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
            keys.push_back(it.key());
        // A freshly loaded Preferences already holds these three keys, listed in byte order.
        EXPECT_EQ((std::vector<std::string>{"SaveCount", "__vn", "__vs"}), keys);

        StringPref name("Ann", "name");
        std::vector<PrefData*> elements = {&name};
        ArrayPref array;
        // list is created holding name. The push then appends 7, giving the "Ann", 7 pair that the
        // reload reads back.
        ASSERT_TRUE(prefs.getOrCreateArrayPref("list", &elements, array));
        ASSERT_TRUE(array.pushElement(NumberPref(7LL, "")));
        DictionaryPref dict;
        ASSERT_TRUE(prefs.getOrCreateDictPref("dict", nullptr, dict));
        DashStylePref dash;
        DashStyle pattern;
        pattern.count = 1;
        pattern.lengths[0] = 4;
        ASSERT_TRUE(dict.getOrCreateDashStyleMember("dash", pattern, dash));
        ColorPref color;
        ASSERT_TRUE(dict.getOrCreateColorMember("color", Color(0, 0, 1, 1), color));
        ArrayPref wrong;
        // dict already holds a dictionary, so asking for an array under that key fails and wrong
        // stays unbound.
        EXPECT_FALSE(prefs.getOrCreateArrayPref("dict", nullptr, wrong));
        EXPECT_TRUE(wrong.isEmpty());
        // The save happens inside the block, so the reload below starts from the file alone.
        ASSERT_TRUE(prefs.save(path));
    }
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(path, prefs));
    ArrayPref array;
    ASSERT_TRUE(prefs.getArrayPref("list", array));
    StringPref name;
    ASSERT_TRUE(array.getStringElement(0, name));
    EXPECT_EQ("Ann", name.stringValue());
    NumberPref number;
    ASSERT_TRUE(array.getNumberElement(1, number));
    EXPECT_EQ(7, number.intValue());
    DictionaryPref dict;
    ASSERT_TRUE(prefs.getDictPref("dict", dict));
    DashStylePref dash;
    ASSERT_TRUE(dict.getDashStyleMember("dash", dash));
    EXPECT_EQ(4.0, dash.dashStyle().lengths[0]);
    ColorPref color;
    ASSERT_TRUE(dict.getColorMember("color", color));
    EXPECT_EQ(1.0, color.color().b);
    std::vector<std::string> keys;
    for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
        keys.push_back(it.key());
    // The new keys dict and list sort after the stored ones, because 'S' and '_' come before
    // lowercase letters in byte order.
    EXPECT_EQ((std::vector<std::string>{"SaveCount", "__vn", "__vs", "dict", "list"}), keys);
}
