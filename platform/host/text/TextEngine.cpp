#include "platform/host/text/TextEngine.h"

#include <algorithm>
#include <cassert>

#include "platform/host/text/RangeSetOrder.h"
#include "platform/host/text/TextDocument.h"
#include "platform/host/text/TextLayout.h"

namespace host {
namespace text {

namespace {

std::uintptr_t key(const void* ref) { return reinterpret_cast<std::uintptr_t>(ref); }
void* handle(std::uintptr_t k) { return reinterpret_cast<void*>(k); }

// A handle value: a base, then the slot's use above its index, in steps of 16 as an aligned
// address would be. The first entry of a new engine is the base itself. A slot's uses are
// counted modulo 2^28: only a handle kept over that many entries of one slot could name a later one.
constexpr std::uintptr_t kBase = 0x7e0000;
constexpr int kIndexBits = 32;
constexpr std::uintptr_t kUseMask = (std::uintptr_t(1) << (64 - kIndexBits - 4)) - 1;
std::uintptr_t handleOf(std::uintptr_t index, std::uintptr_t use)
{
    return kBase + ((((use & kUseMask) << kIndexBits) | index) << 4);
}
bool isHandle(std::uintptr_t k) { return k >= kBase && ((k - kBase) & 15) == 0; }
std::uintptr_t indexOf(std::uintptr_t k) { return ((k - kBase) >> 4) & ((std::uintptr_t(1) << kIndexBits) - 1); }

// The kinds whose entries keep everything in their head.
bool headOnly(Kind kind) { return kind == Kind::TextRange; }

// Fills a slot for its next entry or empties it, keeping its count of uses. A free slot's rest
// is always empty, so an entry that is all head is made and freed without reading it.
void clearSlot(TextObject& o, TextObject const& with, Kind kind)
{
    std::uintptr_t uses = o.uses;
    if (headOnly(kind)) {
        assert(with.onlyHead() && o.onlyHead());
        static_cast<TextObjectHead&>(o) = with;
    } else {
        o = with;
    }
    o.uses = uses;
}

// A position after an insertion of length at `at`: what lies after it moves on.
int shiftInsert(int pos, int at, int length) { return pos > at ? pos + length : pos; }
// A position after the removal of [from, to): inside collapses to from, after moves back.
int shiftRemove(int pos, int from, int to)
{
    if (pos <= from)
        return pos;
    if (pos <= to)
        return from;
    return pos - (to - from);
}

// The kinds whose span follows the edits of its story.
bool followsEdits(Kind kind) { return kind == Kind::TextRange || kind == Kind::Paragraph || kind == Kind::TextLine; }

}  // namespace

bool TextObjectRest::empty() const
{
    TabStopModel none;
    return !frame.art && !frame.serial && ranges.empty() && items.empty() && frames.empty() && lineFrames.empty() && position == 0 &&
           !font && stop.type == none.type && stop.position == none.position && stop.leader.empty() &&
           stop.decimal == none.decimal && stops.empty() && !layout && run == 0 && !line && glyphRuns.empty() &&
           glyphIDs.empty() && points.empty() && !payload;
}

TextObject& TextObject::operator=(TextObject const& o)
{
    static_cast<TextObjectHead&>(*this) = o;
    if (o._rest)
        more() = *o._rest;
    else if (_rest)
        *_rest = TextObjectRest();
    return *this;
}

TextObjectRest& TextObject::more()
{
    if (!_rest)
        _rest.reset(new TextObjectRest);
    return *_rest;
}

TextObjectRest const& TextObject::more() const
{
    static const TextObjectRest* none = new TextObjectRest();
    return _rest ? *_rest : *none;
}

TextEngine& TextEngine::instance()
{
    static TextEngine* engine = new TextEngine;
    return *engine;
}

void TextEngine::reset()
{
    // The slots stay with their counts of uses, so that a handle kept from before finds nothing.
    _free.clear();
    for (std::uintptr_t i = 0; i < _slotCount; ++i) {
        clearSlot(*slot(i), TextObject(), Kind::Count);
        _free.add(i);
    }
    _live = 0;
    _spanned.clear();
    _stable.clear();
    _documents.clear();
    _stories.clear();
    _calls.reset();
    _failures.clear();
    _nulls.clear();
    _freed.clear();
    _overReport = 0;
    _reuse = false;
}

void* TextEngine::create(Kind kind, TextObject const& init)
{
    // A freed handle is taken again only while its slot is still free.
    std::uintptr_t k = 0, i = 0;
    while (_reuse && !k && !_freed.empty()) {
        std::uintptr_t freed = _freed.back();
        _freed.pop_back();
        if (_free.contains(indexOf(freed))) {
            k = freed;
            i = indexOf(freed);
            _free.remove(i);
        }
    }
    if (!k) {
        if (!_free.empty()) {
            i = _free.takeLowest();
        } else {
            if (_slotCount % kBlock == 0)
                _blocks.emplace_back(new TextObject[kBlock]);
            i = _slotCount++;
        }
    }
    TextObject& o = *slot(i);
    if (!k)
        k = handleOf(i, o.uses);
    clearSlot(o, init, kind);
    ++o.uses;
    o.kind = kind;
    o.count = 1;
    o.handle = k;
    ++_live;
    index(o, true);
    return handle(k);
}

void TextEngine::index(TextObject& o, bool add)
{
    if (!followsEdits(o.kind))
        return;
    if (add) {
        std::vector<TextObject*>& story = _spanned[o.span.story];
        o.spannedAt = story.size();
        story.push_back(&o);
        return;
    }
    auto it = _spanned.find(o.span.story);
    if (it == _spanned.end() || o.spannedAt >= it->second.size() || it->second[o.spannedAt] != &o)
        return;
    // The last entry takes its place.
    std::vector<TextObject*>& story = it->second;
    story[o.spannedAt] = story.back();
    story[o.spannedAt]->spannedAt = o.spannedAt;
    story.pop_back();
    if (story.empty())
        _spanned.erase(it);
}

void TextEngine::moveToStory(const void* ref, int story)
{
    TextObject* o = object(ref);
    if (!o || o->span.story == story)
        return;
    index(*o, false);
    o->span.story = story;
    index(*o, true);
}

TextObject* TextEngine::entry(std::uintptr_t k) const
{
    if (!isHandle(k) || indexOf(k) >= _slotCount)
        return nullptr;
    TextObject* o = const_cast<TextObject*>(slot(indexOf(k)));
    return o->handle == k ? o : nullptr;
}

TextObject* TextEngine::object(const void* ref) { return entry(key(ref)); }

TextObject* TextEngine::object(const void* ref, Kind kind)
{
    TextObject* o = object(ref);
    return o && o->kind == kind ? o : nullptr;
}

ATE::ATEErr TextEngine::addRef(const void* ref, Kind kind)
{
    TextObject* o = object(ref, kind);
    if (!o)
        return ATE::kBadParameter;
    ++o->count;
    return ATE::kNoError;
}

ATE::ATEErr TextEngine::release(const void* ref, Kind kind)
{
    TextObject* o = object(ref, kind);
    if (!o)
        return ATE::kBadParameter;
    if (--o->count <= 0)
        free(*o);
    return ATE::kNoError;
}

void TextEngine::free(TextObject& o)
{
    std::uintptr_t k = o.handle;
    // A set holds a count of each of its ranges; a line and a runs iterator hold a count of each
    // of their glyph runs. An entry that is all head holds nothing.
    ChunkedSequence<HeldRange> held;
    std::vector<void*> runs;
    if (!headOnly(o.kind) && o.hasRest()) {
        held = o.more().ranges.takeAll();
        runs.swap(o.more().glyphRuns);
    }
    if (o.stable)
        _stable.erase(std::make_pair((int)o.kind, o.entity));
    // A range that goes while a set holds it (its count was given back for the set) leaves it.
    if (o.kind == Kind::TextRange)
        leaveSet(o);
    index(o, false);
    // What the entry shared (features, layouts) is let go now; its storage waits for the next.
    clearSlot(o, TextObject(), o.kind);
    --_live;
    _free.add(indexOf(k));
    // Kept only for reuse: a long session frees millions of entries.
    if (_reuse)
        _freed.push_back(k);
    releaseHeld(held);
    for (void* r : runs)
        release(r, Kind::GlyphRun);
}

void TextEngine::releaseHeld(ChunkedSequence<HeldRange> const& held)
{
    // A set's ranges lie where they were made, in an order the set does not know: the entries a
    // few places on are fetched ahead, so that their reads overlap.
    const int ahead = 8;
    auto next = held.begin();
    for (int k = 0; k < ahead && next != held.end(); ++k, ++next)
        __builtin_prefetch((*next).entry);
    for (HeldRange const& r : held) {
        if (next != held.end()) {
            __builtin_prefetch((*next).entry);
            ++next;
        }
        releaseHeld(r);
    }
}

void TextEngine::releaseHeld(HeldRange const& held)
{
    if (held.entry->handle == key(held.ref))
        held.entry->holder = 0;
    release(held.ref, Kind::TextRange);
}

void* TextEngine::storyRef(int story)
{
    TextObject o;
    o.span.story = story;
    StoryModel* s = this->story(story);
    o.document = s ? s->document : 0;
    return stableRef(Kind::Story, (std::uintptr_t)story, o);
}

void* TextEngine::storiesRef(int document)
{
    TextObject o;
    o.document = document;
    return stableRef(Kind::Stories, (std::uintptr_t)document, o);
}

void* TextEngine::frameRef(int document, FrameId const& frame)
{
    TextObject o;
    o.document = document;
    o.more().frame = frame;
    return stableRef(Kind::TextFrame, key(frame.art), o);
}

void TextEngine::frameGone(AIArtHandle frame)
{
    auto it = _stable.find(std::make_pair((int)Kind::TextFrame, key(frame)));
    if (it == _stable.end())
        return;
    if (TextObject* o = entry(it->second)) {
        o->stable = false;
        o->entity = 0;
        o->more().frame = FrameId();
    }
    _stable.erase(it);
}

void* TextEngine::resourcesRef(int document)
{
    TextObject o;
    o.document = document;
    return stableRef(Kind::DocumentTextResources, (std::uintptr_t)document, o);
}

void* TextEngine::stableRef(Kind kind, std::uintptr_t entity, TextObject const& init)
{
    std::pair<int, std::uintptr_t> id((int)kind, entity);
    auto it = _stable.find(id);
    if (it != _stable.end()) {
        ++entry(it->second)->count;
        return handle(it->second);
    }
    void* ref = create(kind, init);
    TextObject& o = *object(ref);
    o.stable = true;
    o.entity = entity;
    _stable[id] = key(ref);
    return ref;
}

void* TextEngine::newRange(Span const& span)
{
    TextObject o;
    o.span = span;
    StoryModel* s = story(span.story);
    o.document = s ? s->document : 0;
    return create(Kind::TextRange, o);
}

int TextEngine::addDocument(TextDocument* document)
{
    int id = _nextDocument++;
    _documents[id] = document;
    return id;
}

void TextEngine::removeDocument(int id) { _documents.erase(id); }

TextDocument* TextEngine::document(int id) const
{
    auto it = _documents.find(id);
    return it == _documents.end() ? nullptr : it->second;
}

int TextEngine::addStory(StoryModel* story)
{
    int id = _nextStory++;
    _stories[id] = story;
    return id;
}

void TextEngine::removeStory(int id) { _stories.erase(id); }

StoryModel* TextEngine::story(int id) const
{
    auto it = _stories.find(id);
    return it == _stories.end() ? nullptr : it->second;
}

void TextEngine::textInserted(int story, int at, int length, const void* except)
{
    auto spanned = _spanned.find(story);
    TextObject* inserter = except ? object(except) : nullptr;
    if (spanned != _spanned.end())
        for (TextObject* o : spanned->second) {
            if (o == inserter)
                continue;
            o->span.start = shiftInsert(o->span.start, at, length);
            o->span.end = shiftInsert(o->span.end, at, length);
        }
    StoryModel* s = this->story(story);
    if (TextDocument* d = s ? document(s->document) : nullptr)
        for (Span& sel : d->selection)
            if (sel.story == story) {
                sel.start = shiftInsert(sel.start, at, length);
                sel.end = shiftInsert(sel.end, at, length);
            }
}

void TextEngine::textRemoved(int story, int from, int to)
{
    auto spanned = _spanned.find(story);
    if (spanned != _spanned.end()) {
        // Ranges starting in the removed text all start at `from` after it, and their ends may
        // then order them otherwise: those a set holds leave it first and take their places after.
        std::vector<std::pair<TextObject*, void*>> collapsed;
        for (TextObject* o : spanned->second)
            if (o->holder && o->span.start > from && o->span.start <= to)
                collapsed.emplace_back(o, leaveSet(*o));
        for (TextObject* o : spanned->second) {
            o->span.start = shiftRemove(o->span.start, from, to);
            o->span.end = shiftRemove(o->span.end, from, to);
        }
        for (auto const& c : collapsed)
            rejoinSet(*c.first, c.second);
    }
    StoryModel* s = this->story(story);
    if (TextDocument* d = s ? document(s->document) : nullptr) {
        for (Span& sel : d->selection)
            if (sel.story == story) {
                sel.start = shiftRemove(sel.start, from, to);
                sel.end = shiftRemove(sel.end, from, to);
            }
        d->selection.erase(std::remove_if(d->selection.begin(), d->selection.end(),
                                          [](Span const& sel) { return sel.start >= sel.end; }),
                           d->selection.end());
    }
}

ATE::ATEErr TextEngine::enter(const char* function)
{
    _calls.note(function);
    if (_failures.empty())
        return ATE::kNoError;
    auto it = _failures.find(function);
    if (it == _failures.end())
        return ATE::kNoError;
    Fault& f = it->second;
    if (f.after > 0) {
        --f.after;
        return ATE::kNoError;
    }
    ATE::ATEErr e = f.error;
    if (--f.times <= 0)
        _failures.erase(it);
    return e;
}

bool TextEngine::answersNull(const char* function)
{
    if (_nulls.empty())
        return false;
    return _nulls.erase(function) > 0;
}

int TextEngine::refCount(const void* ref) const
{
    TextObject const* o = entry(key(ref));
    return o ? o->count : 0;
}

int TextEngine::liveObjects(Kind kind) const
{
    int n = 0;
    for (std::uintptr_t i = 0; i < _slotCount; ++i)
        if (slot(i)->handle != 0 && slot(i)->kind == kind)
            ++n;
    return n;
}

int TextEngine::calls(std::string const& function) const { return _calls.calls(function); }

void TextEngine::clearCalls() { _calls.clear(); }

int TextEngine::totalCalls() const { return _calls.total(); }

void TextEngine::failNext(std::string const& function, ATE::ATEErr error, int times, int after)
{
    _failures[function] = Fault{error, times, after};
}

void TextEngine::answerNullNext(std::string const& function) { _nulls.insert(function); }

}  // namespace text
}  // namespace host
