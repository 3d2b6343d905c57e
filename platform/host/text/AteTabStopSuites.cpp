// "ATE TabStop Suite", "ATE TabStops Suite" and "ATE TabStopsIterator Suite". A stop is a value
// (kind 0-3, a position, a leader of any length, a decimal character); a set keeps its stops in
// order of position, and a stop handed to ReplaceOrAdd replaces the one at the same position or
// joins the set. Item and the iterator hand out new stop entries holding copies, so changing one
// changes neither the set nor other stops. An iterator walks a snapshot of the set taken when it
// was made.
#include <algorithm>

#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"

namespace host {
namespace text {

namespace {

// Declares o in the calling function and returns kBadParameter from it when ref does not look up
// as a TabStop entry, so a set or iterator ref passed to a stop call is refused.
#define STOP_OR_FAIL(o, ref)                        \
    TextObject* o = E.object(ref, Kind::TabStop);   \
    if (!o)                                         \
        return ATE::kBadParameter;

#define SET_OR_FAIL(o, ref)                         \
    TextObject* o = E.object(ref, Kind::TabStops);  \
    if (!o)                                         \
        return ATE::kBadParameter;

// Wraps a copy of value in a new TabStop entry; stopsItem and iteratorItem hand this out, so edits
// through the returned ref never reach the set or snapshot the value came from.
void* newStop(TabStopModel const& value)
{
    TextObject o;
    o.more().stop = value;
    return TextEngine::instance().create(Kind::TabStop, o);
}

ATE::ATEErr getTabType(ATE::TabStopRef ref, ATE::TabType* type)
{
    ATE_ENTER("TabStop.GetTabType")
    STOP_OR_FAIL(o, ref)
    if (!type)
        return ATE::kBadParameter;
    *type = o->more().stop.type;
    return ATE::kNoError;
}

ATE::ATEErr setTabType(ATE::TabStopRef ref, ATE::TabType type)
{
    // The accepted kinds are the enum values from kLeftTabType to kDecimalTabType inclusive, so
    // any other value is refused and the stop keeps its kind.
    ATE_ENTER("TabStop.SetTabType")
    STOP_OR_FAIL(o, ref)
    if (type < ATE::kLeftTabType || type > ATE::kDecimalTabType)
        return ATE::kBadParameter;
    o->more().stop.type = type;
    return ATE::kNoError;
}

ATE::ATEErr getPosition(ATE::TabStopRef ref, ASReal* position)
{
    ATE_ENTER("TabStop.GetPosition")
    STOP_OR_FAIL(o, ref)
    if (!position)
        return ATE::kBadParameter;
    *position = o->more().stop.position;
    return ATE::kNoError;
}

ATE::ATEErr setPosition(ATE::TabStopRef ref, ASReal position)
{
    // Any position is accepted. A set keeps its own copy, so changing a stop that was already
    // added needs another ReplaceOrAdd before the set sees it.
    ATE_ENTER("TabStop.SetPosition")
    STOP_OR_FAIL(o, ref)
    o->more().stop.position = position;
    return ATE::kNoError;
}

ATE::ATEErr hasLeader(ATE::TabStopRef ref, ATE::ATEBool8* has)
{
    // Answers whether the stored leader has any units; GetLeader gives the units themselves.
    ATE_ENTER("TabStop.HasLeader")
    STOP_OR_FAIL(o, ref)
    if (!has)
        return ATE::kBadParameter;
    *has = !o->more().stop.leader.empty();
    return ATE::kNoError;
}

ATE::ATEErr getLeader(ATE::TabStopRef ref, ASUnicode* leader, ASInt32 maxLength)
{
    // A null buffer is allowed only with maxLength 0, which copies nothing and writes no
    // terminator.
    ATE_ENTER("TabStop.GetLeader")
    STOP_OR_FAIL(o, ref)
    if (maxLength < 0 || (!leader && maxLength > 0))
        return ATE::kBadParameter;
    // Copies at most maxLength units and adds a 0 only when room is left. A leader of 3 units with
    // maxLength 5 gives 3 units and a 0 at index 3; with maxLength 3 it gives the same units and
    // no 0; with maxLength 2 it gives only the first 2 units.
    size_t n = std::min((size_t)maxLength, o->more().stop.leader.size());
    std::copy(o->more().stop.leader.begin(), o->more().stop.leader.begin() + (long)n, leader);
    if (n < (size_t)maxLength)
        leader[n] = 0;
    return ATE::kNoError;
}

ATE::ATEErr setLeader(ATE::TabStopRef ref, ASUnicode* leader)
{
    ATE_ENTER("TabStop.SetLeader")
    STOP_OR_FAIL(o, ref)
    if (!leader)
        return ATE::kBadParameter;
    o->more().stop.leader = Units(leader);
    return ATE::kNoError;
}

ATE::ATEErr getDecimalCharacter(ATE::TabStopRef ref, ASUnicode* character)
{
    ATE_ENTER("TabStop.GetDecimalCharacter")
    STOP_OR_FAIL(o, ref)
    if (!character)
        return ATE::kBadParameter;
    *character = o->more().stop.decimal;
    return ATE::kNoError;
}

ATE::ATEErr setDecimalCharacter(ATE::TabStopRef ref, ASUnicode character)
{
    ATE_ENTER("TabStop.SetDecimalCharacter")
    STOP_OR_FAIL(o, ref)
    o->more().stop.decimal = character;
    return ATE::kNoError;
}

ATE::ATEErr stopsSize(ATE::TabStopsRef ref, ASInt32* size)
{
    ATE_ENTER("TabStops.GetSize")
    SET_OR_FAIL(o, ref)
    if (!size)
        return ATE::kBadParameter;
    *size = (ASInt32)o->more().stops.size();
    return ATE::kNoError;
}

ATE::ATEErr stopsItem(ATE::TabStopsRef ref, ASInt32 index, ATE::TabStopRef* stop)
{
    // An index outside 0 to size-1 answers kOutOfRange rather than kBadParameter. On success the
    // caller gets a new entry holding a copy, not a view into the set.
    ATE_ENTER_OUT("TabStops.Item", stop)
    SET_OR_FAIL(o, ref)
    if (index < 0 || index >= (ASInt32)o->more().stops.size())
        return ATE::kOutOfRange;
    *stop = as<ATE::TabStopRef>(newStop(o->more().stops[(size_t)index]));
    return ATE::kNoError;
}

ATE::ATEErr replaceOrAdd(ATE::TabStopsRef ref, ATE::TabStopRef stop)
{
    ATE_ENTER("TabStops.ReplaceOrAdd")
    SET_OR_FAIL(o, ref)
    TextObject* s = E.object(stop, Kind::TabStop);
    if (!s)
        return ATE::kBadParameter;
    std::vector<TabStopModel>& stops = o->more().stops;
    // Finds the first stop at or past the new position, which is where the new stop belongs
    // because the set is kept in position order. Example with stops at 10, 20 and 30: a stop at 20
    // replaces the 20, one at 25 goes in before 30, and one at 40 finds nothing and goes at the
    // end.
    auto at = std::find_if(stops.begin(), stops.end(),
                           [&](TabStopModel const& m) { return m.position >= s->more().stop.position; });
    // Replacement needs the two ASReal positions to be exactly equal, so positions that differ by
    // any amount become two stops.
    if (at != stops.end() && at->position == s->more().stop.position)
        *at = s->more().stop;
    else
        stops.insert(at, s->more().stop);
    return ATE::kNoError;
}

ATE::ATEErr removeStop(ATE::TabStopsRef ref, ASInt32 index)
{
    ATE_ENTER("TabStops.Remove")
    SET_OR_FAIL(o, ref)
    if (index < 0 || index >= (ASInt32)o->more().stops.size())
        return ATE::kOutOfRange;
    // Later stops shift down by one, so an index taken before a removal no longer names the same
    // stop.
    o->more().stops.erase(o->more().stops.begin() + index);
    return ATE::kNoError;
}

ATE::ATEErr removeAll(ATE::TabStopsRef ref)
{
    ATE_ENTER("TabStops.RemoveAll")
    SET_OR_FAIL(o, ref)
    o->more().stops.clear();
    return ATE::kNoError;
}

ATE::ATEErr iteratorInitialize(ATE::TabStopsRef stops, ATE::Direction direction, ATE::TabStopsIteratorRef* out)
{
    ATE_ENTER_OUT("TabStopsIterator.Initialize", out)
    SET_OR_FAIL(set, stops)
    if (direction != ATE::kForward && direction != ATE::kBackward)
        return ATE::kBadParameter;
    // The iterator owns a copy of the stops, so later changes to the set do not alter its walk.
    // Backward walking reverses that copy once, so Item reads the same way in both directions.
    TextObject it;
    it.more().stops = set->more().stops;
    if (direction == ATE::kBackward)
        std::reverse(it.more().stops.begin(), it.more().stops.end());
    *out = as<ATE::TabStopsIteratorRef>(E.create(Kind::TabStopsIterator, it));
    return ATE::kNoError;
}

ATE::ATEErr iteratorItem(ATE::TabStopsIteratorRef ref, ATE::TabStopRef* stop)
{
    ATE_ENTER_OUT("TabStopsIterator.Item", stop)
    TextObject* o = E.object(ref, Kind::TabStopsIterator);
    if (!o)
        return ATE::kBadParameter;
    // A position at or past the snapshot's size answers kOutOfRange; for an empty set this holds
    // for every position.
    if (o->more().position >= o->more().stops.size())
        return ATE::kOutOfRange;
    *stop = as<ATE::TabStopRef>(newStop(o->more().stops[o->more().position]));
    return ATE::kNoError;
}

}  // namespace

void installTabStopSuites()
{
    // Initialize, AddRef and Release for stops and sets use the shared counted templates. The
    // iterator uses iteratorInitialize instead, because it needs a set and a direction.
    ATE::TabStopSuite& t = suiteTable<ATE::TabStopSuite>();
    t.AddRef = countedAddRef<Kind::TabStop, ATE::TabStopRef>;
    t.Release = countedRelease<Kind::TabStop, ATE::TabStopRef>;
    t.Initialize = countedInitialize<Kind::TabStop, ATE::TabStopRef>;
    t.GetTabType = getTabType;
    t.SetTabType = setTabType;
    t.GetPosition = getPosition;
    t.SetPosition = setPosition;
    t.HasLeader = hasLeader;
    t.GetLeader = getLeader;
    t.SetLeader = setLeader;
    t.GetDecimalCharacter = getDecimalCharacter;
    t.SetDecimalCharacter = setDecimalCharacter;

    ATE::TabStopsSuite& s = suiteTable<ATE::TabStopsSuite>();
    s.AddRef = countedAddRef<Kind::TabStops, ATE::TabStopsRef>;
    s.Release = countedRelease<Kind::TabStops, ATE::TabStopsRef>;
    s.Initialize = countedInitialize<Kind::TabStops, ATE::TabStopsRef>;
    s.GetSize = stopsSize;
    s.Item = stopsItem;
    s.ReplaceOrAdd = replaceOrAdd;
    s.Remove = removeStop;
    s.RemoveAll = removeAll;

    ATE::TabStopsIteratorSuite& i = suiteTable<ATE::TabStopsIteratorSuite>();
    i.AddRef = countedAddRef<Kind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    i.Release = countedRelease<Kind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    i.Initialize = iteratorInitialize;
    i.IsNotDone = iteratorIsNotDone<Kind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    i.Next = iteratorNext<Kind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    i.Item = iteratorItem;
}

}  // namespace text
}  // namespace host

// File-local helpers: gone before the next file of a unity batch.
#undef SET_OR_FAIL
#undef STOP_OR_FAIL
