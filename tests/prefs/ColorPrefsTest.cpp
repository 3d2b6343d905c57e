/*
 * Tests how interface colours (Color, ColorPref) and art colours (ArtColor, ArtColorPref) map to
 * JSON objects and back. It covers which key sets are recognised as which kind, the exact text
 * each kind stringifies to, art colour kinds read from stored __type codes, named colours rebuilt
 * by the host, setters that report a write missing the document, and a save and reload through
 * Preferences. Persistent values wrap nodes parsed with nuv::json::parse, held by Held and shared
 * through Node::acquire. PrefData::parse and the Pref classes cover the core side.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/core/prefs/Preferences.h"
#include "tests/prefs/PrefsHostFixture.h"
#include "tests/prefs/PrefsTestSupport.h"

using nuv::core::ArtColor;
using nuv::core::ArtColorPref;
using nuv::core::Color;
using nuv::core::ColorPref;
using nuv::core::PrefData;
using nuv::json::Node;
using nuv::plugin::PersistentData;
using prefs_test::Held;
using prefs_test::TempFolder;

namespace {

// This empty subclass only gives these tests their own suite name over the HostedPrefs fixture.
class ColorPrefs : public prefs_test::HostedPrefs {};

// The custom members that each unnamed art colour in these tests writes, in key order. They are
// spliced into every expected art colour text.
const char* const kNoneMembers = "\"__customFlags\":1,\"__customName\":\"\",\"__customTint\":1,\"__customType\":0";

}  // namespace

// Colours and art colours are recognised before fonts, after artboard values.
TEST_F(ColorPrefs, RecognitionOrder)
{
    struct Case {
        const char* json;
        PersistentData::Type type;
    } const cases[] = {
        {"{\"__r\":1,\"__g\":0.5,\"__b\":0,\"__o\":1}", PersistentData::ColorType},
        {"{\"__r\":1,\"__g\":0.5,\"__b\":0}", PersistentData::DictionaryType},
        {"{\"__r\":1,\"__g\":0,\"__b\":0,\"__o\":1,\"__face\":\"F\",\"__size\":1}", PersistentData::ColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":6,\"__customFlags\":1,\"__customName\":\"\","
         "\"__customTint\":1,\"__customType\":0,\"__r\":1,\"__g\":0,\"__b\":0,\"__o\":1}",
         PersistentData::ArtColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":6,\"__customFlags\":1,\"__customName\":\"\","
         "\"__customTint\":1}",
         PersistentData::DictionaryType},
        {"{\"__abx\":0,\"__aby\":0,\"__r\":1,\"__g\":0,\"__b\":0,\"__o\":1}", PersistentData::ArtboardPointType},
    };
    // Dropping one required key turns the object into a plain dictionary, as in the second and
    // fifth cases. Extra keys, such as the font keys in the third case, do not stop a match.
    for (auto const& c : cases) {
        // __persistentDataForNode chooses the kind from the parsed node's keys, and the unique_ptr
        // frees whatever it returns.
        std::unique_ptr<PersistentData> value(nuv::plugin::__persistentDataForNode(nuv::json::parse(c.json)));
        ASSERT_TRUE(value) << c.json;
        EXPECT_EQ(c.type, value->dataType()) << c.json;
    }
}

TEST_F(ColorPrefs, InterfaceColourShapes)
{
    struct Case {
        Color color;
        const char* json;
    } const cases[] = {
        {Color(1, 0.5, 0, 0.25), "{\"__b\":0,\"__g\":0.5,\"__o\":0.25,\"__r\":1}"},
        {Color(1.5, -1, 0, 1), "{\"__b\":0,\"__g\":-1,\"__o\":1,\"__r\":1.5}"},
        {Color(), "{\"__b\":0,\"__g\":0,\"__o\":1,\"__r\":0}"},
    };
    // Channels are stored as given, so 1.5 and -1 are not clamped. Keys come out sorted as __b,
    // __g, __o, __r.
    for (auto const& c : cases) {
        ColorPref pref(c.color, "c");
        EXPECT_EQ(PrefData::ColorPrefType, pref.dataType());
        EXPECT_EQ(c.json, pref.stringify());
        EXPECT_EQ(c.color.r, pref.color().r);
        EXPECT_EQ(c.color.opacity, pref.color().opacity);
    }
    // A default ColorPref reads as opaque black, yet setColor on it answers false.
    EXPECT_EQ(Color(0, 0, 0, 1), ColorPref().color());
    EXPECT_FALSE(ColorPref().setColor(Color::red()));
}

TEST_F(ColorPrefs, ArtColourShapes)
{
    struct Case {
        const char* name;
        ArtColor color;
        const char* json;
        ArtColor::Type readBack;
    } const cases[] = {
        {"rgb", ArtColor(0.2, 0.4, 0.6),
         "\"__c1\":0.200000002980232,\"__c2\":0.400000005960464,\"__c3\":0.600000023841858,\"__c4\":0,", ArtColor::RGBArtColorType},
        {"gray", ArtColor(0.5), "\"__c1\":0.5,\"__c2\":0,\"__c3\":0,\"__c4\":0,", ArtColor::GrayArtColorType},
        {"cmyk", ArtColor(0, 0.5, 1, 0.25), "\"__c1\":0,\"__c2\":0.5,\"__c3\":1,\"__c4\":0.25,", ArtColor::CMYKArtColorType},
        {"none", ArtColor::none(), "\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,", ArtColor::NoneArtColorType},
    };
    // The expected __type for each case, in the same order as cases.
    const char* types[] = {"5", "0", "1", "6"};
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        Case const& c = cases[i];
        ArtColorPref pref(c.color, "k");
        // Each expected text is c.json, then the custom members, then __type. For the gray case
        // that gives
        // {"__c1":0.5,"__c2":0,"__c3":0,"__c4":0,"__customFlags":1,…,"__customType":0,"__type":0}.
        std::string expected = std::string("{") + c.json + kNoneMembers + ",\"__type\":" + types[i] + "}";
        EXPECT_EQ(expected, pref.stringify()) << c.name;
        EXPECT_EQ(c.readBack, pref.artColor().colorType()) << c.name;
        // A value rebuilt from the stored text answers the same colour.
        std::unique_ptr<PrefData> parsed(PrefData::parse(pref.stringify()));
        ASSERT_TRUE(parsed) << c.name;
        ASSERT_EQ(PrefData::ArtColorPrefType, parsed->dataType()) << c.name;
        // The line above has already asserted that parsed is an ArtColorPref, which is what makes
        // this static_cast valid.
        EXPECT_TRUE(static_cast<ArtColorPref&>(*parsed).artColor() == pref.artColor()) << c.name;
    }
}

TEST_F(ColorPrefs, ArtColourKindsWithoutFlatValues)
{
    struct Case {
        const char* json;
        ArtColor::Type type;
    } const cases[] = {
        {"{\"__c1\":50,\"__c2\":10,\"__c3\":-20,\"__c4\":0,\"__type\":64217}", ArtColor::LabArtColorType},
        {"{\"__c1\":1,\"__c2\":0.5,\"__c3\":0.5,\"__c4\":0,\"__type\":64231}", ArtColor::HSBArtColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":2}", ArtColor::NoneArtColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":4}", ArtColor::NoneArtColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":99}", ArtColor::NoneArtColorType},
        {"{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":3,\"__customType\":7,\"__customName\":\"X\"}",
         ArtColor::NoneArtColorType},
        {"{\"__c1\":0,\"__c2\":0.2,\"__c3\":1,\"__c4\":0,\"__type\":3,\"__customType\":0,\"__customName\":\"\"}",
         ArtColor::CMYKArtColorType},
    };
    // Codes 2, 4 and 99 all read as none, as does a named code 3 whose custom type is 7. Code 3
    // with custom type 0 and an empty name reads as plain CMYK.
    for (auto const& c : cases) {
        Held node(nuv::json::parse(c.json));
        // The value reads the node shared through acquire, and the kind is asked of an ArtColor
        // built from it.
        nuv::plugin::PersistentArtColor value(Node::acquire(node.node));
        EXPECT_EQ(c.type, ArtColor(value.artColor()).colorType()) << c.json;
    }
    // Lab and HSB colours keep their own kind codes.
    ArtColorPref lab(ArtColor::FromLab(0.5, 0.1, -0.2), "lab");
    EXPECT_NE(std::string::npos, lab.stringify().find("\"__type\":64217"));
    EXPECT_EQ(ArtColor::LabArtColorType, lab.artColor().colorType());
    ArtColorPref red(ArtColor::red(), "r");
    // Setting none on a red pref succeeds, and the pref then reads back as none.
    EXPECT_TRUE(red.setArtColor(ArtColor::none()));
    EXPECT_EQ(ArtColor::NoneArtColorType, red.artColor().colorType());
    // A default ArtColorPref reads as gray, not none.
    EXPECT_EQ(ArtColor::GrayArtColorType, ArtColorPref().artColor().colorType());
}

TEST_F(ColorPrefs, NamedColourIsMadeAgainFromItsName)
{
    ArtColor named(0, 0.2, 1, 0);
    // The CMYK colour becomes a named colour with tint 0.5 and no flags.
    ASSERT_TRUE(named.makeNamed("Sunflower", 0.5, ArtColor::NoNamedFlags));
    ArtColorPref pref(named, "n");
    std::string text = pref.stringify();
    EXPECT_NE(std::string::npos, text.find("\"__type\":3")) << text;
    EXPECT_NE(std::string::npos, text.find("\"__customName\":\"Sunflower\"")) << text;
    EXPECT_NE(std::string::npos, text.find("\"__customTint\":0.5")) << text;
    EXPECT_NE(std::string::npos, text.find("\"__customType\":0")) << text;
    // Reading a stored named colour has the host make it.
    std::unique_ptr<PrefData> again(
        PrefData::parse("{\"__c1\":0,\"__c2\":0.2,\"__c3\":1,\"__c4\":0,\"__type\":3,\"__customFlags\":0,"
                        "\"__customName\":\"Marigold\",\"__customTint\":0.5,\"__customType\":0}"));
    ASSERT_TRUE(again);
    ArtColor back = static_cast<ArtColorPref&>(*again).artColor();
    // The name and the kind come from the stored text, so the result is Marigold, not the
    // Sunflower written above.
    EXPECT_EQ(ArtColor::NamedCMYKArtColorType, back.colorType());
    EXPECT_EQ("Marigold", back.name());
}

// A member of another kind keeps its key: the write reaches only a detached member, so the setter
// answers false while the value reads what was written.
TEST_F(ColorPrefs, WritesThatMissTheDocumentAnswerFalse)
{
    // __r holds a string, so the colour reads r as 0.
    Held node(nuv::json::parse("{\"__r\":\"x\",\"__g\":0,\"__b\":0,\"__o\":1}"));
    nuv::plugin::PersistentColor value(Node::acquire(node.node));
    EXPECT_EQ(0.0, value.color().r);
    EXPECT_FALSE(value.setColor(nuv::plugin::Color(0.5, 0.5, 0.5, 1)));
    EXPECT_EQ(0.5, value.color().r);
    // __b and __g did take 0.5, but __r is still "x", which is why setColor answered false.
    EXPECT_EQ("{\"__b\":0.5,\"__g\":0.5,\"__o\":1,\"__r\":\"x\"}", nuv::json::serialize(node.node, false, 0));

    Held art(nuv::json::parse("{\"__c1\":0,\"__c2\":0,\"__c3\":0,\"__c4\":0,\"__type\":6,\"__customFlags\":1,"
                              "\"__customName\":5,\"__customTint\":1,\"__customType\":0}"));
    nuv::plugin::PersistentArtColor artValue(Node::acquire(art.node));
    // This time the mismatch is __customName holding a number, so setArtColor answers false as
    // well.
    EXPECT_FALSE(artValue.setArtColor(nuv::plugin::ArtColor(0.5)));
}

TEST_F(ColorPrefs, ColoursRoundTripThroughAFile)
{
    TempFolder folder;
    std::string path = folder.file("prefs.json");
    {
        nuv::core::Preferences prefs;
        // No file exists at this path yet, and load still succeeds.
        ASSERT_TRUE(nuv::core::Preferences::load(path, prefs));
        ColorPref ui;
        ArtColorPref art;
        ASSERT_TRUE(prefs.getOrCreateColorPref("ui", Color(0.25, 0.5, 0.75, 1), ui));
        ASSERT_TRUE(prefs.getOrCreateArtColorPref("art", ArtColor(0, 1, 0.5, 0), art));
        // The value saved for ui is this later colour, not the default given to getOrCreate.
        EXPECT_TRUE(ui.setColor(Color(1, 0, 0, 0.5)));
        ArtColorPref wrongKind;
        // ui holds an interface colour, so both reading and creating an art colour under that key
        // fail.
        EXPECT_FALSE(prefs.getArtColorPref("ui", wrongKind));
        EXPECT_FALSE(prefs.getOrCreateArtColorPref("ui", ArtColor::red(), wrongKind));
        EXPECT_TRUE(wrongKind.isEmpty());
        ASSERT_TRUE(prefs.save(path));
    }
    nuv::core::Preferences prefs;
    ASSERT_TRUE(nuv::core::Preferences::load(path, prefs));
    ColorPref ui;
    ArtColorPref art;
    ASSERT_TRUE(prefs.getColorPref("ui", ui));
    // art already exists in the reloaded file, so the red default is ignored and the stored colour
    // is returned.
    ASSERT_TRUE(prefs.getOrCreateArtColorPref("art", ArtColor::red(), art));
    EXPECT_EQ(Color(1, 0, 0, 0.5), ui.color());
    EXPECT_TRUE(ArtColor(0, 1, 0.5, 0) == art.artColor());
}
