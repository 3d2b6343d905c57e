/*
 * Helpers the text engine's suite files share, built around spans, the story, start and end
 * triples the engine uses for text. Range sets, span and frame iterators, the paragraph, word and
 * run lists, frame lookup, selection and contents all take spans, look up each span's story or
 * document through the engine, and pass over spans whose story is gone. Selection edits rewrite
 * the document's selection list in place, while case changes and attribute clears write into the
 * story's per-character arrays.
 */
#include "platform/host/text/AteSuiteSupport.h"

#include <algorithm>
#include <set>

#include "platform/host/text/TextComposer.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

const char* kindName(Kind kind)
{
    // Entries are read by the Kind's numeric value, so they follow the enum's order; a kind at or
    // past Kind::Count gives "?".
    static const char* names[] = {"Stories", "Story", "TextRange", "TextRanges", "TextFrame", "Paragraph", "TextLine",
                                  "GlyphRun", "WordsIterator", "ParagraphsIterator", "TextRunsIterator",
                                  "TextFramesIterator", "TextLinesIterator", "TabStop", "TabStops", "CharFeatures",
                                  "ParaFeatures", "CharInspector", "ParaInspector", "CharStyle", "CharStyles",
                                  "ParaStyle", "ParaStyles", "Font", "DocumentTextResources", "TabStopsIterator",
                                  "GlyphRunsIterator", "ArrayGlyphID", "ArrayRealPoint", "ArrayLine", "ApplicationPaint",
                                  "Array", "CharStylesIterator", "ParaStylesIterator"};
    return kind < Kind::Count ? names[(int)kind] : "?";
}

size_t iteratorLength(TextObject const& o)
{
    switch (o.kind) {
    case Kind::TextFramesIterator:
        return o.more().frames.size();
    case Kind::GlyphRunsIterator:
        return o.more().glyphRuns.size();
    case Kind::TabStopsIterator:
        return o.more().stops.size();
    // Every other iterator, including those newSpanIterator makes, walks the items list.
    default:
        return o.more().items.size();
    }
}

StoryModel* storyOf(Span const& span) { return TextEngine::instance().story(span.story); }

TextDocument* documentOf(Span const& span)
{
    StoryModel* s = storyOf(span);
    return s ? TextEngine::instance().document(s->document) : nullptr;
}

bool validSpan(Span const& span)
{
    StoryModel* s = storyOf(span);
    // Empty spans pass, and end may equal the story's size: a story of 10 units accepts 10 to 10
    // but not 3 to 11.
    return s && span.start >= 0 && span.start <= span.end && span.end <= s->size();
}

std::vector<Span> spansOf(TextObject const& set)
{
    std::vector<Span> out;
    TextEngine& e = TextEngine::instance();
    // Ranges whose object is gone or whose span no longer fits its story are left out without any
    // error.
    for (HeldRange const& r : set.more().ranges)
        if (TextObject* o = e.object(r.ref, Kind::TextRange))
            if (validSpan(o->span))
                out.push_back(o->span);
    return out;
}

void* newSpanIterator(Kind kind, std::vector<Span> const& items)
{
    TextObject o;
    // Carries no document; the items are the spans the caller gives, duplicates included.
    o.more().items = items;
    return TextEngine::instance().create(kind, o);
}

void* newFramesIterator(TextDocument& document, std::vector<AIArtHandle> const& frames)
{
    TextObject o;
    o.document = document.id();
    for (AIArtHandle a : frames)
        o.more().frames.push_back(document.frameId(a));
    return TextEngine::instance().create(Kind::TextFramesIterator, o);
}

std::vector<Span> paragraphsOf(std::vector<Span> const& spans)
{
    std::vector<Span> out;
    // A paragraph met by several spans is listed once; a set keeps long stories linear.
    std::set<std::pair<int, int>> seen;
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s))
            for (Span const& p : paragraphSpans(*m, s.start, s.end))
                if (seen.insert(std::make_pair(p.story, p.start)).second)
                    out.push_back(p);
    return out;
}

// Unlike paragraphsOf, words and runs from overlapping spans are listed once for each span that
// meets them.
std::vector<Span> wordsOf(std::vector<Span> const& spans)
{
    std::vector<Span> out;
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s)) {
            std::vector<Span> w = wordSpans(*m, s.start, s.end);
            out.insert(out.end(), w.begin(), w.end());
        }
    return out;
}

std::vector<Span> runsOf(std::vector<Span> const& spans)
{
    std::vector<Span> out;
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s)) {
            std::vector<Span> r = runSpans(*m, s.start, s.end);
            out.insert(out.end(), r.begin(), r.end());
        }
    return out;
}

std::vector<AIArtHandle> framesOf(std::vector<Span> const& spans)
{
    std::vector<AIArtHandle> out;
    for (Span const& s : spans) {
        TextDocument* d = documentOf(s);
        if (!d)
            continue;
        std::shared_ptr<const Composition> c = composition(*d, s.story);
        for (size_t i = 0; i < c->shown.size(); ++i) {
            Span shown = c->shownBy(i, true);
            // A caret meets a frame whose shown text holds it at either end, so a caret at 10
            // meets frames showing 0 to 10 and 10 to 20; a span from 5 to 10 meets only the first.
            bool meets = s.start == s.end ? (s.start >= shown.start && s.start <= shown.end)
                                          : (shown.start < s.end && shown.end > s.start);
            AIArtHandle f = c->shown[i].first;
            // Each frame is listed once, at its first meeting, found by a linear search.
            if (meets && std::find(out.begin(), out.end(), f) == out.end())
                out.push_back(f);
        }
    }
    return out;
}

void* selectionWithin(TextDocument& document, std::vector<Span> const& spans)
{
    std::vector<Span> parts;
    for (Span const& sel : document.selection)
        for (Span const& s : spans)
            if (sel.story == s.story) {
                // Selection 2 to 8 and span 5 to 12 give 5 to 8; pairs that only touch, or do not
                // meet, give nothing.
                int a = std::max(sel.start, s.start), b = std::min(sel.end, s.end);
                if (a < b)
                    parts.push_back(Span{s.story, a, b});
            }
    return parts.empty() ? nullptr : newRangeSet(parts);
}

void select(std::vector<Span> const& spans, bool add)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        TextDocument* d = documentOf(spans[i]);
        if (!d)
            continue;
        // Without add, only the first span's document has its selection cleared, and only while it
        // still exists; empty spans and spans already selected are not added.
        if (!add && i == 0)
            d->selection.clear();
        if (spans[i].start < spans[i].end && std::find(d->selection.begin(), d->selection.end(), spans[i]) == d->selection.end())
            d->selection.push_back(spans[i]);
    }
}

void deselect(std::vector<Span> const& spans)
{
    for (Span const& s : spans) {
        TextDocument* d = documentOf(s);
        if (!d)
            continue;
        std::vector<Span> kept;
        for (Span const& sel : d->selection) {
            // A selected span that misses s is kept whole; one that overlaps it keeps the parts on
            // either side, so removing 4 to 6 from 2 to 10 leaves 2 to 4 and 6 to 10.
            if (sel.story != s.story || sel.end <= s.start || sel.start >= s.end) {
                kept.push_back(sel);
                continue;
            }
            if (sel.start < s.start)
                kept.push_back(Span{sel.story, sel.start, s.start});
            if (sel.end > s.end)
                kept.push_back(Span{sel.story, s.end, sel.end});
        }
        d->selection = kept;
    }
}

Units contentsOf(std::vector<Span> const& spans)
{
    Units out;
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s))
            out.append(m->text, (size_t)s.start, (size_t)(s.end - s.start));
    return out;
}

ATE::ATEErr writeContents(Units const& text, ASUnicode* out, ASInt32 max, ASInt32* written)
{
    // A null out is accepted only with max 0, which writes nothing and reports 0 plus any
    // over-report.
    if (!written || (!out && max > 0) || max < 0)
        return ATE::kBadParameter;
    ASInt32 n = std::min<ASInt32>(max, (ASInt32)text.size());
    std::copy(text.begin(), text.begin() + n, out);
    *written = n + TextEngine::instance().contentsOverReport();
    return ATE::kNoError;
}

namespace {

// Letters of Basic Latin and Latin-1 change case; everything else stays.
ASUnicode upper(ASUnicode c)
{
    // 0xF7 and 0xD7 are the division and multiplication signs; ÿ and ß fall outside both ranges
    // and stay as they are.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return (ASUnicode)(c - 0x20);
    return c;
}
ASUnicode lower(ASUnicode c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return (ASUnicode)(c + 0x20);
    return c;
}
// 0x0D and 0x0A are carriage return and line feed, so a new line also starts a sentence.
bool endsSentence(ASUnicode c) { return c == '.' || c == '!' || c == '?' || c == 0x0D || c == 0x0A; }

}  // namespace

ATE::ATEErr changeCase(std::vector<Span> const& spans, ATE::CaseChangeType type)
{
    if (type < ATE::kAllUpperCase || type > ATE::kSentenceCase)
        return ATE::kBadParameter;
    for (Span const& s : spans) {
        StoryModel* m = storyOf(s);
        if (!m)
            continue;
        // Title and sentence case look at the character before the range too.
        bool wordStart = s.start == 0 || isWhiteSpace(m->text[(size_t)s.start - 1]);
        // A sentence starts when only white space lies between the range and a sentence end or the
        // story start: for "ok. fine" with the range on "fine", the scan passes the space, stops
        // at '.', and "fine" becomes "Fine".
        bool sentenceStart = true;
        for (int k = s.start - 1; k >= 0; --k) {
            ASUnicode c = m->text[(size_t)k];
            if (endsSentence(c))
                break;
            if (!isWhiteSpace(c)) {
                sentenceStart = false;
                break;
            }
        }
        // Raised once per span, empty spans included, before any unit changes.
        ++m->version;
        for (int i = s.start; i < s.end; ++i) {
            ASUnicode& c = m->text[(size_t)i];
            switch (type) {
            case ATE::kAllUpperCase: c = upper(c); break;
            case ATE::kAllLowerCase: c = lower(c); break;
            case ATE::kTitleCase: c = wordStart ? upper(c) : lower(c); break;
            case ATE::kSentenceCase: c = sentenceStart && !isWhiteSpace(c) ? upper(c) : lower(c); break;
            }
            // The state follows the changed characters, so title case capitalizes after each white
            // space: "hello world" becomes "Hello World".
            wordStart = isWhiteSpace(c);
            if (endsSentence(c))
                sentenceStart = true;
            else if (!isWhiteSpace(c))
                sentenceStart = false;
        }
    }
    return ATE::kNoError;
}

// Only value 0 does anything; any other value leaves the spans untouched.
void setLocal(std::vector<Span> const& spans, bool character, unsigned char value)
{
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s))
            for (int i = s.start; i < s.end; ++i)
                if (value == 0)
                    (character ? m->localChar : m->localPara)[(size_t)i] = nullptr;
}

bool hasLocal(std::vector<Span> const& spans, bool character)
{
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s))
            for (int i = s.start; i < s.end; ++i)
                if (AttrsPtr const& a = (character ? m->localChar : m->localPara)[(size_t)i])
                    if (!a->values.empty())
                        return true;
    return false;
}

void clearNamedStyle(std::vector<Span> const& spans, bool character)
{
    for (Span const& s : spans)
        if (StoryModel* m = storyOf(s))
            for (int i = s.start; i < s.end; ++i)
                (character ? m->charStyle : m->paraStyle)[(size_t)i] = 0;
}

}  // namespace text
}  // namespace host
