/*
 * Checks the core PrefData handles that sit over plugin persistent values: empty handles, the
 * sharing of one node between copies, and PrefData::parse choosing a handle class from text.
 * Handles on the same node share one entry in the __IntPrefData registry, whose count uses()
 * reports. Once every handle is gone, the registry's map pointer is null again, which two cases
 * check at their end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/IntPrefData.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/StringPref.h"

using nuv::core::BoolPref;
using nuv::core::NumberPref;
using nuv::core::PrefData;
using nuv::core::StringPref;

namespace {

typedef nuv::core::__IntPrefData::Registry Registry;

// Asks the registry how many handles are counted for the node behind value; a handle and its copy
// give 2.
int uses(PrefData const& value) { return Registry::count(nuv::core::__accessImpl(value)->__node()); }

}  // namespace

TEST(PrefData, EmptyHandlesAnswerDefaults)
{
    BoolPref empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(PrefData::EmptyPrefType, empty.dataType());
    EXPECT_FALSE(empty.boolValue());
    EXPECT_FALSE(empty.setBoolValue(true));
    EXPECT_EQ("", empty.key());
    EXPECT_EQ("", empty.stringify());
    BoolPref other;
    // Two unbound handles compare equal, while an unbound and a bound one do not.
    EXPECT_TRUE(empty == other);
    BoolPref bound(true, "k");
    EXPECT_FALSE(empty == bound);
    EXPECT_EQ(PrefData::BoolPrefType, bound.dataType());
    EXPECT_EQ("k", bound.key());
    // A bound bool stringifies to the bare JSON literal, without its key.
    EXPECT_EQ("true", bound.stringify());
}

TEST(PrefData, HandlesShareOneEntryPerNode)
{
    {
        NumberPref a(2.5, "n");
        // 2.5 reads as the integer 3, since it rounds half away from zero.
        EXPECT_EQ(3, a.intValue());
        EXPECT_EQ(2.5, a.floatValue());
        // The copy joins a's entry rather than making a new one, so uses gives 2, and a write
        // through a shows through b.
        NumberPref b(a);
        EXPECT_EQ(2, uses(a));
        a.setIntValue(4);
        EXPECT_EQ(4.0, b.floatValue());
        EXPECT_TRUE(a == b);
        // Self-assignment must leave the count unchanged.
        b = b;
        EXPECT_EQ(2, uses(a));

        // The factory made twice for one node joins the entry already there.
        nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentBool(true, "x");
        std::unique_ptr<PrefData> first(nuv::core::__accessCtor(impl));
        nuv::plugin::PersistentData* second = new nuv::plugin::PersistentBool(impl->dataNode());
        std::unique_ptr<PrefData> again(nuv::core::__accessCtor(second));
        // Once __accessCtor has run, second equals impl: the handle made for the same node joins
        // the existing entry, and uses stays at 2.
        EXPECT_EQ(impl, second);
        EXPECT_EQ(2, uses(*first));

        // Assigning another kind through the base leaves the handle as it was.
        StringPref s("t", "s");
        BoolPref flag(true, "f");
        static_cast<PrefData&>(flag) = s;
        EXPECT_EQ(PrefData::BoolPrefType, flag.dataType());
    }
    // Leaving the block destroys every handle, after which the registry has freed its map.
    EXPECT_EQ(nullptr, Registry::__map);
}

TEST(PrefData, ParseMakesTheFittingClass)
{
    struct Case {
        const char* text;
        PrefData::Type type;
    } const cases[] = {
        {"true", PrefData::BoolPrefType},
        {"[1,2]", PrefData::ArrayPrefType},
        {"{\"a\":1}", PrefData::DictionaryPrefType},
        {"4.5", PrefData::NumberPrefType},
        {"\"s\"", PrefData::StringPrefType},
        {"null", PrefData::EmptyPrefType},
        {"nonsense{", PrefData::EmptyPrefType},
    };
    for (Case const& c : cases) {
        std::unique_ptr<PrefData> value = PrefData::parse(c.text);
        // Text that is null or does not parse yields no handle, so those rows only check for a
        // null result.
        if (c.type == PrefData::EmptyPrefType) {
            EXPECT_FALSE(value) << c.text;
            continue;
        }
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(c.type, value->dataType()) << c.text;
        // A parsed value sits in no dictionary, so its key is empty.
        EXPECT_EQ("", value->key());
    }
    EXPECT_EQ(nullptr, Registry::__map);
}
