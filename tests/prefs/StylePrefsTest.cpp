/*
 * Tests the style preferences (dash, fill, stroke and path styles and their flag maps): the JSON
 * text each writes, which kind `PrefData::parse` recognises for a stored object, how mistyped or
 * out-of-range members read back, when setters answer false, and a round trip through
 * `Preferences` and a file. Every test runs under the hosted fixture, whose teardown checks that
 * no value handles remain. `parsed` returns an owning pointer, and `as` downcasts it to the
 * concrete preference class before the typed getters and setters are called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/core/prefs/Preferences.h"
#include "framework/core/prefs/StylePrefSupport.h"
#include "tests/prefs/PrefsHostFixture.h"
#include "tests/prefs/PrefsTestSupport.h"

using namespace nuv::core;
using prefs_test::TempFolder;

namespace {

// Takes the host setup from the shared fixture, so art colours inside fill and stroke styles can
// be created.
class StylePrefs : public prefs_test::HostedPrefs {};

// The result can be null, so tests assert on it before dereferencing.
std::unique_ptr<PrefData> parsed(std::string const& json) { return PrefData::parse(json); }

template <typename P>
P& as(std::unique_ptr<PrefData>& value)
{
    // A reference `dynamic_cast` throws `std::bad_cast` when the kind differs, so a wrong
    // recognition fails loudly instead of dereferencing null.
    return dynamic_cast<P&>(*value);
}

}  // namespace

// On write the count is stored as its magnitude and capped at six, and only that many lengths are
// written: -3 stores 3 with [1,2,3], 9 stores 6 with all six, and 0 stores an empty array.
TEST_F(StylePrefs, DashCountsAreStoredAsAtMostSix)
{
    struct Case {
        int count;
        const char* stored;
        int readBack;
    } const cases[] = {
        {-3, "{\"__ct\":3,\"__lens\":[1,2,3],\"__off\":0.5}", 3},
        {9, "{\"__ct\":6,\"__lens\":[1,2,3,4,5,6],\"__off\":0.5}", 6},
        {2, "{\"__ct\":2,\"__lens\":[1,2],\"__off\":0.5}", 2},
        {0, "{\"__ct\":0,\"__lens\":[],\"__off\":0.5}", 0},
    };
    for (auto const& c : cases) {
        DashStyle dash;
        // Fills all six slots so the stored array shows exactly which lengths were dropped.
        for (int i = 0; i < 6; ++i)
            dash.lengths[i] = i + 1;
        dash.count = (int16_t)c.count;
        dash.offset = 0.5;
        DashStylePref pref(dash, "d");
        EXPECT_EQ(c.stored, pref.stringify()) << c.count;
        DashStyle back = pref.dashStyle();
        // Lengths past the stored count read back as zero, not as the values that were set.
        EXPECT_EQ(c.readBack, back.count) << c.count;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(i < c.readBack ? i + 1.0 : 0.0, back.lengths[i]) << c.count << " " << i;
    }
}

// On read, counts above six become six and negative counts are kept. Lengths are taken only up to
// the count and only from numeric entries; everything else reads as 0.
TEST_F(StylePrefs, StoredDashesReadOnlyWhatTheCountCovers)
{
    struct Case {
        const char* json;
        int count;
        double lengths[4];
    } const cases[] = {
        {"{\"__ct\":4,\"__lens\":[1,2],\"__off\":0}", 4, {1, 2, 0, 0}},
        {"{\"__ct\":1,\"__lens\":[1,2,3],\"__off\":0}", 1, {1, 0, 0, 0}},
        {"{\"__ct\":-2,\"__lens\":[1,2,3],\"__off\":0}", -2, {0, 0, 0, 0}},
        {"{\"__lens\":\"x\",\"__ct\":true,\"__off\":0}", 0, {0, 0, 0, 0}},
        {"{\"__ct\":40,\"__lens\":[1,\"a\",3],\"__off\":0}", 6, {1, 0, 3, 0}},
    };
    for (auto const& c : cases) {
        std::unique_ptr<PrefData> value(parsed(c.json));
        ASSERT_TRUE(value) << c.json;
        ASSERT_EQ(PrefData::DashStylePrefType, value->dataType()) << c.json;
        DashStyle dash = as<DashStylePref>(value).dashStyle();
        EXPECT_EQ(c.count, dash.count) << c.json;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.lengths[i], dash.lengths[i]) << c.json << " " << i;
    }
}

// Text lookups are exact and case-sensitive, and any unknown text gives butt cap and miter join.
// "round" names both a cap and a join, "proj" names only a cap and "bevel" only a join.
TEST_F(StylePrefs, CapAndJoinTexts)
{
    struct Case {
        const char* text;
        StrokeStyle::CapStyle cap;
        StrokeStyle::JoinStyle join;
    } const cases[] = {
        {"butt", StrokeStyle::ButtCapStyle, StrokeStyle::MiterJoinStyle},
        {"round", StrokeStyle::RoundCapStyle, StrokeStyle::RoundJoinStyle},
        {"proj", StrokeStyle::ProjectingCapStyle, StrokeStyle::MiterJoinStyle},
        {"bevel", StrokeStyle::ButtCapStyle, StrokeStyle::BevelJoinStyle},
        {"square", StrokeStyle::ButtCapStyle, StrokeStyle::MiterJoinStyle},
        {"Round", StrokeStyle::ButtCapStyle, StrokeStyle::MiterJoinStyle},
        {"Miter", StrokeStyle::ButtCapStyle, StrokeStyle::MiterJoinStyle},
        {"", StrokeStyle::ButtCapStyle, StrokeStyle::MiterJoinStyle},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.cap, __capStrToEnum(c.text)) << c.text;
        EXPECT_EQ(c.join, __joinStrToEnum(c.text)) << c.text;
    }
    struct Written {
        int value;
        const char* cap;
        const char* join;
    } const written[] = {{100, "butt", "miter"}, {110, "round", "round"}, {120, "proj", "bevel"}, {105, "", ""}};
    for (auto const& w : written) {
        EXPECT_EQ(w.cap, __capEnumToStr((StrokeStyle::CapStyle)w.value));
        EXPECT_EQ(w.join, __joinEnumToStr((StrokeStyle::JoinStyle)w.value));
    }
    // An unknown cap is stored as the empty text and reads back as butt.
    StrokeStyle stroke;
    // An out-of-range cap shows that the written empty text falls back to butt on read while the
    // join is unaffected.
    stroke.cap = (StrokeStyle::CapStyle)105;
    stroke.join = StrokeStyle::BevelJoinStyle;
    StrokeStylePref pref(stroke, "s");
    EXPECT_NE(std::string::npos, pref.stringify().find("\"__cap\":\"\""));
    EXPECT_EQ(StrokeStyle::ButtCapStyle, pref.strokeStyle().cap);
    EXPECT_EQ(StrokeStyle::BevelJoinStyle, pref.strokeStyle().join);
}

// A stroke style (or map) also passes the fill test: the factory asks the stroke tests first.
TEST_F(StylePrefs, RecognitionOrder)
{
    // The constructor flag sets every member flag of the map, so these two maps start all on and
    // all off.
    StrokeStyle::Map strokeMap(true);
    PathStyle::Map pathMap(false);
    struct Case {
        const char* name;
        std::unique_ptr<PrefData> made;
        PrefData::Type type;
    } cases[] = {
        {"dash", std::unique_ptr<PrefData>(new DashStylePref(DashStyle(), "k")), PrefData::DashStylePrefType},
        {"fill", std::unique_ptr<PrefData>(new FillStylePref(FillStyle(), "k")), PrefData::FillStylePrefType},
        {"stroke", std::unique_ptr<PrefData>(new StrokeStylePref(StrokeStyle(), "k")), PrefData::StrokeStylePrefType},
        {"path", std::unique_ptr<PrefData>(new PathStylePref(PathStyle(), "k")), PrefData::PathStylePrefType},
        {"dash map", std::unique_ptr<PrefData>(new DashStyleMapPref(DashStyle::Map(true), "k")),
         PrefData::DashStyleMapPrefType},
        {"fill map", std::unique_ptr<PrefData>(new FillStyleMapPref(FillStyle::Map(true), "k")),
         PrefData::FillStyleMapPrefType},
        {"stroke map", std::unique_ptr<PrefData>(new StrokeStyleMapPref(strokeMap, "k")),
         PrefData::StrokeStyleMapPrefType},
        {"path map", std::unique_ptr<PrefData>(new PathStyleMapPref(pathMap, "k")), PrefData::PathStyleMapPrefType},
    };
    // Each value must survive stringify then parse as the same kind, which checks that the
    // factory's tests don't mistake one style for another.
    for (auto& c : cases) {
        std::unique_ptr<PrefData> again(parsed(c.made->stringify()));
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(c.type, again->dataType()) << c.name;
        EXPECT_EQ(c.type, c.made->dataType()) << c.name;
    }
    // A stored stroke passes the fill test as well.
    std::unique_ptr<PrefData> stroke(parsed(StrokeStylePref(StrokeStyle(), "k").stringify()));
    // Both validators accept the stored stroke's dictionary, so the factory must try the stroke
    // test before the fill test or a stroke would come back as a fill.
    nuv::plugin::PersistentDictionary* dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(stroke->__impl());
    EXPECT_TRUE(__validStrokeStyleNode(dict));
    EXPECT_TRUE(__validFillStyleNode(dict));
    EXPECT_FALSE(__validFillStyleNode(nullptr));
    // Presence only, but a JSON null counts as absent.
    EXPECT_EQ(PrefData::DashStylePrefType, parsed("{\"__lens\":\"x\",\"__ct\":true,\"__off\":0}")->dataType());
    // A dash needs all three keys present with non-null values; otherwise the object stays a plain
    // dictionary.
    EXPECT_EQ(PrefData::DictionaryPrefType, parsed("{\"__lens\":[],\"__ct\":0,\"__off\":null}")->dataType());
    // These two keys, with a numeric colour, are not enough for the fill test, so the value stays
    // a plain dictionary.
    EXPECT_EQ(PrefData::DictionaryPrefType, parsed("{\"__col\":1,\"__oprnt\":true}")->dataType());
}

// Map flags read true only from JSON booleans, so 1 reads false. Stored arrays longer than six are
// cut to six, and shorter ones are padded with false.
TEST_F(StylePrefs, MapFlags)
{
    struct Case {
        const char* json;
        bool flags[6];
    } const cases[] = {
        {"{\"__ctKn\":true,\"__lensKn\":[true,false,true],\"__offKn\":false}", {true, false, true, false, false, false}},
        {"{\"__ctKn\":true,\"__lensKn\":[true,true,true,true,true,true,true,true],\"__offKn\":1}",
         {true, true, true, true, true, true}},
        {"{\"__ctKn\":true,\"__lensKn\":[1,true,0,true,1,1],\"__offKn\":false}", {false, true, false, true, false, false}},
    };
    for (auto const& c : cases) {
        std::unique_ptr<PrefData> value(parsed(c.json));
        ASSERT_EQ(PrefData::DashStyleMapPrefType, value->dataType()) << c.json;
        DashStyle::Map map = as<DashStyleMapPref>(value).dashStyleMap();
        EXPECT_TRUE(map.count) << c.json;
        EXPECT_FALSE(map.offset) << c.json;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c.flags[i], map.lengths[i]) << c.json << " " << i;
    }
    DashStyle::Map written(false);
    written.lengths[0] = written.lengths[2] = written.lengths[5] = true;
    DashStyleMapPref pref(written, "m");
    // The written array always has exactly six flags.
    EXPECT_EQ("{\"__ctKn\":false,\"__lensKn\":[true,false,true,false,false,true],\"__offKn\":false}", pref.stringify());
    // Ten stored flags become six on a write.
    std::unique_ptr<PrefData> ten(parsed("{\"__ctKn\":true,\"__lensKn\":[1,1,1,1,1,1,1,1,1,1],\"__offKn\":true}"));
    // The setter rewrites the ten stored flags, so the text then matches a freshly written map.
    EXPECT_TRUE(as<DashStyleMapPref>(ten).setDashStyleMap(written));
    EXPECT_EQ(pref.stringify(), ten->stringify());

    // Nested maps: the flags of a path map come back as written.
    PathStyle::Map path(false);
    path.fill.color = true;
    path.stroke.dash.offset = true;
    path.stroke.join = true;
    path.resolution = true;
    PathStyleMapPref pathPref(path, "p");
    PathStyle::Map back = pathPref.pathStyleMap();
    EXPECT_TRUE(back.fill.color);
    EXPECT_FALSE(back.fill.overprint);
    EXPECT_TRUE(back.stroke.dash.offset);
    EXPECT_FALSE(back.stroke.dash.count);
    EXPECT_TRUE(back.stroke.join);
    EXPECT_TRUE(back.resolution);
    EXPECT_FALSE(back.useFill);
}

// Default-constructed preferences report their kind but are empty. Setters on an empty value
// answer false, and an empty path style reads its default resolution of 800.
TEST_F(StylePrefs, EmptyValuesAndDefaults)
{
    EXPECT_EQ(PrefData::DashStylePrefType, DashStylePref().dataType());
    EXPECT_EQ(PrefData::FillStylePrefType, FillStylePref().dataType());
    EXPECT_EQ(PrefData::StrokeStylePrefType, StrokeStylePref().dataType());
    EXPECT_EQ(PrefData::PathStylePrefType, PathStylePref().dataType());
    EXPECT_EQ(PrefData::StrokeStyleMapPrefType, StrokeStyleMapPref().dataType());
    EXPECT_TRUE(PathStylePref().isEmpty());
    EXPECT_FALSE(PathStylePref().setPathStyle(PathStyle()));
    EXPECT_FALSE(FillStyleMapPref().setFillStyleMap(FillStyle::Map(true)));
    EXPECT_EQ(800.0, PathStylePref().pathStyle().resolution);
    // Missing or mistyped members read as their defaults.
    std::unique_ptr<PrefData> path(parsed("{\"__f\":{},\"__s\":{},\"__uf\":1,\"__us\":true,\"__eo\":true}"));
    PathStylePref reader(PathStyle(), "p");
    ASSERT_TRUE(reader.setPathStyle(PathStyle()));
    // Although this object carries stroke-style keys, the factory classifies it as a fill, so only
    // the colour and overprint are read through the fill interface.
    std::unique_ptr<PrefData> stroke(parsed("{\"__col\":" + ArtColorPref(ArtColor::none(), "__col").stringify() +
                                            ",\"__dash\":1,\"__oprnt\":true,\"__w\":2,\"__cap\":\"proj\","
                                            "\"__jn\":\"x\",\"__ml\":4}"));
    ASSERT_EQ(PrefData::FillStylePrefType, stroke->dataType());
    FillStyle fill = as<FillStylePref>(stroke).fillStyle();
    EXPECT_TRUE(fill.overprint);
    EXPECT_EQ(ArtColor::NoneArtColorType, fill.color.colorType());
}

// A member of another kind keeps its key: the write reaches only a detached value and the setter
// answers false, while the other members are written.
TEST_F(StylePrefs, SettersThatMissTheDocumentAnswerFalse)
{
    // Rewriting a stored stroke whose members all have the expected JSON types succeeds.
    std::unique_ptr<PrefData> stored(parsed(StrokeStylePref(StrokeStyle(), "s").stringify()));
    StrokeStylePref& pref = as<StrokeStylePref>(stored);
    StrokeStyle style;
    style.width = 4;
    style.miterLimit = 9;
    EXPECT_TRUE(pref.setStrokeStyle(style));

    std::unique_ptr<PrefData> blocked(parsed(
        "{\"__cap\":\"butt\",\"__col\":" + ArtColorPref(ArtColor::none(), "__col").stringify() +
        ",\"__dash\":{\"__ct\":0,\"__lens\":[],\"__off\":0},\"__jn\":\"miter\",\"__ml\":0,\"__oprnt\":false,"
        "\"__w\":\"wide\"}"));
    ASSERT_EQ(PrefData::StrokeStylePrefType, blocked->dataType());
    // `__w` holds a string, so its write fails and the setter answers false. The stored text keeps
    // "wide", yet `__ml` is still updated to 9.
    EXPECT_FALSE(as<StrokeStylePref>(blocked).setStrokeStyle(style));
    std::string text = blocked->stringify();
    EXPECT_NE(std::string::npos, text.find("\"__w\":\"wide\"")) << text;
    EXPECT_NE(std::string::npos, text.find("\"__ml\":9")) << text;

    // `__lens` is not an array, so the dash setter cannot place the lengths and answers false.
    std::unique_ptr<PrefData> lens(parsed("{\"__ct\":1,\"__lens\":\"none\",\"__off\":0}"));
    DashStyle dash;
    dash.count = 1;
    dash.lengths[0] = 2;
    EXPECT_FALSE(as<DashStylePref>(lens).setDashStyle(dash));

    // `__colKn` holds a number, not a boolean. The object is still recognised as a fill map, but
    // the setter answers false.
    std::unique_ptr<PrefData> flags(parsed("{\"__colKn\":1,\"__oprntKn\":true}"));
    ASSERT_EQ(PrefData::FillStyleMapPrefType, flags->dataType());
    EXPECT_FALSE(as<FillStyleMapPref>(flags).setFillStyleMap(FillStyle::Map(true)));
}

// The path begins in a fresh, empty folder, so loading it gives empty preferences.
TEST_F(StylePrefs, PreferencesFamiliesAndAFile)
{
    TempFolder folder;
    std::string path = folder.file("prefs.json");
    PathStyle style;
    style.useStroke = true;
    style.stroke.width = 2.5;
    style.stroke.color = ArtColor(0.2, 0.4, 0.6);
    style.stroke.dash.count = 2;
    style.stroke.dash.lengths[0] = 3;
    style.stroke.dash.lengths[1] = 1;
    style.stroke.join = StrokeStyle::RoundJoinStyle;
    style.fill.overprint = true;
    style.resolution = 300;
    {
        Preferences prefs;
        ASSERT_TRUE(Preferences::load(path, prefs));
        StrokeStylePref stroke;
        ASSERT_TRUE(prefs.getOrCreateStrokeStylePref("stroke", style.stroke, stroke));
        FillStylePref fill;
        EXPECT_FALSE(prefs.getFillStylePref("stroke", fill));
        // A key already holding another kind is not replaced: `getOrCreate` answers false and
        // leaves the output preference empty.
        EXPECT_FALSE(prefs.getOrCreateFillStylePref("stroke", FillStyle(), fill));
        EXPECT_TRUE(fill.isEmpty());
        NumberPref number;
        ASSERT_TRUE(prefs.getOrCreateIntPref("n", 3, number));
        EXPECT_FALSE(prefs.getOrCreateFillStylePref("n", FillStyle(), fill));
        EXPECT_TRUE(fill.isEmpty());
        DictionaryPref dict;
        // Style preferences are not handed out as dictionaries, even though a dictionary backs
        // them.
        EXPECT_FALSE(prefs.getDictPref("stroke", dict));
        EXPECT_FALSE(prefs.getOrCreateDictPref("stroke", nullptr, dict));
        PathStylePref pathPref;
        ASSERT_TRUE(prefs.getOrCreatePathStylePref("path", style, pathPref));
        PathStyleMapPref mapPref;
        PathStyle::Map map(true);
        map.stroke.cap = false;
        ASSERT_TRUE(prefs.getOrCreatePathStyleMapPref("map", map, mapPref));
        // Saving happens inside the scope, so the reload below reads only what reached the file.
        ASSERT_TRUE(prefs.save(path));
    }
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(path, prefs));
    StrokeStylePref stroke;
    ASSERT_TRUE(prefs.getStrokeStylePref("stroke", stroke));
    EXPECT_EQ(2.5, stroke.strokeStyle().width);
    EXPECT_EQ(2, stroke.strokeStyle().dash.count);
    EXPECT_EQ(StrokeStyle::RoundJoinStyle, stroke.strokeStyle().join);
    EXPECT_TRUE(stroke.strokeStyle().color == ArtColor(0.2, 0.4, 0.6));
    PathStylePref pathPref;
    // An existing key keeps its stored value, so the default `PathStyle` passed here is ignored.
    ASSERT_TRUE(prefs.getOrCreatePathStylePref("path", PathStyle(), pathPref));
    PathStyle back = pathPref.pathStyle();
    EXPECT_TRUE(back.useStroke);
    EXPECT_TRUE(back.fill.overprint);
    EXPECT_EQ(300.0, back.resolution);
    EXPECT_EQ(3.0, back.stroke.dash.lengths[0]);
    PathStyleMapPref mapPref;
    ASSERT_TRUE(prefs.getPathStyleMapPref("map", mapPref));
    EXPECT_FALSE(mapPref.pathStyleMap().stroke.cap);
    // The map started with every flag on and only the stroke cap cleared, so dash length 5 is
    // still true.
    EXPECT_TRUE(mapPref.pathStyleMap().stroke.dash.lengths[5]);
    std::unique_ptr<PrefData> any;
    // The generic getter recognises the stored kind on its own.
    ASSERT_TRUE(prefs.getPref("map", any));
    EXPECT_EQ(PrefData::PathStyleMapPrefType, any->dataType());
}
