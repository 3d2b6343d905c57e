/*
 * Tests the locale string table and its public wrapper. The table stores one text per key and
 * locale identifier, and getString falls back only to the default locale. The public Localizer
 * converts its own Locale values to host identifiers and back. impl() and pub() reach the
 * singletons that FoundationFixture deletes in TearDown, so each test starts without them.
 */
#include "platform/host/StringFormatUtilsSuite.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

using nuv::core::Locale;
typedef ai::Locale::ID Id;

class LocalizerTest : public FoundationFixture {
protected:
    nuv::plugin::Localizer* impl() { return nuv::plugin::Localizer::instance(ai::Locale::kLocale_ENG_US); }
    nuv::core::Localizer* pub() { return nuv::core::Localizer::instance(); }
};

TEST_F(LocalizerTest, LookupFallsBackToTheDefaultLocaleOnly)
{
    // Each case fills a fresh US English table. The cases treat Id(3) as that default, so its text
    // is the only fallback.
    struct Case {
        const char* what;
        std::vector<std::pair<Id, const char*>> stored;
        Id asked;
        const char* expected;
    };
    // A stored empty text counts as found: asking for Id(5) returns "" and never reaches the
    // default's "en".
    const Case cases[] = {
        {"exact locale", {{Id(5), "de"}, {Id(3), "en"}}, Id(5), "de"},
        {"default when the locale has none", {{Id(3), "en"}}, Id(6), "en"},
        {"nothing without a default text", {{Id(6), "fr"}}, Id(7), ""},
        {"an empty text ends the search", {{Id(5), ""}, {Id(3), "en"}}, Id(5), ""},
        {"a key never added", {}, Id(3), ""},
    };
    for (Case const& c : cases) {
        nuv::plugin::Localizer table(ai::Locale::kLocale_ENG_US);
        for (auto const& s : c.stored)
            table.addString("K", s.first, s.second);
        EXPECT_EQ(c.expected, table.getString("K", c.asked)) << c.what;
    }
}

TEST_F(LocalizerTest, AddingReplacesAndRemovingKeepsTheEmptiedKey)
{
    impl()->addString("K", Id(4), "a");
    impl()->addString("K", Id(4), "b");
    EXPECT_EQ("b", impl()->getString("K", Id(4)));
    // removeString is true only when it removed something. Removing the only text leaves key K
    // present with an empty map, while a key never added gives null.
    EXPECT_TRUE(impl()->removeString("K", Id(4)));
    EXPECT_FALSE(impl()->removeString("K", Id(4)));
    EXPECT_FALSE(impl()->removeString("other", Id(4)));
    ASSERT_NE(nullptr, impl()->getAllStrings("K"));
    EXPECT_TRUE(impl()->getAllStrings("K")->empty());
    EXPECT_EQ(nullptr, impl()->getAllStrings("other"));
}

TEST_F(LocalizerTest, PublicSideConvertsLocalesBothWays)
{
    pub()->addString("K", Locale(100), "a");
    EXPECT_EQ("a", pub()->getString("K", Locale(100)));
    // Public Locale(100) is stored under kLocale_ARA_AE on the table side and read back from
    // either side.
    EXPECT_EQ("a", impl()->getString("K", ai::Locale::kLocale_ARA_AE));

    pub()->setDefaultLocale(Locale(150));
    EXPECT_EQ(Locale(150), pub()->defaultLocale());
    pub()->setDefaultLocale(Locale(210));
    // Setting the public default to 210 makes the table's default US English.
    EXPECT_EQ(ai::Locale::kLocale_ENG_US, impl()->defaultLocale());

    // Host locales outside the table all stand for 210; the smallest identifier's text wins.
    impl()->addString("M", Id(42), "forty-two");
    impl()->addString("M", Id(3), "three");
    // Ids 42 and 3 both map to public 210, so the map ends up with a single entry.
    std::map<Locale, std::string> all = pub()->getAllStrings("M");
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ("three", all[Locale(210)]);
    EXPECT_TRUE(pub()->getAllStrings("none").empty());
}

TEST_F(LocalizerTest, LocalStringFollowsTheHostLocaleAtEachCall)
{
    pub()->addString("K", Locale(250), "fr");
    pub()->addString("K", Locale(210), "en");
    // getLocalString reads the host's application locale on each call. French finds "fr"; German
    // has no text and falls back to the default's "en".
    EXPECT_EQ("en", pub()->getLocalString("K"));
    host::setApplicationLocale(ai::Locale::kLocale_FRA_FR);
    EXPECT_EQ("fr", pub()->getLocalString("K"));
    host::setApplicationLocale(ai::Locale::kLocale_DEU_DE);
    EXPECT_EQ("en", pub()->getLocalString("K"));
}

TEST_F(LocalizerTest, PublicInstanceMakesTheTableWithUSEnglishAndLeavesItOnDeletion)
{
    // After the table is deleted, pub() makes a new one with a US English default. Deleting the
    // public object later leaves that table and its text in place.
    nuv::plugin::Localizer* before = impl();
    delete before;
    nuv::core::Localizer* p = pub();
    EXPECT_EQ(ai::Locale::kLocale_ENG_US, impl()->defaultLocale());
    impl()->addString("K", Id(3), "x");
    delete p;
    EXPECT_EQ("x", impl()->getString("K", Id(3)));
}

}  // namespace
