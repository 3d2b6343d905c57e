/*
 * Covers the plugin-level persistent values that wrap JSON nodes: numbers, booleans, strings,
 * versioned objects, arrays and dictionaries. Most cases build a value on a parsed or newly
 * created node and compare that node's compact serialisation with an expected string. Numbers are
 * cleaned of NaN and infinity and round half away from zero when read as integers. Setters answer
 * false when the node holds another JSON type. Arrays and dictionaries skip null members, refuse
 * nodes that already have a parent, and hand out removed members detached. The last case checks
 * the parent rule on Node directly.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/Sources/prefs/nuvpluginPersistentVersionedData.h"
#include "tests/prefs/PrefsTestSupport.h"

using nuv::json::Node;
using nuv::plugin::PersistentArray;
using nuv::plugin::PersistentBool;
using nuv::plugin::PersistentData;
using nuv::plugin::PersistentDictionary;
using nuv::plugin::PersistentNumber;
using nuv::plugin::PersistentString;
using nuv::plugin::PersistentVersionedData;
using prefs_test::Held;

namespace {

// Serialises the node behind a value in the compact form the expected strings use, with no
// whitespace.
std::string text(PersistentData const& value) { return nuv::json::serialize(value.__node(), false, 0); }

// Returns a raw pointer the caller owns; each use wraps it in a unique_ptr at once.
PersistentArray* arrayOf(std::string const& json)
{
    return new PersistentArray(nuv::json::parse(json));
}

}  // namespace

TEST(PersistentNumber, DoublesAreCleanedAndRoundedHalfAwayFromZero)
{
    // Each row gives the value written, the double read back, and the rounded integer. NaN reads
    // 0, the infinities read as ±DBL_MAX, and 2.5 and -2.5 round away from zero to 3 and -3, while
    // 2.4999 gives 2.
    struct Case {
        double set;
        double stored;
        long long asInt;
    } const cases[] = {
        {std::nan(""), 0.0, 0},
        {INFINITY, DBL_MAX, 0},
        {-INFINITY, -DBL_MAX, 0},
        {2.5, 2.5, 3},
        {-2.5, -2.5, -3},
        {2.4999, 2.4999, 2},
    };
    for (Case const& c : cases) {
        // Every row starts from an integer number, so setDoubleValue must be accepted on a node
        // that was not created as a float.
        PersistentNumber n(0LL, "n");
        ASSERT_TRUE(n.setDoubleValue(c.set));
        EXPECT_EQ(c.stored, n.doubleValue());
        // Infinite inputs are stored as ±DBL_MAX, so only the finite rows compare intValue.
        if (std::isfinite(c.set)) {
            EXPECT_EQ(c.asInt, n.intValue()) << c.set;
        }
    }
    PersistentNumber n(2.5, "n");
    // The reverse direction: an integer written over 2.5 leaves a node that is no longer float,
    // while doubleValue still reads 7.
    ASSERT_TRUE(n.setIntValue(7));
    EXPECT_EQ(7.0, n.doubleValue());
    EXPECT_FALSE(n.__node()->isFloat());
}

TEST(PersistentScalars, SettersRefuseAMistypedNode)
{
    // Each scalar wraps a node of another JSON type: a string under the bool, a bool under the
    // number, an int under the string.
    PersistentBool b(Node::createStr("b", "x"));
    PersistentNumber n(Node::createBool("n", true));
    PersistentString s(Node::createInt("s", 4));
    EXPECT_FALSE(b.setBoolValue(true));
    EXPECT_FALSE(n.setIntValue(1));
    EXPECT_FALSE(n.setDoubleValue(1.5));
    EXPECT_FALSE(s.setStringValue("t"));
    // The getters still convert across types: the int 4 reads as the string "4", and the bool true
    // reads as 1.
    EXPECT_EQ("4", s.stringValue());
    EXPECT_EQ(1, n.intValue());
}

TEST(PersistentVersionedData, AddsMissingMembersAndKeepsPresentOnes)
{
    // A fresh object gains __vn 0 and __vs "" when the versioned value is built on it.
    PersistentVersionedData fresh(Node::create(Node::ObjectType, ""), PersistentData::PreferencesType);
    EXPECT_EQ("{\"__vn\":0,\"__vs\":\"\"}", text(fresh));
    EXPECT_TRUE(fresh.setVersionNumber(3));
    EXPECT_TRUE(fresh.setVersionString("3.0"));
    EXPECT_EQ(3, fresh.versionNumber());
    EXPECT_EQ("3.0", fresh.versionString());

    // __vn is present but a string: it is kept rather than replaced, reads as 0, and refuses
    // setVersionNumber.
    PersistentVersionedData stringly(nuv::json::parse("{\"__vn\":\"7\"}"), PersistentData::PreferencesType);
    EXPECT_EQ(0, stringly.versionNumber());
    EXPECT_FALSE(stringly.setVersionNumber(1));

    // An array has no place for members, so both reads give defaults and both setters answer
    // false.
    PersistentVersionedData array(Node::create(Node::ArrayType, ""), PersistentData::PreferencesType);
    EXPECT_EQ(0, array.versionNumber());
    EXPECT_EQ("", array.versionString());
    EXPECT_FALSE(array.setVersionNumber(1));
    EXPECT_FALSE(array.setVersionString("x"));

    // validVersionedDataNode needs an object holding both members; null, an array and an object
    // with only __vn all fail.
    EXPECT_FALSE(PersistentVersionedData::validVersionedDataNode(nullptr));
    EXPECT_FALSE(PersistentVersionedData::validVersionedDataNode(array.__node()));
    Held half(nuv::json::parse("{\"__vn\":1}"));
    EXPECT_FALSE(PersistentVersionedData::validVersionedDataNode(half.node));
    EXPECT_TRUE(PersistentVersionedData::validVersionedDataNode(fresh.__node()));
}

TEST(PersistentArray, ElementsNullsAndRemoval)
{
    // In [1,null,true], count includes the null, but element(1) returns nothing for it, just as
    // for index 3, past the end.
    std::unique_ptr<PersistentArray> a(arrayOf("[1,null,true]"));
    EXPECT_EQ(3u, a->count());
    EXPECT_EQ(nullptr, a->element(1));
    EXPECT_EQ(nullptr, a->getNumberElement(1));
    EXPECT_EQ(nullptr, a->element(3));
    // popElement takes from the end and returns the removed value, which the caller then owns.
    std::unique_ptr<PersistentData> last(a->popElement());
    ASSERT_TRUE(last);
    EXPECT_EQ(PersistentData::BoolType, last->dataType());
    EXPECT_EQ(nullptr, a->popElement());  // the null goes all the same
    EXPECT_EQ("[1]", text(*a));
    // After the pops the array is [1], so index 1 is past the end and nothing is removed.
    EXPECT_EQ(nullptr, a->removeElement(1));
    std::unique_ptr<PersistentData> first(a->removeElement(0));
    ASSERT_TRUE(first);
    // A removed member comes back detached: its node has no parent, so it may go into another
    // container.
    EXPECT_EQ(nullptr, first->__node()->parent());
    EXPECT_EQ(0u, a->count());

    std::unique_ptr<PersistentArray> c(arrayOf("[1,null,{}]"));
    // clear removes nulls and objects along with the numbers.
    c->clear();
    EXPECT_EQ("[]", text(*c));
}

TEST(PersistentArray, InsertionPlacesTheValueAndRefusesWhatCannotBeStored)
{
    std::unique_ptr<PersistentArray> a(arrayOf("[\"A\",\"B\",\"C\",\"D\"]"));
    PersistentString x("X", "");
    // insertElement shifts later entries: index 1 in [A,B,C,D] gives [A,X,B,C,D]. x's node now
    // sits in a, which matters for the refusals below.
    ASSERT_TRUE(a->insertElement(1, &x));
    EXPECT_EQ("[\"A\",\"X\",\"B\",\"C\",\"D\"]", text(*a));

    std::unique_ptr<PersistentArray> b(arrayOf("[\"A\",null,\"B\"]"));
    PersistentString y("Y", "");
    ASSERT_TRUE(b->insertElement(0, &y));
    EXPECT_EQ("[\"Y\",\"A\",null,\"B\"]", text(*b));
    PersistentString z("Z", "");
    // Nulls count as positions: [Y,A,null,B] has four entries, so index 5 is refused and index 4
    // appends.
    EXPECT_FALSE(b->insertElement(5, &z));
    ASSERT_TRUE(b->insertElement(4, &z));
    EXPECT_EQ("[\"Y\",\"A\",null,\"B\",\"Z\"]", text(*b));

    // A refused node (null, the array itself, or a node that sits in another container) answers
    // false and leaves the array as it was.
    EXPECT_FALSE(b->insertElement(0, nullptr));
    EXPECT_FALSE(b->insertElement(0, b.get()));
    EXPECT_FALSE(b->insertElement(0, &x));  // x already sits in a
    EXPECT_EQ("[\"Y\",\"A\",null,\"B\",\"Z\"]", text(*b));
    // pushElement keeps the same rule for the array itself.
    EXPECT_FALSE(b->pushElement(b.get()));
}

TEST(PersistentArray, GetOrCreateInsertsBeforeAnotherKind)
{
    std::unique_ptr<PersistentArray> a(arrayOf("[1,2]"));
    // Index 1 holds the number 2, not a bool, so a new bool is inserted in front of it instead of
    // replacing it: [1,true,2].
    std::unique_ptr<PersistentBool> made(a->getOrCreateBoolElement(1, true));
    EXPECT_TRUE(made->boolValue());
    EXPECT_EQ("[1,true,2]", text(*a));
    // Index 2 now holds that number 2, so it is found and the default 5 is not used.
    std::unique_ptr<PersistentNumber> found(a->getOrCreateIntElement(2, 5));
    EXPECT_EQ(2, found->intValue());
    // Index 7 is past the end: a value carrying the default comes back, but the array keeps its
    // three entries.
    std::unique_ptr<PersistentNumber> outside(a->getOrCreateDoubleElement(7, 1.5));
    ASSERT_TRUE(outside);
    EXPECT_EQ(1.5, outside->doubleValue());
    EXPECT_EQ(3u, a->count());

    PersistentString s1("a", ""), s2("b", "");
    nuv::utils::Vector<PersistentData*> list;
    list.push_back(&s1);
    list.push_back(nullptr);
    list.push_back(&s2);
    // The list constructor skips null entries, so three pointers give two elements.
    PersistentArray built(&list, "k");
    EXPECT_EQ("[\"a\",\"b\"]", text(built));
}

TEST(PersistentDictionary, MembersByKeyAndDetachedDefaults)
{
    std::unique_ptr<PersistentDictionary> d(new PersistentDictionary(nuv::json::parse("{\"n\":3,\"z\":null}")));
    // "n" holds a number, so the bool asked for comes back detached, carrying the default true;
    // the dictionary is unchanged, as __holds and the text show.
    std::unique_ptr<PersistentBool> b(d->getOrCreateBoolMember("n", true));
    EXPECT_TRUE(b->boolValue());
    EXPECT_FALSE(d->__holds(b.get()));
    EXPECT_EQ("{\"n\":3,\"z\":null}", text(*d));
    // A null member reads as absent and cannot be removed, just like a key that does not exist.
    EXPECT_EQ(nullptr, d->member("z"));
    EXPECT_EQ(nullptr, d->removeMember("z"));
    EXPECT_EQ(nullptr, d->removeMember("missing"));

    PersistentNumber again(4LL, "n");
    // A member keyed "n" is already there, so addMember refuses another with that key.
    EXPECT_FALSE(d->addMember(&again));
    // removeMember returns the detached member, here the number 3, and the key is gone from the
    // text.
    std::unique_ptr<PersistentData> gone(d->removeMember("n"));
    ASSERT_TRUE(gone);
    EXPECT_EQ(3, static_cast<PersistentNumber*>(gone.get())->intValue());
    EXPECT_EQ("{\"z\":null}", text(*d));

    PersistentNumber first(1LL, "k"), second(2LL, "k");
    nuv::utils::Vector<PersistentData*> list;
    list.push_back(&first);
    list.push_back(&second);
    // With a duplicate key in the list, the first one wins: "k" keeps 1, and the second value is
    // dropped.
    PersistentDictionary built(&list, "d");
    EXPECT_EQ("{\"k\":1}", text(built));
}

// A node in one container goes into no second one.
TEST(JsonNodeParent, ANodeWithAParentIsRefused)
{
    Held a(Node::create(Node::ArrayType, ""));
    Held o(Node::create(Node::ObjectType, ""));
    Held child(Node::createInt("c", 1));
    // Once added to the array, the child has a parent. Adding it again to any container is refused
    // until removeElement detaches it; after that the object accepts it.
    ASSERT_TRUE(a->addElement(child.node));
    EXPECT_FALSE(a->addElement(child.node));
    EXPECT_FALSE(o->addMember(child.node));
    EXPECT_EQ(1u, a->elementsCount());
    EXPECT_EQ(0u, o->membersCount());
    ASSERT_TRUE(a->removeElement(0));
    EXPECT_TRUE(o->addMember(child.node));
}
