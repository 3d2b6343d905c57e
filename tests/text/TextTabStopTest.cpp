// Tab stops and sets of them over the host's engine: kinds, single-precision positions, leaders,
// decimal characters, replace-or-add by position, bounds, and the iterator's shared position.
#include "framework/Sources/text/nuvpluginTextTabStop.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/text/TextTabStop.h"
#include "framework/core/text/TextTabStopSet.h"
#include "tests/text/TextFixture.h"

using host::text::Kind;
using nuv::core::TextTabStop;
using nuv::core::TextTabStopSet;

namespace {

// Each test must release every stop and set it made, since TearDown expects both implementation
// registries to be empty again.
class TabStops : public TextFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(nullptr, nuv::plugin::TextTabStop::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextTabStopSet::Registry::__map);
        TextFixture::TearDown();
    }

    // The engine's value of the stop behind a handle.
    host::text::TabStopModel& hostStop(TextTabStop const& stop)
    {
        // Looks up the engine object behind the handle's reference as a tab stop and answers its
        // stored value, so tests can read or change it directly.
        return engine().object(nuv::core::__accessImpl(stop)->ref(), Kind::TabStop)->more().stop;
    }

    // Each call makes a new host stop with the given position and kind.
    static TextTabStop stopAt(double position, TextTabStop::TabType type = TextTabStop::LeftTabType)
    {
        TextTabStop s;
        s.setPosition(position);
        s.setTabType(type);
        return s;
    }
};

TEST_F(TabStops, KindsPositionsAndConversions)
{
    TextTabStop stop;
    // A default stop already has a host object behind it.
    ASSERT_FALSE(stop.isEmpty());
    struct {
        int set;
        ATE::TabType host;
        TextTabStop::TabType read;
    } kinds[] = {
        {TextTabStop::LeftTabType, ATE::kLeftTabType, TextTabStop::LeftTabType},
        {TextTabStop::CenterTabType, ATE::kCenterTabType, TextTabStop::CenterTabType},
        {TextTabStop::RightTabType, ATE::kRightTabType, TextTabStop::RightTabType},
        {TextTabStop::DecimalTabType, ATE::kDecimalTabType, TextTabStop::DecimalTabType},
        {99, ATE::kLeftTabType, TextTabStop::LeftTabType},
        {0, ATE::kLeftTabType, TextTabStop::LeftTabType},
    };
    for (auto const& k : kinds) {
        // Setting RightTabType first makes each case prove a write: 99 and 0, which lie outside
        // the kinds, reach the host as left and read back as left.
        stop.setTabType(TextTabStop::RightTabType);
        stop.setTabType(TextTabStop::TabType(k.set));
        EXPECT_EQ(k.host, hostStop(stop).type) << k.set;
        EXPECT_EQ(k.read, stop.tabType()) << k.set;
    }

    // Positions go through single precision, so 0.1 reads back as 0.10000000149011612.
    stop.setPosition(0.1);
    EXPECT_EQ(0.10000000149011612, stop.position());
    EXPECT_EQ(0.1f, hostStop(stop).position);

    // A copy is the same host stop.
    TextTabStop copy(stop);
    EXPECT_TRUE(copy == stop);
    // Both handles stand on one host stop, so a position set through the copy is read through the
    // original.
    copy.setPosition(72);
    EXPECT_EQ(72.0, stop.position());
    EXPECT_FALSE(TextTabStop() == stop);
}

TEST_F(TabStops, LeadersAndDecimalCharacters)
{
    TextTabStop stop;
    EXPECT_FALSE(stop.hasLeader());

    std::string long600(600, '.');
    long600[0] = 'x';
    // The whole 600-character leader reaches the host, but reading gives back only its first 511
    // characters.
    stop.setLeader(long600);
    EXPECT_EQ(600u, hostStop(stop).leader.size());
    EXPECT_TRUE(stop.hasLeader());
    EXPECT_EQ(long600.substr(0, 511), stop.leader());

    // Two UTF-8 characters, the first of them two bytes long, round trip unchanged, and the empty
    // leader clears the host's leader.
    stop.setLeader("\xC3\xA9-");  // two units, one outside ASCII
    EXPECT_EQ("\xC3\xA9-", stop.leader());
    stop.setLeader("");
    EXPECT_TRUE(hostStop(stop).leader.empty());
    EXPECT_FALSE(stop.hasLeader());
    EXPECT_EQ("", stop.leader());

    struct {
        const char* given;
        const char* read;
    } chars[] = {
        {",", ","},
        {".,", "."},
        {"", "."},                  // nothing changes
        {"\xF0\x9F\x98\x80", "."},  // outside the basic plane: nothing changes
        {"\xC2\xB7", "\xC2\xB7"},
    };
    for (auto const& c : chars) {
        // Each case starts from "." in the host. Only the first character given is used, and a
        // character needing two UTF-16 units, or no character at all, leaves the "." in place.
        hostStop(stop).decimal = '.';
        stop.setDecimalChar(c.given);
        EXPECT_EQ(c.read, stop.decimalChar()) << c.given;
    }
    // A host decimal of 0 reads as the empty string.
    hostStop(stop).decimal = 0;
    EXPECT_EQ("", stop.decimalChar());
}

TEST_F(TabStops, SetsReplaceByPositionAndCheckBounds)
{
    TextTabStopSet set;
    // A default set already has a host set behind it, and that set is empty.
    ASSERT_FALSE(set.isEmpty());
    EXPECT_EQ(0, set.size());

    set.replaceOrAdd(stopAt(36));
    ASSERT_EQ(1, set.size());
    std::unique_ptr<TextTabStop> first = set.tabStop(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(36.0, first->position());

    // A stop at a position the set already holds replaces that stop, so the stop at 36 turns
    // right; 12 is added and, read by index, comes first.
    set.replaceOrAdd(stopAt(36, TextTabStop::RightTabType));
    set.replaceOrAdd(stopAt(12));
    ASSERT_EQ(2, set.size());
    EXPECT_EQ(12.0, set.tabStop(0)->position());
    EXPECT_EQ(TextTabStop::RightTabType, set.tabStop(1)->tabType());

    // Stops read back are copies: changing one leaves the set as it was.
    first->setPosition(99);
    EXPECT_EQ(36.0, set.tabStop(1)->position());

    // Indices -1 and 2 lie outside the two stops: the read answers null and the removal changes
    // nothing.
    for (int bad : {-1, 2}) {
        EXPECT_EQ(nullptr, set.tabStop(bad)) << bad;
        set.remove(bad);
        EXPECT_EQ(2, set.size()) << bad;
    }
    set.remove(0);
    ASSERT_EQ(1, set.size());
    EXPECT_EQ(36.0, set.tabStop(0)->position());
    set.removeAll();
    EXPECT_EQ(0, set.size());

    // A copy of the handle is the same set.
    TextTabStopSet other(set);
    // The copy and set share one host set, so the stop added through other shows in the size of
    // set.
    other.replaceOrAdd(stopAt(5));
    EXPECT_EQ(1, set.size());
    EXPECT_TRUE(other == set);
    EXPECT_FALSE(TextTabStopSet() == set);
}

TEST_F(TabStops, IteratorsSharePositionWithTheirCopies)
{
    TextTabStopSet set;
    for (double p : {30.0, 10.0, 20.0})
        set.replaceOrAdd(stopAt(p));

    TextTabStopSet::Iterator it = set.begin();
    TextTabStopSet::Iterator copy(it);
    // Copies of an iterator share one position, while each begin() makes a new host iterator, so
    // two of them differ.
    EXPECT_TRUE(it == copy);
    EXPECT_TRUE(set.begin() != set.begin());

    std::vector<double> seen;
    // Stops come out in position order, and advancing it also takes its copy to the end.
    for (; !it.atEnd(); ++it)
        seen.push_back(it.tabStop()->position());
    EXPECT_EQ((std::vector<double>{10, 20, 30}), seen);
    EXPECT_TRUE(copy.atEnd());
    EXPECT_EQ(nullptr, copy.tabStop());

    // Postfix ++ answers a copy, which stands after the step as well.
    TextTabStopSet::Iterator walk = set.begin();
    // The copy answered by postfix ++ shares walk's position, so it already reads the second stop,
    // 20.
    TextTabStopSet::Iterator before = walk++;
    EXPECT_TRUE(before == walk);
    EXPECT_EQ(20.0, before.tabStop()->position());

    TextTabStopSet::Iterator assigned = set.begin();
    assigned = walk;
    EXPECT_TRUE(assigned == walk);
    // Assigning an iterator to itself keeps its position.
    assigned = assigned;
    EXPECT_EQ(20.0, assigned.tabStop()->position());

    // An empty new set is at its end at once.
    TextTabStopSet none;
    EXPECT_TRUE(none.begin().atEnd());
    EXPECT_EQ(nullptr, none.begin().tabStop());
}

TEST_F(TabStops, HandlesFirstAcquireTheSuitesAndEmptyOnesIterateNothing)
{
    // The very first text call of all: the suites come before the host object.
    nuv::plugin::Suite::releaseAll();
    {
        // With the suites released, making a set or a stop first acquires the suites and then its
        // host object.
        TextTabStopSet set;
        EXPECT_FALSE(set.isEmpty());
        TextTabStop stop;
        EXPECT_FALSE(stop.isEmpty());
    }
    nuv::plugin::Suite::releaseAll();

    // Without the TabStops suite the set is empty: its size is -1, it has no stops, and its edits
    // do nothing.
    host.refuseSuite("ATE TabStops Suite");
    TextTabStopSet empty;
    ASSERT_TRUE(empty.isEmpty());
    EXPECT_EQ(-1, empty.size());
    EXPECT_EQ(nullptr, empty.tabStop(0));
    empty.replaceOrAdd(stopAt(1));
    empty.remove(0);
    empty.removeAll();
    EXPECT_EQ(nullptr, empty.ateTabStopSet());
    // No host set can be made either: the iterator holds nothing and is at its end.
    TextTabStopSet::Iterator nothing = empty.begin();
    EXPECT_TRUE(nothing.atEnd());
    EXPECT_EQ(nullptr, nothing.tabStop());
    ++nothing;
    // Advancing an empty iterator leaves it equal to a new iterator over the same empty set.
    EXPECT_TRUE(nothing == TextTabStopSet::Iterator(empty));

    // With the suite back, an empty handle's iterator walks a new, empty host set.
    host.refuseSuite("ATE TabStops Suite", false);
    // With the suite back, this iterator makes a new empty host set, takes that set's iterator and
    // lets the set go, leaving one live iterator and no live set.
    TextTabStopSet::Iterator fresh(empty);
    EXPECT_TRUE(fresh.atEnd());
    EXPECT_EQ(1, engine().liveObjects(Kind::TabStopsIterator));
    EXPECT_EQ(0, engine().liveObjects(Kind::TabStops)) << "the iterator keeps only its snapshot";

    // An empty stop handle does nothing either.
    host.refuseSuite("ATE TabStop Suite");
    // With the TabStop suite refused and the suites released, a new stop has no host object: its
    // setters do nothing, its getters answer 0 or empty, and adding it to a set adds nothing.
    nuv::plugin::Suite::releaseAll();
    TextTabStop noStop;
    ASSERT_TRUE(noStop.isEmpty());
    noStop.setPosition(3);
    noStop.setLeader("x");
    noStop.setDecimalChar(",");
    noStop.setTabType(TextTabStop::RightTabType);
    EXPECT_EQ(0, int(noStop.tabType()));
    EXPECT_EQ(0.0, noStop.position());
    EXPECT_FALSE(noStop.hasLeader());
    EXPECT_EQ("", noStop.leader());
    EXPECT_EQ("", noStop.decimalChar());
    EXPECT_EQ(nullptr, noStop.ateTabStop());
    TextTabStopSet set;
    set.replaceOrAdd(noStop);
    EXPECT_EQ(0, set.size());
}

TEST_F(TabStops, ImplementationCountsAndHostErrors)
{
    TextTabStop stop;
    nuv::plugin::TextTabStop* impl = nuv::core::__accessImpl(stop);
    ATE::TabStopRef ref = impl->ref();
    // A new stop holds one engine reference. Acquiring the same reference answers the same
    // implementation and raises the registry count to 2, and release brings it back to 1.
    EXPECT_EQ(1, engine().refCount(ref));
    nuv::plugin::TextTabStop* again = nuv::plugin::TextTabStop::acquire(ref);
    EXPECT_EQ(impl, again);
    EXPECT_EQ(2, nuv::plugin::TextTabStop::Registry::count(ref));
    again->release();
    EXPECT_EQ(1, nuv::plugin::TextTabStop::Registry::count(ref));

    // A failing host setter throws ATE::Exception, and the position stays at 0.
    engine().failNext("TabStop.SetPosition");
    EXPECT_THROW(stop.setPosition(4), ATE::Exception);
    EXPECT_EQ(0.0, stop.position());

    TextTabStopSet set;
    set.replaceOrAdd(stop);
    // A null item from the host gives a null stop, whether read by index or through an iterator.
    engine().answerNullNext("TabStops.Item");
    EXPECT_EQ(nullptr, set.tabStop(0));
    engine().answerNullNext("TabStopsIterator.Item");
    EXPECT_EQ(nullptr, set.begin().tabStop());
}

}  // namespace
