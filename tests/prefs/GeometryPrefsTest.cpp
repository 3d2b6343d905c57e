/*
 * Exercises the geometry preference kinds (point, size, rectangle, artboard point and rectangle,
 * transform matrix) through both the plugin-level persistent objects and the core PrefData
 * handles. Recognition cases feed parsed JSON objects to __persistentDataForNode and check which
 * type the member keys select. Shape cases stringify each handle and parse the text back to the
 * same kind. Further cases show three things: building a persistent geometry object on a node
 * fills in absent members, a mistyped member reads as its default and makes the setter answer
 * false, and Preferences keeps geometry under a key and refuses a typed getter of another kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/core/prefs/Preferences.h"
#include "tests/prefs/PrefsTestSupport.h"

using nuv::json::Node;
using nuv::plugin::PersistentData;
using prefs_test::Held;
using prefs_test::TempFolder;

namespace {

// Serialises a core handle with its own stringify, so the comparisons below see compact text with
// members in byte order.
std::string text(nuv::core::PrefData const& value) { return value.stringify(); }

}  // namespace

// Objects are recognised by the first shape whose keys they hold.
TEST(GeometryPrefs, RecognitionOrder)
{
    // Pairs an object's JSON text with the PersistentData type the factory must pick for it.
    struct Case {
        const char* json;
        PersistentData::Type type;
    } const cases[] = {
        {"{\"__abx\":1,\"__aby\":2,\"__x\":3,\"__y\":4}", PersistentData::ArtboardPointType},
        {"{\"__aborigin\":{},\"__absize\":{},\"__origin\":{},\"__size\":{}}", PersistentData::ArtboardRectType},
        {"{\"__a\":1,\"__b\":0,\"__c\":0,\"__d\":1,\"__tx\":0,\"__ty\":0,\"__x\":1,\"__y\":1}", PersistentData::MatrixType},
        {"{\"__face\":\"F\",\"__size\":1,\"__a\":1,\"__b\":0,\"__c\":0,\"__d\":1,\"__tx\":0,\"__ty\":0}",
         PersistentData::FontType},
        {"{\"__x\":1,\"__y\":2,\"__w\":3,\"__h\":4}", PersistentData::PointType},
        {"{\"__x\":\"a\",\"__y\":null}", PersistentData::PointType},
        {"{\"__origin\":1,\"__size\":2,\"__w\":3,\"__h\":4}", PersistentData::RectType},
        {"{\"__w\":3,\"__h\":4}", PersistentData::SizeType},
        {"{\"__x\":1}", PersistentData::DictionaryType},
        {"{\"__a\":1,\"__b\":0,\"__c\":0,\"__d\":1,\"__tx\":0}", PersistentData::DictionaryType},
        {"{\"other\":1}", PersistentData::DictionaryType},
    };
    // The rows show the precedence. An object with __x, __y, __w and __h is a point, not a size,
    // so points are tried before sizes. Artboard keys win over plain ones, and font keys win over
    // matrix keys. An object missing one key of a shape, such as only __x or a matrix without
    // __ty, falls through to a plain dictionary. Value types play no part: {"__x":"a","__y":null}
    // is still a point.
    for (Case const& c : cases) {
        // The unique_ptr owns each factory result and deletes it before the next row.
        std::unique_ptr<PersistentData> value(nuv::plugin::__persistentDataForNode(nuv::json::parse(c.json)));
        ASSERT_TRUE(value) << c.json;
        EXPECT_EQ(c.type, value->dataType()) << c.json;
    }
    // A null node yields no object at all, rather than an empty dictionary.
    EXPECT_EQ(nullptr, nuv::plugin::__persistentDataForNode(nullptr));
}

// The stored shape of each kind, members in byte order.
TEST(GeometryPrefs, ShapesOfStoredValues)
{
    using namespace nuv::core;
    // The Case owns its handle, so every handle in the array is freed when the array leaves scope.
    struct Case {
        std::unique_ptr<PrefData> value;
        PrefData::Type type;
        const char* json;
    };
    // The expected texts are in byte order, not constructor order: Size(3, 4) is written
    // {"__h":4,"__w":3}, because "__h" sorts before "__w". A rectangle nests a point under
    // __origin and a size under __size.
    Case cases[] = {
        {std::unique_ptr<PrefData>(new PointPref(Point(5, 6.5), "p")), PrefData::PointPrefType, "{\"__x\":5,\"__y\":6.5}"},
        {std::unique_ptr<PrefData>(new SizePref(Size(3, 4), "s")), PrefData::SizePrefType, "{\"__h\":4,\"__w\":3}"},
        {std::unique_ptr<PrefData>(new RectPref(Rect(10, 20, 100, 50), "r")), PrefData::RectPrefType,
         "{\"__origin\":{\"__x\":10,\"__y\":20},\"__size\":{\"__h\":50,\"__w\":100}}"},
        {std::unique_ptr<PrefData>(new ArtboardPointPref(ArtboardPoint(1, -2), "a")), PrefData::ArtboardPointPrefType,
         "{\"__abx\":1,\"__aby\":-2}"},
        {std::unique_ptr<PrefData>(new ArtboardRectPref(ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)), "b")),
         PrefData::ArtboardRectPrefType, "{\"__aborigin\":{\"__abx\":1,\"__aby\":2},\"__absize\":{\"__h\":4,\"__w\":3}}"},
        {std::unique_ptr<PrefData>(new TransformMatrixPref(TransformMatrix(2, 0.5, 0, 3, 7, 8), "m")),
         PrefData::TransformMatrixPrefType, "{\"__a\":2,\"__b\":0.5,\"__c\":0,\"__d\":3,\"__tx\":7,\"__ty\":8}"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.type, c.value->dataType());
        EXPECT_EQ(c.json, text(*c.value));
        // Parsing the written text must recognise the same kind again, which ties each stored
        // shape to the recognition rules above.
        std::unique_ptr<PrefData> parsed = PrefData::parse(c.json);
        ASSERT_TRUE(parsed) << c.json;
        EXPECT_EQ(c.type, parsed->dataType()) << c.json;
    }
}

TEST(GeometryPrefs, BuildingFillsMissingMembersAndMistypedOnesAreNotWrittenTo)
{
    // Half a point: building a PersistentPoint on this node writes the absent __y into the node
    // itself as 0, which the still-held node then shows.
    Held half(nuv::json::parse("{\"__x\":1}"));
    nuv::plugin::PersistentPoint p(Node::acquire(half.node));
    EXPECT_EQ("{\"__x\":1,\"__y\":0}", nuv::json::serialize(half.node, false, 0));

    Held empty(Node::create(Node::ObjectType, ""));
    // An empty object gains all six matrix members with the identity values: a and d are 1, the
    // rest 0.
    nuv::plugin::PersistentMatrix m(Node::acquire(empty.node));
    EXPECT_EQ("{\"__a\":1,\"__b\":0,\"__c\":0,\"__d\":1,\"__tx\":0,\"__ty\":0}", nuv::json::serialize(empty.node, false, 0));

    // A mistyped member reads as its default; the write reaches only the detached member, and the
    // setter says so.
    Held odd(nuv::json::parse("{\"__x\":\"a\",\"__y\":2}"));
    nuv::plugin::PersistentPoint q(Node::acquire(odd.node));
    EXPECT_EQ(0.0, q.point().x);
    EXPECT_EQ(2.0, q.point().y);
    EXPECT_FALSE(q.setPoint(nuv::plugin::Point(5, 6)));
    // x now reads 5 while the node still holds the string "a", so the point reads the value it
    // wrote rather than the node.
    EXPECT_EQ(5.0, q.point().x);
    // __y, which was a number, took the new 6, and the string __x is untouched.
    EXPECT_EQ("{\"__x\":\"a\",\"__y\":6}", nuv::json::serialize(odd.node, false, 0));

    // An origin that is taken for an artboard point is not the rectangle's origin.
    Held rect(nuv::json::parse("{\"__origin\":{\"__x\":1,\"__y\":2,\"__abx\":3,\"__aby\":4},\"__size\":{\"__w\":1,\"__h\":1}}"));
    // __origin holds both point and artboard-point keys, so it is recognised as an artboard point.
    // The rectangle then reads a default origin x of 0 and refuses setRect.
    nuv::plugin::PersistentRect r(Node::acquire(rect.node));
    EXPECT_EQ(0.0, r.rect().origin.x);
    EXPECT_FALSE(r.setRect(nuv::plugin::Rect(7, 8, 9, 10)));

    nuv::plugin::PersistentPoint nan(nuv::plugin::Point(std::nan(""), 1), "n");
    // A NaN coordinate is accepted (true) but stored as 0, as the x read back shows.
    EXPECT_TRUE(nan.setPoint(nuv::plugin::Point(std::nan(""), 1)));
    EXPECT_EQ(0.0, nan.point().x);
}

TEST(GeometryPrefs, PublicHandlesDefaultsAndSharing)
{
    using namespace nuv::core;
    // A default-constructed handle is bound to no node: it reads the identity TransformMatrix(),
    // and its setter answers false.
    TransformMatrixPref empty;
    EXPECT_TRUE(empty.transformMatrix() == TransformMatrix());
    EXPECT_FALSE(empty.setTransformMatrix(TransformMatrix()));

    PointPref p(Point(5, 6), "p");
    EXPECT_EQ("p", p.key());
    // The copy shares p's node, so a write through copy is seen through p.
    PointPref copy(p);
    ASSERT_TRUE(copy.setPoint(Point(7, 8)));
    EXPECT_EQ(7.0, p.point().x);

    SizePref s(Size(1, 2), "s");
    PointPref other;
    static_cast<PrefData&>(other) = s;  // the base's assignment leaves it empty
    EXPECT_TRUE(other.isEmpty());
    EXPECT_EQ(0.0, other.point().x);
    // The empty handle refuses writes as well as reading defaults.
    EXPECT_FALSE(other.setPoint(Point(1, 1)));
}

TEST(GeometryPrefs, PreferencesStoreAndFindGeometry)
{
    using namespace nuv::core;
    // The folder starts without p.json, so the load begins a new document.
    TempFolder dir;
    std::string path = dir.file("p.json");
    {
        Preferences prefs;
        Preferences::load(path, prefs);
        RectPref r;
        // When "frame" is absent, getOrCreate adds it with the given rect and binds r to it.
        ASSERT_TRUE(prefs.getOrCreateRectPref("frame", Rect(1, 2, 3, 4), r));
        ArtboardPointPref a;
        ASSERT_TRUE(prefs.getOrCreateArtboardPointPref("spot", ArtboardPoint(9, 10), a));
        SizePref notASize;
        // "frame" already holds a rectangle, so asking for a size there answers false instead of
        // replacing it.
        EXPECT_FALSE(prefs.getOrCreateSizePref("frame", Size(1, 1), notASize));
        // r writes into the document before the save, so the file holds 5, 6, 7, 8 rather than the
        // 1, 2, 3, 4 it was created with.
        ASSERT_TRUE(r.setRect(Rect(5, 6, 7, 8)));
        ASSERT_TRUE(prefs.save(path));
    }
    Preferences prefs;
    Preferences::load(path, prefs);
    RectPref r;
    ASSERT_TRUE(prefs.getRectPref("frame", r));
    EXPECT_TRUE(r.rect() == Rect(5, 6, 7, 8));
    PointPref notAPoint;
    // An artboard point is not a point, so the typed getter refuses it, while getPref below
    // returns whatever kind is stored.
    EXPECT_FALSE(prefs.getPointPref("spot", notAPoint));
    std::unique_ptr<PrefData> any;
    ASSERT_TRUE(prefs.getPref("spot", any));
    EXPECT_EQ(PrefData::ArtboardPointPrefType, any->dataType());
}
