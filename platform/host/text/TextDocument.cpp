/*
 * Keeps one document's stories and text frames in step with the text engine and the host art tree.
 * Each story is owned here in _owned and registered with the engine, which assigns its id, while
 * _stories keeps the set's order and _frames maps each frame art to its settings. A frame counts
 * only while the owner's tree still has its art as a text frame, so every lookup goes through
 * frame(art). Copying art duplicates stories for the copied frames, and disposing a story's last
 * live frame removes that story from the engine, the set and the kept compositions.
 */
#include "platform/host/text/TextDocument.h"

#include <algorithm>

#include "platform/host/HostDocument.h"
#include "platform/host/text/TextComposer.h"
#include "platform/system/UnicodeCodec.h"

namespace host {
namespace text {

// Every per-character vector grows by n default entries at the same offset, so each stays
// index-aligned with text. at must lie in [0, size()].
void StoryModel::insert(int at, Units const& s)
{
    size_t n = s.size();
    ++version;
    text.insert((size_t)at, s);
    kern.insert(kern.begin() + at, n, 0);
    autoKern.insert(autoKern.begin() + at, n, ATE::kNoAutoKern);
    localChar.insert(localChar.begin() + at, n, 0);
    localPara.insert(localPara.begin() + at, n, 0);
    charStyle.insert(charStyle.begin() + at, n, 0);
    paraStyle.insert(paraStyle.begin() + at, n, 0);
}

// Takes [from, to) out of the text and every attribute vector alike. This needs 0 <= from <= to <=
// size().
void StoryModel::erase(int from, int to)
{
    ++version;
    text.erase((size_t)from, (size_t)(to - from));
    kern.erase(kern.begin() + from, kern.begin() + to);
    autoKern.erase(autoKern.begin() + from, autoKern.begin() + to);
    localChar.erase(localChar.begin() + from, localChar.begin() + to);
    localPara.erase(localPara.begin() + from, localPara.begin() + to);
    charStyle.erase(charStyle.begin() + from, charStyle.begin() + to);
    paraStyle.erase(paraStyle.begin() + from, paraStyle.begin() + to);
}

// The styles are added to empty collections, so each normal style gets id 0 and no parent.
TextDocument::TextDocument() : _id(TextEngine::instance().addDocument(this))
{
    addStyle(true, "Normal Character Style");
    addStyle(false, "Normal Paragraph Style");
}

TextDocument::~TextDocument() { end(); }

// The engine forgets each frame and owned story before the document itself. After the containers
// are cleared, a second call, such as the destructor's after an explicit end, only erases the
// already absent document id.
void TextDocument::end()
{
    TextEngine& e = TextEngine::instance();
    for (auto const& f : _frames)
        e.frameGone(f.first);
    for (auto const& s : _owned)
        e.removeStory(s.first);
    e.removeDocument(_id);
    _frames.clear();
    _owned.clear();
    _stories.clear();
    compositions.clear();
    selection.clear();
    fittedHeadlines.clear();
    focus = 0;
}

StoryModel* TextDocument::story(int id) const
{
    auto it = _owned.find(id);
    return it == _owned.end() ? nullptr : it->second.get();
}

// Linear scan of the set's order; -1 when the story is not in it.
int TextDocument::indexOf(int story) const
{
    for (size_t i = 0; i < _stories.size(); ++i)
        if (_stories[i] == story)
            return (int)i;
    return -1;
}

// Ids come from the engine's counter, so they are unique across all documents. The unique_ptr
// moves into _owned without moving the model, so the pointer the engine holds stays valid.
int TextDocument::newStory(Units const& text)
{
    std::unique_ptr<StoryModel> s(new StoryModel);
    s->document = _id;
    s->insert(0, text);
    int id = TextEngine::instance().addStory(s.get());
    s->id = id;
    _owned[id] = std::move(s);
    _stories.push_back(id);
    return id;
}

int TextDocument::duplicateStory(int story)
{
    StoryModel* from = this->story(story);
    if (!from)
        return 0;
    int id = newStory(Units());
    StoryModel* to = this->story(id);
    // The assignment copies every field, id and frames included. The registered id is put back and
    // the copy starts with no frames and no suspended reflow.
    int keep = to->id;
    *to = *from;
    to->id = keep;
    to->frames.clear();
    to->reflowSuspended = 0;
    return id;
}

FrameModel* TextDocument::frame(AIArtHandle art)
{
    auto it = _frames.find(art);
    // Without an owner there is no art tree to check, so no frame is found.
    if (it == _frames.end() || !owner)
        return nullptr;
    ArtNode* n = owner->tree.node(art);
    return n && n->type == kArtTypeTextFrame ? &it->second : nullptr;
}

FrameModel* TextDocument::frame(FrameId const& id)
{
    // Art reused for a later frame carries a new serial, so an old FrameId finds nothing.
    FrameModel* f = frame(id.art);
    return f && f->serial == id.serial ? f : nullptr;
}

FrameId TextDocument::frameId(AIArtHandle art)
{
    FrameModel* f = frame(art);
    return FrameId{art, f ? f->serial : 0};
}

std::vector<AIArtHandle> TextDocument::framesOf(int story)
{
    std::vector<AIArtHandle> out;
    if (StoryModel* s = this->story(story))
        for (AIArtHandle a : s->frames)
            if (frame(a))
                out.push_back(a);
    return out;
}

void TextDocument::addFrame(AIArtHandle art, int story, ATE::FrameType type)
{
    FrameModel f;
    // Serials start at 1, leaving 0 for "no frame" in frameId.
    f.serial = ++_framesMade;
    f.story = story;
    f.type = type;
    _frames[art] = f;
    if (StoryModel* s = this->story(story))
        s->frames.push_back(art);
}

// The first pass keeps only live frames, counts each original once (its first copy wins) and lists
// their stories in first-seen order. For example, (B,B'), (A,A'), (C,C') with A and B threading
// story 5 in that order and C on story 7 gives one copy of story 5 threading A' then B', and one
// copy of story 7 threading C'.
void TextDocument::copyFrames(std::vector<std::pair<AIArtHandle, AIArtHandle>> const& copies)
{
    std::map<AIArtHandle, AIArtHandle> copyOf;
    std::vector<int> stories;
    for (auto const& c : copies) {
        FrameModel* f = frame(c.first);
        if (!f || !copyOf.emplace(c.first, c.second).second)
            continue;
        if (std::find(stories.begin(), stories.end(), f->story) == stories.end())
            stories.push_back(f->story);
    }
    for (int from : stories) {
        int story = duplicateStory(from);
        if (!story)
            continue;
        for (AIArtHandle a : framesOf(from)) {
            auto c = copyOf.find(a);
            if (c == copyOf.end())
                continue;
            // framesOf returned only live frames, so frame(a) is not null here.
            FrameModel settings = *frame(a);
            settings.serial = ++_framesMade;
            settings.story = story;
            _frames[c->second] = settings;
            this->story(story)->frames.push_back(c->second);
        }
    }
}

void TextDocument::frameDisposed(AIArtHandle art)
{
    auto it = _frames.find(art);
    if (it == _frames.end())
        return;
    int id = it->second.story;
    _frames.erase(it);
    TextEngine::instance().frameGone(art);
    StoryModel* s = story(id);
    if (!s)
        return;
    s->frames.erase(std::remove(s->frames.begin(), s->frames.end(), art), s->frames.end());
    // The disposed art is already out of _frames, so framesOf skips it. The story goes only when
    // no other live frame remains.
    if (!framesOf(id).empty())
        return;
    TextEngine::instance().removeStory(id);
    _stories.erase(std::remove(_stories.begin(), _stories.end(), id), _stories.end());
    _owned.erase(id);
    compositions.erase(id);
    if (focus == id)
        focus = 0;
}

namespace {

Units fromUTF8(std::string const& utf8)
{
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF8(utf8.data(), utf8.size(), chars, true);
    nuvsys::unicode::UTF16String units;
    for (uint32_t c : chars)
        nuvsys::unicode::appendUTF16(c, units);
    return Units(units.begin(), units.end());
}

}  // namespace

AIArtHandle TextDocument::newTextFrame(std::string const& utf8, ATE::FrameType type)
{
    int story = newStory(fromUTF8(utf8));
    return threadFrame(story, type);
}

AIArtHandle TextDocument::threadFrame(int story, ATE::FrameType type)
{
    if (!owner || !this->story(story))
        return nullptr;
    AIArtHandle art = owner->newArt(kArtTypeTextFrame, AIRealRect{0, 100, 100, 0});
    // If placement fails, the new art is disposed and no frame is recorded.
    if (!owner->placeArt(art, kPaintOrderAbove, nullptr)) {
        owner->disposeArt(art);
        return nullptr;
    }
    addFrame(art, story, type);
    return art;
}

int TextDocument::storyOf(AIArtHandle art)
{
    FrameModel* f = frame(art);
    return f ? f->story : 0;
}

std::string TextDocument::storyText(int story) const
{
    StoryModel* s = this->story(story);
    if (!s)
        return std::string();
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF16(s->text.data(), s->text.size(), chars, true);
    std::string out;
    for (uint32_t c : chars)
        nuvsys::unicode::appendUTF8(c, out);
    return out;
}

int TextDocument::addStyle(bool character, std::string const& utf8Name, int parent)
{
    std::vector<StyleModel>& styles = character ? charStyles : paraStyles;
    StyleModel m;
    // The new id is one above the highest present. For example, ids 0, 1, 4 give 5, and because
    // the loop only sees existing ids, a parent of 5 is rejected.
    bool parentFound = parent == -1;
    for (StyleModel const& s : styles) {
        m.id = std::max(m.id, s.id + 1);
        parentFound = parentFound || s.id == parent;
    }
    // A parent that is not there (the new style's own id included) could close a loop later.
    if (!parentFound)
        return -1;
    m.name = fromUTF8(utf8Name);
    m.parent = parent;
    styles.push_back(m);
    return m.id;
}

}  // namespace text
}  // namespace host
