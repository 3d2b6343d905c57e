/*
 * Tests how plugin suite holders get host suites on first use, share a use count for each name and
 * version, and give suites back. acquireSuite<T>() asks the host through sSPBasic once, stores the
 * table in the suite's global and lists one holder. Later uses and extra __Suite holders only
 * change the shared count. Suite::releaseAll gives back every listed suite, newest first, and
 * removes the counts and the list so the next use starts over. The fixture's host records each
 * request, refusal and release, and the tests read that record through acquired(), released() and
 * refused().
 */
#include <memory>
#include <ostream>

#include "platform/host/SuiteCatalogue.h"
#include "tests/suites/SuiteFixture.h"

using nuv::plugin::Suite;
using nuv::plugin::__Suite;
using nuv::plugin::acquireSuite;

// Lets these tests report under the name SuiteHolder while using SuiteFixture's host, globals and
// logs.
typedef SuiteFixture SuiteHolder;

TEST_F(SuiteHolder, FirstUseAsksTheHostOnceWithTheListedNameAndVersion)
{
    // The first use returns the host's own table for the suite and also stores it in the suite's
    // global.
    AIPreferenceSuite* first = acquireSuite<AIPreferenceSuite>();
    EXPECT_EQ(&host::suiteTable<AIPreferenceSuite>(), first);
    EXPECT_EQ(first, __nuvplugin_sAIPreference);
    EXPECT_EQ((std::vector<NameVersion>{{"AI Preference Suite", 1005}}), acquired());
    EXPECT_EQ(1u, SuiteStatics::listedCount());

    // Later uses find the global set and ask nothing.
    EXPECT_EQ(first, acquireSuite<AIPreferenceSuite>());
    EXPECT_EQ(first, acquireSuite<AIPreferenceSuite>());
    // The host's log still holds only the first request, so repeated uses cost no host call and
    // list nothing more.
    EXPECT_EQ(1u, host.suiteLog().size());
    EXPECT_EQ(1u, SuiteStatics::listedCount());
}

TEST_F(SuiteHolder, SecondHolderCountsWithoutAskingTheHost)
{
    ASSERT_NE(nullptr, acquireSuite<AIPreferenceSuite>());
    // A second holder for the same name, version and global reads the count of 1 left by the first
    // use, because the count belongs to the name and version.
    auto* second = new __Suite<AIPreferenceSuite>("AI Preference Suite", 1005, &__nuvplugin_sAIPreference);
    EXPECT_EQ(1, second->refCount());  // constructing keeps the count

    // Acquiring it finds the global already set, so the shared count goes from 1 to 2 without a
    // host request, and this holder is not listed.
    EXPECT_TRUE(second->acquire());
    EXPECT_EQ(2, second->refCount());
    EXPECT_FALSE(SuiteStatics::isListed(second));
    EXPECT_EQ(1u, host.suiteLog().size());

    // Going from 2 back to 1 gives nothing back to the host and leaves the global set.
    EXPECT_TRUE(second->release());
    EXPECT_EQ(1, second->refCount());
    EXPECT_NE(nullptr, __nuvplugin_sAIPreference);
    EXPECT_EQ(1u, host.suiteLog().size());
    delete second;
}

TEST_F(SuiteHolder, OneNameInTwoVersionsIsTwoSuites)
{
    static const int olderTable = 0;
    // The host offers an older version of the same name with a table of its own, which the holder
    // writes into the local older.
    host.provideSuite("AI Preference Suite", 1004, &olderTable);
    AIPreferenceSuite* older = nullptr;
    auto* holder = new __Suite<AIPreferenceSuite>("AI Preference Suite", 1004, &older);
    EXPECT_TRUE(holder->acquire());
    EXPECT_NE(nullptr, acquireSuite<AIPreferenceSuite>());
    EXPECT_EQ(static_cast<const void*>(&olderTable), static_cast<const void*>(older));
    // Both versions are requested, 1004 first, because a name and a version together make one
    // suite.
    EXPECT_EQ((std::vector<NameVersion>{{"AI Preference Suite", 1004}, {"AI Preference Suite", 1005}}), acquired());
    // releaseAll also nulls the global of a holder created by hand, here the local older.
    Suite::releaseAll();
    EXPECT_EQ(nullptr, older);
}

TEST_F(SuiteHolder, ReleaseAllGivesBackNewestFirstAndStartsOverAfterwards)
{
    acquireSuite<AIArtSuite>();
    acquireSuite<AIDocumentSuite>();
    acquireSuite<SPPluginsSuite>();
    // AIArtSuite is used twice but is held once, so three globals are set.
    acquireSuite<AIArtSuite>();
    EXPECT_EQ(3, heldGlobals());

    Suite::releaseAll();
    // Suites are given back in reverse order of their first use: SP Plug-ins Suite, then AI
    // Document Suite, then AI Art Suite.
    EXPECT_EQ((std::vector<NameVersion>{{"SP Plug-ins Suite", 5}, {"AI Document Suite", 1013}, {"AI Art Suite", 1016}}),
              released());
    EXPECT_EQ(0, heldGlobals());
    // After releaseAll neither the counts nor the list exist, and the host has nothing
    // outstanding.
    EXPECT_FALSE(SuiteStatics::countsExist());
    EXPECT_FALSE(SuiteStatics::listExists());
    EXPECT_EQ(0, host.outstandingTotal());

    Suite::releaseAll();  // nothing left: does nothing
    EXPECT_EQ(3u, released().size());

    host.clearSuiteLog();
    // With the log cleared, a new use asks the host again and creates the counts again.
    EXPECT_NE(nullptr, acquireSuite<AIArtSuite>());
    EXPECT_EQ((std::vector<NameVersion>{{"AI Art Suite", 1016}}), acquired());
    EXPECT_TRUE(SuiteStatics::countsExist());
}

TEST_F(SuiteHolder, LastReleaseUnlistsAndNullsTheGlobalEvenWhenTheHostObjects)
{
    auto* holder = new __Suite<AIMenuSuite>("AI Menu Suite", 1010, &__nuvplugin_sAIMenu);
    ASSERT_TRUE(holder->acquire());
    EXPECT_TRUE(SuiteStatics::isListed(holder));
    // The host lost track of it: its release answers an error.
    ASSERT_EQ(kNoErr, host.releaseSuite("AI Menu Suite", 1010));
    // Even when the host objects, the last release nulls the global, unlists the holder and leaves
    // its count at 0, but it returns false.
    EXPECT_FALSE(holder->release());
    EXPECT_EQ(nullptr, __nuvplugin_sAIMenu);
    EXPECT_FALSE(SuiteStatics::isListed(holder));
    EXPECT_EQ(0, holder->refCount());

    // A null global: nothing to give back, the count stays.
    EXPECT_FALSE(holder->release());
    EXPECT_EQ(0, holder->refCount());
    // The entry for the name and version stays at a count of 0 while its holder exists.
    EXPECT_TRUE(SuiteStatics::hasEntry("AI Menu Suite", 1010));
    // Only one bad release is logged, so the second release of a null global never reached the
    // host.
    EXPECT_EQ(1u, logOf(host::Host::SuiteEvent::BadRelease).size());
    host.clearSuiteLog();
    // Deleting the holder removes the entry without calling the host.
    delete holder;
    EXPECT_TRUE(host.suiteLog().empty());
    EXPECT_FALSE(SuiteStatics::hasEntry("AI Menu Suite", 1010));
}

// A suite that cannot be had leaves its global null and nothing counted or listed, so the next use
// asks the host again and a later success is held and given back normally.
struct Unavailable {
    // The name each case is printed under.
    const char* what;
    // Sets the host so the menu suite cannot be had, either by refusing it or by answering a null
    // table.
    void (*makeUnavailable)(host::Host&);
    // Undoes makeUnavailable so the next request succeeds with the real table.
    void (*makeAvailable)(host::Host&);
};

// Makes gtest print a case by its what text instead of its raw bytes.
void PrintTo(const Unavailable& u, std::ostream* os) { *os << u.what; }

class SuiteUnavailable : public SuiteFixture, public ::testing::WithParamInterface<Unavailable> {};

TEST_P(SuiteUnavailable, LeavesTheGlobalNullAndIsAskedForAgain)
{
    // Nothing is stored, counted or listed, so no entry exists for AI Menu Suite 1010.
    GetParam().makeUnavailable(host);
    EXPECT_EQ(nullptr, acquireSuite<AIMenuSuite>());
    EXPECT_EQ(nullptr, __nuvplugin_sAIMenu);
    EXPECT_EQ(0u, SuiteStatics::listedCount());
    EXPECT_FALSE(SuiteStatics::hasEntry("AI Menu Suite", 1010));

    // Users that test the answer never call through null; the next use asks the host again.
    if (AIMenuSuite* menu = acquireSuite<AIMenuSuite>())
        ADD_FAILURE() << "suite handed out while unavailable: " << menu;
    // Each of the two uses asked the host once. Depending on the case the host logs the request as
    // acquired or as refused, so the two logs add up to 2.
    EXPECT_EQ(2u, acquired().size() + refused().size());
    EXPECT_EQ(0, host.outstandingTotal());

    host.clearSuiteLog();
    GetParam().makeAvailable(host);
    // After making it available, the third use gets the table, and releaseAll gives it back once.
    EXPECT_EQ(&host::suiteTable<AIMenuSuite>(), acquireSuite<AIMenuSuite>());
    EXPECT_EQ(1u, acquired().size());
    EXPECT_EQ(1u, SuiteStatics::listedCount());
    Suite::releaseAll();
    EXPECT_EQ((std::vector<NameVersion>{{"AI Menu Suite", 1010}}), released());
}

// Runs the test once with a refusal and once with a null table, and names each run after its what
// text, such as Refused and NullTable.
INSTANTIATE_TEST_SUITE_P(
    Holder, SuiteUnavailable,
    ::testing::Values(
        Unavailable{"Refused", [](host::Host& h) { h.refuseSuite("AI Menu Suite"); },
                    [](host::Host& h) { h.refuseSuite("AI Menu Suite", false); }},
        Unavailable{"NullTable", [](host::Host& h) { h.provideSuite("AI Menu Suite", 1010, nullptr); },
                    [](host::Host& h) { h.provideSuite("AI Menu Suite", 1010, &host::suiteTable<AIMenuSuite>()); }}),
    [](const ::testing::TestParamInfo<Unavailable>& info) { return std::string(info.param.what); });

TEST_F(SuiteHolder, RefusedHolderIsUndoneAndUnlisted)
{
    host.refuseSuite("AI Menu Suite");
    auto* holder = new __Suite<AIMenuSuite>("AI Menu Suite", 1010, &__nuvplugin_sAIMenu);
    // A refused acquire undoes its count to 0 and leaves the holder unlisted, and only the refusal
    // is logged.
    EXPECT_FALSE(holder->acquire());
    EXPECT_EQ(0, holder->refCount());
    EXPECT_FALSE(SuiteStatics::isListed(holder));
    EXPECT_EQ((std::vector<NameVersion>{{"AI Menu Suite", 1010}}), refused());
    // Deleting the refused holder adds nothing to the host's log.
    delete holder;
    EXPECT_EQ(1u, host.suiteLog().size());
}

TEST_F(SuiteHolder, WithoutABasicSuiteNothingIsAskedCountedOrKept)
{
    // Without the basic suite there is no way to ask the host.
    sSPBasic = nullptr;
    // Acquiring returns null, calls nothing and creates neither counts nor list.
    EXPECT_EQ(nullptr, acquireSuite<AIArtSuite>());
    EXPECT_TRUE(host.suiteLog().empty());
    EXPECT_FALSE(SuiteStatics::countsExist());
    EXPECT_FALSE(SuiteStatics::listExists());

    auto* holder = new __Suite<AIArtSuite>("AI Art Suite", 1016, &__nuvplugin_sAIArt);
    EXPECT_FALSE(holder->acquire());
    // With nothing held, release reports success, and the count stays 0.
    EXPECT_TRUE(holder->release());
    EXPECT_EQ(0, holder->refCount());
    EXPECT_EQ(0u, SuiteStatics::listedCount());
    delete holder;
    EXPECT_TRUE(host.suiteLog().empty());
}

TEST_F(SuiteHolder, BasicSuiteHolderNeverCallsTheHostNorCounts)
{
    // A holder named as the basic suite whose global is sSPBasic never calls the host and never
    // creates a count entry.
    auto* holder = new __Suite<SPBasicSuite>("SP Basic Suite", 4, &sSPBasic);
    EXPECT_FALSE(SuiteStatics::hasEntry("SP Basic Suite", 4));
    // Acquiring twice and releasing once still leaves the count at 0, and sSPBasic is untouched
    // even after the holder is deleted.
    EXPECT_TRUE(holder->acquire());
    EXPECT_TRUE(holder->acquire());
    EXPECT_TRUE(holder->release());
    EXPECT_EQ(host.basicSuite(), sSPBasic);
    EXPECT_EQ(0, holder->refCount());
    EXPECT_FALSE(SuiteStatics::hasEntry("SP Basic Suite", 4));
    EXPECT_EQ(0u, SuiteStatics::listedCount());
    delete holder;
    EXPECT_EQ(host.basicSuite(), sSPBasic);

    // Named as the basic suite but pointed elsewhere: not counted either.
    SPBasicSuite* elsewhere = nullptr;
    auto* stray = new __Suite<SPBasicSuite>("SP Basic Suite", 4, &elsewhere);
    // Pointed at another global, the same name fails to acquire, and it still makes no entry or
    // host call.
    EXPECT_FALSE(stray->acquire());
    EXPECT_FALSE(SuiteStatics::hasEntry("SP Basic Suite", 4));
    delete stray;
    EXPECT_TRUE(host.suiteLog().empty());
}

TEST_F(SuiteHolder, SameAsComparesNameAndVersion)
{
    AIArtSuite* g = nullptr;
    std::unique_ptr<Suite> a(new __Suite<AIArtSuite>("AI Art Suite", 1016, &g));
    std::unique_ptr<Suite> same(new __Suite<AIArtSuite>("AI Art Suite", 1016, &g));
    std::unique_ptr<Suite> otherVersion(new __Suite<AIArtSuite>("AI Art Suite", 1015, &g));
    // The trailing space makes this a different name, because names are compared exactly.
    std::unique_ptr<Suite> otherName(new __Suite<AIArtSuite>("AI Art Suite ", 1016, &g));
    // A null holder is never the same as this one.
    EXPECT_FALSE(a->sameAs(nullptr));
    EXPECT_TRUE(a->sameAs(same.get()));
    EXPECT_FALSE(a->sameAs(otherVersion.get()));
    EXPECT_FALSE(a->sameAs(otherName.get()));
    // name() and version() return the values given to the constructor.
    EXPECT_EQ("AI Art Suite", a->name());
    EXPECT_EQ(1015, otherVersion->version());
}
