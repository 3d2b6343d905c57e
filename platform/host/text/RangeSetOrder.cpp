#include "platform/host/text/RangeSetOrder.h"

#include <algorithm>
#include <cstdint>

namespace host {
namespace text {

namespace {

std::uintptr_t key(const void* ref) { return reinterpret_cast<std::uintptr_t>(ref); }

// A held range's span now, which refreshes the set's hint; an entry that is gone (never, as a
// freed range leaves its set) keeps its last known span.
Span const& now(HeldRange const& r)
{
    TextObject const* o = r.entry;
    if (o->handle == key(r.ref) && o->kind == Kind::TextRange)
        r.known = o->span;
    return r.known;
}

// A range entry over the span, as the set holds it.
HeldRange held(void* ref, TextObject& entry, TextObject const& set)
{
    entry.holder = set.handle;
    HeldRange r;
    r.ref = ref;
    r.entry = &entry;
    r.known = entry.span;
    return r;
}

HeldRange newHeld(Span const& span, TextObject const& set)
{
    TextEngine& e = TextEngine::instance();
    void* ref = e.newRange(span);
    return held(ref, *e.object(ref), set);
}

// Where a range over the span goes: after the ranges that are not after it.
size_t placeIn(TextObject const& set, Span const& span)
{
    auto afterNow = [](Span const& s, HeldRange const& r) { return before(s, now(r)); };
    auto afterKnown = [](Span const& s, HeldRange const& r) { return before(s, r.known); };
    // Ranges added in document order go to the end without a search. Otherwise the place found
    // by the known spans stands when the ranges on either side of it agree as they are now;
    // when they do not, the search is made again over the entries themselves.
    ChunkedSequence<HeldRange> const& ranges = set.more().ranges;
    size_t n = ranges.size(), at = n;
    if (n > 0 && afterNow(span, ranges.back())) {
        at = ranges.upperBound(span, afterKnown);
        if ((at > 0 && afterNow(span, ranges[at - 1])) || (at < n && !afterNow(span, ranges[at])))
            at = ranges.upperBound(span, afterNow);
    }
    return at;
}

}  // namespace

bool before(Span const& a, Span const& b)
{
    if (a.story != b.story)
        return a.story < b.story;
    if (a.start != b.start)
        return a.start < b.start;
    return a.end < b.end;
}

void* newRangeSet(std::vector<Span> const& spans)
{
    TextEngine& e = TextEngine::instance();
    std::vector<Span> sorted(spans);
    std::stable_sort(sorted.begin(), sorted.end(), before);
    void* set = e.create(Kind::TextRanges, TextObject());
    TextObject* o = e.object(set);
    for (Span const& s : sorted)
        o->more().ranges.push_back(newHeld(s, *o));
    return set;
}

void addInOrder(TextObject& set, Span const& span)
{
    set.more().ranges.insert(placeIn(set, span), newHeld(span, set));
}

void* leaveSet(TextObject& range)
{
    void* ref = reinterpret_cast<void*>(range.holder);
    range.holder = 0;
    TextObject* set = ref ? TextEngine::instance().object(ref, Kind::TextRanges) : nullptr;
    if (!set)
        return nullptr;
    // The first range not before it, then on over the ranges equal to it.
    ChunkedSequence<HeldRange>& ranges = set->more().ranges;
    const void* self = reinterpret_cast<const void*>(range.handle);
    size_t n = ranges.size();
    size_t i = ranges.upperBound(range.span, [](Span const& s, HeldRange const& r) { return !before(now(r), s); });
    while (i < n && ranges[i].ref != self && !before(range.span, now(ranges[i])))
        ++i;
    // Not where its span puts it: it cannot be, but a set must never keep a range that left.
    if (i >= n || ranges[i].ref != self)
        for (i = 0; i < n && ranges[i].ref != self;)
            ++i;
    if (i == n)
        return nullptr;
    ranges.erase(i);
    return ref;
}

void rejoinSet(TextObject& range, void* ref)
{
    TextObject* set = ref ? TextEngine::instance().object(ref, Kind::TextRanges) : nullptr;
    if (set)
        set->more().ranges.insert(placeIn(*set, range.span),
                                  held(reinterpret_cast<void*>(range.handle), range, *set));
}

}  // namespace text
}  // namespace host
