#include "platform/host/text/TextEngine.h"

#include <algorithm>

#include "platform/host/text/TextDocument.h"
#include "platform/host/text/TextLayout.h"

namespace host {
namespace text {

namespace {

std::uintptr_t key(const void* ref) { return reinterpret_cast<std::uintptr_t>(ref); }
void* handle(std::uintptr_t k) { return reinterpret_cast<void*>(k); }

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

TextEngine& TextEngine::instance()
{
    static TextEngine engine;
    return engine;
}

void TextEngine::reset()
{
    _objects.clear();
    _slots.clear();
    _spare.clear();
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
    std::uintptr_t k;
    if (_reuse && !_freed.empty()) {
        k = _freed.back();
        _freed.pop_back();
    } else {
        k = _nextHandle;
        _nextHandle += 16;
    }
    TextObject* slot;
    if (_spare.empty()) {
        _slots.emplace_back();
        slot = &_slots.back();
    } else {
        slot = _spare.back();
        _spare.pop_back();
    }
    _objects[k] = slot;
    TextObject& o = *slot;
    o = init;
    o.kind = kind;
    o.count = 1;
    o.handle = k;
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

TextObject* TextEngine::object(const void* ref)
{
    auto it = _objects.find(key(ref));
    return it == _objects.end() ? nullptr : it->second;
}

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
        free(key(ref));
    return ATE::kNoError;
}

void TextEngine::free(std::uintptr_t k)
{
    auto it = _objects.find(k);
    if (it == _objects.end())
        return;
    // A set holds a count of each of its ranges.
    TextObject* o = it->second;
    std::vector<HeldRange> held = o->ranges.takeAll();
    std::vector<void*> runs;
    runs.swap(o->glyphRuns);
    for (auto s = _stable.begin(); s != _stable.end(); ++s)
        if (s->second == k) {
            _stable.erase(s);
            break;
        }
    index(*o, false);
    _objects.erase(it);
    // What the entry shared (features, layouts) is let go now; its storage waits for the next.
    *o = TextObject();
    _spare.push_back(o);
    // Kept only for reuse: a long session frees millions of entries.
    if (_reuse)
        _freed.push_back(k);
    for (HeldRange const& r : held)
        release(r.ref, Kind::TextRange);
    // A line and a runs iterator hold a count of each of their glyph runs.
    for (void* r : runs)
        release(r, Kind::GlyphRun);
}

void* TextEngine::storyRef(int story)
{
    std::pair<int, std::uintptr_t> entity((int)Kind::Story, (std::uintptr_t)story);
    auto it = _stable.find(entity);
    if (it != _stable.end()) {
        ++_objects.find(it->second)->second->count;
        return handle(it->second);
    }
    TextObject o;
    o.span.story = story;
    StoryModel* s = this->story(story);
    o.document = s ? s->document : 0;
    void* ref = create(Kind::Story, o);
    _stable[entity] = key(ref);
    return ref;
}

void* TextEngine::storiesRef(int document)
{
    std::pair<int, std::uintptr_t> entity((int)Kind::Stories, (std::uintptr_t)document);
    auto it = _stable.find(entity);
    if (it != _stable.end()) {
        ++_objects.find(it->second)->second->count;
        return handle(it->second);
    }
    TextObject o;
    o.document = document;
    void* ref = create(Kind::Stories, o);
    _stable[entity] = key(ref);
    return ref;
}

void* TextEngine::frameRef(int document, AIArtHandle frame)
{
    std::pair<int, std::uintptr_t> entity((int)Kind::TextFrame, key(frame));
    auto it = _stable.find(entity);
    if (it != _stable.end()) {
        ++_objects.find(it->second)->second->count;
        return handle(it->second);
    }
    TextObject o;
    o.document = document;
    o.frame = frame;
    void* ref = create(Kind::TextFrame, o);
    _stable[entity] = key(ref);
    return ref;
}

void* TextEngine::resourcesRef(int document)
{
    std::pair<int, std::uintptr_t> entity((int)Kind::DocumentTextResources, (std::uintptr_t)document);
    auto it = _stable.find(entity);
    if (it != _stable.end()) {
        ++_objects.find(it->second)->second->count;
        return handle(it->second);
    }
    TextObject o;
    o.document = document;
    void* ref = create(Kind::DocumentTextResources, o);
    _stable[entity] = key(ref);
    return ref;
}

void* TextEngine::stableRef(Kind kind, std::uintptr_t entity, TextObject const& init)
{
    std::pair<int, std::uintptr_t> id((int)kind, entity);
    auto it = _stable.find(id);
    if (it != _stable.end()) {
        ++_objects.find(it->second)->second->count;
        return handle(it->second);
    }
    void* ref = create(kind, init);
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
    if (spanned != _spanned.end())
        for (TextObject* o : spanned->second) {
            o->span.start = shiftRemove(o->span.start, from, to);
            o->span.end = shiftRemove(o->span.end, from, to);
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
    auto it = _objects.find(key(ref));
    return it == _objects.end() ? 0 : it->second->count;
}

int TextEngine::liveObjects(Kind kind) const
{
    int n = 0;
    for (auto const& entry : _objects)
        if (entry.second->kind == kind)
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
