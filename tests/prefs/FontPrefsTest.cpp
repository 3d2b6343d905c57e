/*
 * Tests fonts and font preferences against a simulated host. The FontPrefs fixture creates a
 * host::Host, sets sSPBasic from it and records the installed font names. TearDown checks that the
 * font registry is empty and that no host allocation is left once suites are released. Font
 * objects share one registry entry per font key. A stored __face name selects an installed face,
 * and names[0] is the fallback. A font preference survives a save and reload with its changed
 * size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/prefs/Preferences.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/FontSuite.h"
#include "platform/host/Host.h"
#include "tests/prefs/PrefsTestSupport.h"

using nuv::core::Font;
using nuv::core::FontPref;
using nuv::core::PrefData;
using nuv::json::Node;
using prefs_test::Held;
using prefs_test::TempFolder;

namespace {

// Maps each font key to a shared Font. count() reports how many Font objects currently use a key.
typedef nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*> FontRegistry;

class FontPrefs : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.reset(new host::Host);
        // sSPBasic is set from the new host before any test body runs, and it is cleared in
        // TearDown before the host is destroyed.
        sSPBasic = host->basicSuite();
        names = host::installedFontNames();
    }
    void TearDown() override
    {
        // Every Font made by the test must be gone by now, which leaves the registry map null.
        EXPECT_EQ(nullptr, FontRegistry::__map);
        // Suites are released before outstandingTotal is checked, so anything still counted is a
        // leak.
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host->outstandingTotal());
        host.reset();
    }
    std::unique_ptr<host::Host> host;
    std::vector<std::string> names;
};

std::string faceOf(std::string const& json)
{
    Held node(nuv::json::parse(json));
    nuv::plugin::PersistentFont value(Node::acquire(node.node));
    // "(none)" marks that no face was found. No case expects it.
    return value.face() ? value.face()->name() : std::string("(none)");
}

}  // namespace

TEST_F(FontPrefs, FontsAreSharedPerKey)
{
    Font a;
    Font b;
    // A default Font gets a real key, that of the first installed name.
    ASSERT_NE(nullptr, a.aiFontKey());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(names[0], a.name());
    // a and b share one registry entry with a count of 2.
    EXPECT_EQ(2, FontRegistry::count(a.aiFontKey()));
    Font none(static_cast<AIFontKey>(nullptr));
    EXPECT_EQ(nullptr, none.aiFontKey());
    EXPECT_EQ("", none.name());
}

// Which face a stored name stands for.
TEST_F(FontPrefs, StoredNamesFindTheirFace)
{
    struct Case {
        std::string json;
        std::string face;
    } const cases[] = {
        {"{\"__face\":\"" + names[2] + "\",\"__size\":10}", names[2]},
        {"{\"__face\":\"nuvola MONO\",\"__size\":10}", names[3]},
        {"{\"__face\":\"No Such Font\",\"__size\":10}", names[0]},
        {"{\"__face\":3,\"__size\":10}", names[0]},
        {"{\"__face\":\"" + names[4] + "\",\"__size\":10}", names[4]},
    };
    // Case by case: an exact name finds itself, an alternate spelling finds names[3], and an
    // unknown name or a non-string __face falls back to names[0].
    for (Case const& c : cases)
        EXPECT_EQ(c.face, faceOf(c.json)) << c.json;
}

TEST_F(FontPrefs, ShapeDefaultsAndTheStoredNameOfAMissingFont)
{
    Held missing(nuv::json::parse("{\"__face\":\"No Such Font\",\"__size\":9}"));
    {
        nuv::plugin::PersistentFont value(Node::acquire(missing.node));
        EXPECT_EQ(9.0, value.size());
    }
    // Reading the value did not rewrite the unknown face name stored in the node.
    EXPECT_EQ("{\"__face\":\"No Such Font\",\"__size\":9}", nuv::json::serialize(missing.node, false, 0));

    FontPref made(Font(static_cast<AIFontKey>(nullptr)), 10, "f");
    EXPECT_EQ(PrefData::FontPrefType, made.dataType());
    // A font with a null key is written out under names[0].
    EXPECT_EQ("{\"__face\":\"" + names[0] + "\",\"__size\":10}", made.stringify());
    std::unique_ptr<PrefData> parsed = PrefData::parse(made.stringify());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(PrefData::FontPrefType, parsed->dataType());

    FontPref empty;
    // An unbound FontPref has no font and a size of 0, and its setters fail.
    EXPECT_FALSE(empty.font());
    EXPECT_EQ(0.0, empty.size());
    EXPECT_FALSE(empty.setSize(3));
    // Setting a null-key font on made answers false.
    EXPECT_FALSE(made.setFont(Font(static_cast<AIFontKey>(nullptr))));

    // A mistyped "__size" is not written to, and the setter says so.
    Held odd(nuv::json::parse("{\"__face\":\"" + names[1] + "\",\"__size\":\"big\"}"));
    nuv::plugin::PersistentFont value(Node::acquire(odd.node));
    // A string __size reads as 12, and setSize leaves "big" in place. setFaceFromString still
    // writes names[2].
    EXPECT_EQ(12.0, value.size());
    EXPECT_FALSE(value.setSize(20));
    EXPECT_TRUE(value.setFaceFromString("NUVOLA SERIF"));
    EXPECT_EQ("{\"__face\":\"" + names[2] + "\",\"__size\":\"big\"}", nuv::json::serialize(odd.node, false, 0));
}

TEST_F(FontPrefs, FontPreferenceRoundTripsThroughAFile)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    {
        nuv::core::Preferences prefs;
        nuv::core::Preferences::load(path, prefs);
        FontPref f;
        ASSERT_TRUE(prefs.getOrCreateFontPref("labels", Font(), 11, f));
        // other is a second user of f's key and is freed when the block ends, so TearDown finds
        // the registry empty.
        std::unique_ptr<Font> other(new Font(f.font()->aiFontKey()));
        nuv::core::FontPref again;
        ASSERT_TRUE(prefs.getFontPref("labels", again));
        // Two prefs read from the same key compare equal.
        EXPECT_TRUE(again == f);
        ASSERT_TRUE(f.setSize(14));
        ASSERT_TRUE(prefs.save(path));
    }
    nuv::core::Preferences prefs;
    nuv::core::Preferences::load(path, prefs);
    FontPref f;
    ASSERT_TRUE(prefs.getFontPref("labels", f));
    EXPECT_EQ(14.0, f.size());
    std::unique_ptr<Font> face = f.font();
    ASSERT_TRUE(face);
    // The default Font() saved and reloaded still names the first installed face.
    EXPECT_EQ(names[0], face->name());
}
