/*
 * Tests the Preferences wrapper against the fixture's host preference store. Stored values are
 * checked through the stored helper, which looks them up by the store's own prefix and suffix
 * name. The tests cover how an empty prefix is treated, typed reads that fail on a kind mismatch
 * or a missing name without touching the output, and rounding of points and rects to integer host
 * values. They also cover string storage with its C-string fallback, and how the host application
 * object hands out preferences and the current document's dictionary.
 */
#include "tests/hostdata/HostDataFixture.h"

#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "framework/core/prefs/ai/Preferences.h"

using nuv::core::ai::Dictionary;
using nuv::core::ai::Preferences;

class HostPrefsTest : public HostDataFixture {
protected:
    // Looks a value up directly in the host store, bypassing Preferences, and returns null when
    // the name is absent.
    host::PrefValue* stored(const char* prefix, const char* suffix)
    {
        return host.preferences().find(host::PreferenceStore::name(prefix, suffix));
    }
};

TEST_F(HostPrefsTest, AnEmptyPrefixIsNoPrefixAtAll)
{
    Preferences prefs;
    // Setting with an empty prefix stores under a null prefix, so stored(nullptr, ...) finds the
    // value and stored("", ...) does not.
    EXPECT_TRUE(prefs.setIntPref("", "", 1));
    EXPECT_TRUE(prefs.setIntPref("", "width", 2));
    EXPECT_TRUE(prefs.setIntPref("tool", "width", 3));
    ASSERT_NE(nullptr, stored(nullptr, ""));
    EXPECT_EQ(1, stored(nullptr, "")->integer);
    EXPECT_EQ(2, stored(nullptr, "width")->integer);
    EXPECT_EQ(nullptr, stored("", "width"));
    EXPECT_EQ(3, stored("tool", "width")->integer);

    // A value put under the empty prefix is not the one with no prefix.
    host::PrefValue v;
    v.kind = host::PrefValue::Integer;
    v.integer = 9;
    host.preferences().put(host::PreferenceStore::name("", "width"), v);
    int i = 0;
    // The read with "" still resolves to the null-prefix value 2, not the 9 put under the empty
    // prefix.
    EXPECT_TRUE(prefs.getIntPref("", "width", i));
    EXPECT_EQ(2, i);
}

TEST_F(HostPrefsTest, TypedValuesAndUnknownNames)
{
    Preferences prefs;
    int i = 7;
    bool b = false;
    double r = 0;
    EXPECT_FALSE(prefs.getIntPref("p", "unknown", i));
    EXPECT_EQ(7, i);
    EXPECT_TRUE(prefs.setBoolPref("p", "b", true));
    EXPECT_TRUE(prefs.getBoolPref("p", "b", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(prefs.getIntPref("p", "b", i));  // put as a boolean
    EXPECT_TRUE(prefs.setFloatPref("p", "r", 0.1));
    EXPECT_TRUE(prefs.getFloatPref("p", "r", r));
    EXPECT_EQ(0.1, r);  // 64-bit, unchanged
    EXPECT_TRUE(prefs.setIntPref("p", "i", -5));
    EXPECT_TRUE(prefs.getIntPref("p", "i", i));
    EXPECT_EQ(-5, i);
    // Removing succeeds once and fails for a name that is already gone.
    EXPECT_TRUE(prefs.removePref("p", "b"));
    EXPECT_FALSE(prefs.getBoolPref("p", "b", b));
    EXPECT_FALSE(prefs.removePref("p", "b"));
}

TEST_F(HostPrefsTest, PointsAndRectsAreRoundedHalfAwayFromZero)
{
    Preferences prefs;
    struct P {
        double x, y;
        ASInt32 h, v;
    } points[] = {{1.5, -1.5, 2, -2}, {0.4, -0.4, 0, 0}, {-2.5, 2.49, -3, 2}};
    for (P const& c : points) {
        ASSERT_TRUE(prefs.setPointPref("", "pt", nuv::core::Point(c.x, c.y)));
        EXPECT_EQ(c.h, stored(nullptr, "pt")->point.h);
        EXPECT_EQ(c.v, stored(nullptr, "pt")->point.v);
        nuv::core::Point back;
        EXPECT_TRUE(prefs.getPointPref("", "pt", back));
        EXPECT_EQ(nuv::core::Point(c.h, c.v), back);
    }
    // The stored right 10 and bottom 11 equal round(0.4 + 10) and round(0.6 + 10), so the last two
    // arguments act as extents. Reading back gives origin (0, 1) with extents 10 by 10.
    ASSERT_TRUE(prefs.setRectPref("", "r", nuv::core::Rect(0.4, 0.6, 10, 10)));
    AIRect r = stored(nullptr, "r")->rect;
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(1, r.top);
    EXPECT_EQ(10, r.right);
    EXPECT_EQ(11, r.bottom);
    nuv::core::Rect back;
    EXPECT_TRUE(prefs.getRectPref("", "r", back));
    EXPECT_EQ(nuv::core::Rect(0, 1, 10, 10), back);
    nuv::core::Point untouched(5, 5);
    // A rect stored under "r" is not read as a point, and the output stays (5, 5).
    EXPECT_FALSE(prefs.getPointPref("", "r", untouched));
    EXPECT_EQ(nuv::core::Point(5, 5), untouched);
}

TEST_F(HostPrefsTest, StringsAndTheCStringFallback)
{
    Preferences prefs;
    // Non-ASCII UTF-8 text must round-trip byte for byte.
    std::string text = "na\xC3\xAFve \xE2\x80\x94 \xF0\x9F\x8E\xA8";
    std::string out;
    EXPECT_TRUE(prefs.setStringPref("app", "name", text));
    EXPECT_TRUE(prefs.getStringPref("app", "name", out));
    EXPECT_EQ(text, out);

    // A value written straight into the store as a C string is still returned by getStringPref.
    host::PrefValue c;
    c.kind = host::PrefValue::CString;
    c.text = "legacy";
    host.preferences().put(host::PreferenceStore::name("app", "old"), c);
    EXPECT_TRUE(prefs.getStringPref("app", "old", out));
    EXPECT_EQ("legacy", out);
    out = "kept";
    EXPECT_FALSE(prefs.getStringPref("app", "none", out));
    EXPECT_EQ("kept", out);
    EXPECT_TRUE(prefs.setIntPref("app", "n", 1));
    // An integer preference is not readable as a string.
    EXPECT_FALSE(prefs.getStringPref("app", "n", out));
}

TEST_F(HostPrefsTest, TheHostApplicationObjectHasOne)
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    Preferences* prefs = app->preferences();
    ASSERT_NE(nullptr, prefs);
    // preferences() returns the same object on each call.
    EXPECT_EQ(prefs, app->preferences());
    EXPECT_TRUE(prefs->setBoolPref("x", "y", true));
    EXPECT_NE(nullptr, stored("x", "y"));
    delete app;
}

TEST_F(HostPrefsTest, TheCurrentDocumentsDictionaryBelongsToThatDocument)
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    AIDocumentHandle second = host.newDocument("Second");
    {
        // Each call returns a new unique_ptr, but both point at the same host dictionary, so they
        // compare equal.
        std::unique_ptr<Dictionary> d = app->currentDocument()->dictionary();
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->setStringEntry("owner", "first"));
        std::unique_ptr<Dictionary> again = app->currentDocument()->dictionary();
        EXPECT_EQ(*d, *again);
        // The implementation keeps one reference, each public handle its registry count.
        EXPECT_EQ(3, DictRegistry::count(d->aiDictionaryRef()));
        EXPECT_EQ(2, count(d->aiDictionaryRef()));  // the document's and the wrapper's
    }
    // After switching the host's current document, the dictionary handed out belongs to the second
    // document and lacks the "owner" key.
    host.setCurrentDocument(second);
    {
        std::unique_ptr<Dictionary> d = app->currentDocument()->dictionary();
        ASSERT_TRUE(d);
        std::string s;
        EXPECT_FALSE(d->getStringEntry("owner", s));
    }
    host.setCurrentDocument(document);
    {
        std::unique_ptr<Dictionary> d = app->currentDocument()->dictionary();
        std::string s;
        EXPECT_TRUE(d->getStringEntry("owner", s));
        EXPECT_EQ("first", s);
    }
    // The CurrentDocument object is kept across the switch, and with no current document its
    // dictionary() returns null.
    nuv::core::CurrentDocument* current = app->currentDocument();
    host.setCurrentDocument(nullptr);
    EXPECT_FALSE(current->dictionary());
    host.setCurrentDocument(document);
    delete app;
    kept = 2;
}
