#pragma once
// The host's text engine: every object it hands out (story sets, stories, ranges, sets of ranges,
// frames, paragraphs, lines, iterators, features, inspectors, styles, fonts) is a counted entry of
// one process-wide table, keyed by a handle value that is a number dressed as a pointer. Whoever
// is handed a reference owns one count; AddRef adds one, Release drops one, and at 0 the entry is
// freed. Stories, story sets and frames keep one handle while an entry for them lives, so asking
// twice gives the same reference; ranges, paragraphs, lines and iterators are new entries each
// time. The text itself lives per document (TextDocument); entries name their story and document
// by id, so an entry that outlives its document finds nothing and its calls answer an error.
//
// The driver part (below "Driver") is for tests: host counts, live entries by kind, calls per
// suite function ("Story.GetSize") and injected faults.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/host/CallCounter.h"
#include "platform/host/text/ChunkedSequence.h"
#include "platform/host/text/FreeSlots.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/ATETypes.h"

namespace host {
namespace text {

class TextDocument;
struct StoryModel;
struct LineLayout;
struct Payload;  // TextAttributes.h

enum class Kind {
    Stories, Story, TextRange, TextRanges, TextFrame, Paragraph, TextLine, GlyphRun, WordsIterator,
    ParagraphsIterator, TextRunsIterator, TextFramesIterator, TextLinesIterator, TabStop, TabStops,
    CharFeatures, ParaFeatures, CharInspector, ParaInspector, CharStyle, CharStyles, ParaStyle, ParaStyles,
    Font, DocumentTextResources,
    TabStopsIterator, GlyphRunsIterator, ArrayGlyphID, ArrayRealPoint, ArrayLine,
    ApplicationPaint, Array, CharStylesIterator, ParaStylesIterator,
    Count
};

// The kind's name as the suites use it ("Story", "TextRange"): "ATE Story Suite", "Story.GetSize".
const char* kindName(Kind kind);

// UTF-16 text.
typedef std::basic_string<ASUnicode> Units;

// A stretch [start, end) of one story's text, in UTF-16 units.
struct Span {
    int story = 0;
    int start = 0;
    int end = 0;
    bool operator==(Span const& o) const { return story == o.story && start == o.start && end == o.end; }
};

// A tab stop's value. A set holds values: ReplaceOrAdd copies the stop in, Item and the
// iterators hand out a new stop entry with a copy. A new stop is a left stop at 0 without a leader
// and with "." as its decimal character (0 stands for none).
struct TabStopModel {
    ATE::TabType type = ATE::kLeftTabType;
    float position = 0;
    Units leader;
    ASUnicode decimal = '.';
};

struct TextObject;

// A frame as what outlives it keeps it: its art, and which of the frames its document has made on
// that art value (TextDocument::frame), so that a later frame given the value is never taken for it.
struct FrameId {
    AIArtHandle art = nullptr;
    std::uint64_t serial = 0;  // 0: no frame
};

// A range entry a set holds: its handle, where the entry lives (entries never move, and the
// set's count keeps it alive), and its span when last read. Edits move the spans of a story's
// ranges without the set knowing (keeping their order), so the known span is only a hint for
// finding places in the set, checked against the entries before it is trusted; it keeps the
// search in the set's own memory rather than in entries spread over the engine.
struct HeldRange {
    void* ref = nullptr;
    TextObject* entry = nullptr;
    mutable Span known;
};

// What every entry has: with the pointer to its rest, 64 bytes, the whole of its slot. A range is
// all head.
struct TextObjectHead {
    Kind kind = Kind::Count;
    int count = 1;
    int document = 0;            // Stories: the document's id
    // Story (story only), TextRange, Paragraph, TextLine. The story of a range, paragraph or line
    // changes only through TextEngine::moveToStory, which keeps the engine's index of them.
    Span span;
    std::uintptr_t handle = 0;   // the entry's own handle value while it lives
    std::uint32_t spannedAt = 0;  // TextRange, Paragraph, TextLine: place in the story's index
    // The engine's own: whether the entry is the one of an entity (and which), or for a range the
    // set that holds it (RangeSetOrder.h), and how many entries the slot has held (kept while the
    // slot is free).
    bool stable = false;
    union {
        std::uintptr_t entity = 0;  // a stable entry: what it stands for
        std::uintptr_t holder;      // a range a set holds: the set's handle (0: none)
    };
    std::uintptr_t uses = 0;
};

// What only some kinds of entry keep (sets, frames, lines, iterators, features, styles...).
struct TextObjectRest {
    FrameId frame;               // TextFrame, TextLine: the frame
    ChunkedSequence<HeldRange> ranges;  // TextRanges: the range entries it holds (one count each), in order
    std::vector<Span> items;     // iterators over spans (words, paragraphs, runs, lines)
    std::vector<FrameId> frames;  // frames iterator
    std::vector<FrameId> lineFrames;  // lines iterator: the frame of each line
    size_t position = 0;         // iterators
    void* font = nullptr;        // Font: the host font key it stands for
    TabStopModel stop;           // TabStop
    std::vector<TabStopModel> stops;  // TabStops (by position), TabStopsIterator (its snapshot)
    std::shared_ptr<const LineLayout> layout;  // TextLine, GlyphRun: the composition they answer
    size_t run = 0;                   // GlyphRun: its place among the layout's runs
    void* line = nullptr;             // GlyphRun: the line that made it (not counted)
    std::vector<void*> glyphRuns;     // TextLine, GlyphRunsIterator: run entries, one count each
    std::vector<ASInt32> glyphIDs;    // ArrayGlyphID
    std::vector<ASRealPoint> points;  // ArrayRealPoint; ArrayLine: start and end of each line
    std::shared_ptr<Payload> payload;  // features, paints, arrays, inspectors, styles

    // Whether every field is as new.
    bool empty() const;
};

// An entry: its head in the engine's table, side by side with the other entries' heads, and its
// rest apart, made on first use and kept with the slot for the slot's next entries. Entries
// that are all head (ranges) are many, so the table they are read from stays small.
struct TextObject : TextObjectHead {
    TextObject() = default;
    TextObject(TextObject const& o) : TextObjectHead(o), _rest(o._rest ? new TextObjectRest(*o._rest) : nullptr) {}
    TextObject& operator=(TextObject const& o);
    TextObject(TextObject&&) = default;
    TextObject& operator=(TextObject&&) = default;

    TextObjectRest& more();
    // An empty rest when none was made.
    TextObjectRest const& more() const;
    bool hasRest() const { return _rest != nullptr; }
    // Whether nothing past the head is set.
    bool onlyHead() const { return !_rest || _rest->empty(); }

private:
    std::unique_ptr<TextObjectRest> _rest;
};

class TextEngine {
public:
    static TextEngine& instance();
    // Frees every entry and forgets documents, counters and faults (a new host starts clean).
    void reset();

    // Entries -----------------------------------------------------------------------------------
    // A new entry with one count for the caller.
    void* create(Kind kind, TextObject const& init);
    // The entry of the kind behind a reference; null for a stale or made-up reference.
    TextObject* object(const void* ref, Kind kind);
    TextObject* object(const void* ref);
    ATE::ATEErr addRef(const void* ref, Kind kind);
    ATE::ATEErr release(const void* ref, Kind kind);
    // Drops a set's count of each of the ranges it held; they are no longer the set's.
    void releaseHeld(ChunkedSequence<HeldRange> const& held);
    void releaseHeld(HeldRange const& held);
    // The one entry of a story, a story set or a frame: the living one with a count more, or a
    // new one.
    void* storyRef(int story);
    void* storiesRef(int document);
    void* frameRef(int document, FrameId const& frame);
    // The frame's art is gone: its entry stands for no frame any more (every call through it
    // answers an error) and a frame that takes the art value gets an entry of its own.
    void frameGone(AIArtHandle frame);
    void* resourcesRef(int document);
    // The one entry of another kind standing for an entity (a style, a style collection).
    void* stableRef(Kind kind, std::uintptr_t entity, TextObject const& init);
    // A new range entry over the span.
    void* newRange(Span const& span);
    // The range, paragraph or line entry now stands in the story.
    void moveToStory(const void* ref, int story);

    // Documents and stories ---------------------------------------------------------------------
    int addDocument(TextDocument* document);
    void removeDocument(int id);
    TextDocument* document(int id) const;
    int addStory(StoryModel* story);
    void removeStory(int id);
    StoryModel* story(int id) const;
    // Every range, paragraph and line entry of the story, and every selection in it, follows an
    // edit of the story; the entries of other stories are not visited.
    void textInserted(int story, int at, int length, const void* except);
    void textRemoved(int story, int from, int to);

    // Calls and faults (the suites' side) ---------------------------------------------------------
    // Counts a call; answers the injected error of the function, if any (the call then does
    // nothing). The name is looked up by its text without making a copy of it.
    ATE::ATEErr enter(const char* function);
    // Whether the function answers a null object this time (an injected fault).
    bool answersNull(const char* function);
    int contentsOverReport() const { return _overReport; }

    // Driver -----------------------------------------------------------------------------------
    // The host count of a reference; 0 when it is not (or no longer) an entry.
    int refCount(const void* ref) const;
    int liveObjects(Kind kind) const;
    int liveObjects() const { return _live; }
    int calls(std::string const& function) const;
    int totalCalls() const;
    void clearCalls();
    // After `after` more calls that go through, the next `times` calls of the function answer
    // error and do nothing.
    void failNext(std::string const& function, ATE::ATEErr error = ATE::kInternalError, int times = 1, int after = 0);
    // The next call of the function answers no object.
    void answerNullNext(std::string const& function);
    // GetContents reports this many units more than it wrote (0: off).
    void overReportContents(int extra) { _overReport = extra; }
    // When on, a new entry takes the most recently freed handle value (of those freed while it
    // was on whose place no other entry has taken since), as a real host reuses addresses.
    void reuseFreedHandles(bool on) { _reuse = on; }

private:
    TextEngine() {}
    void free(TextObject& o);
    void index(TextObject& o, bool add);

    // A handle names its slot and the slot's use (how many entries it has held), so a look-up
    // is the slot itself, whatever the number of entries, and a handle whose entry is gone finds
    // the slot free or holding another use. Slots never move (blocks of a fixed size); a new
    // entry takes the lowest free slot, so that listings which make and free thousands of
    // entries neither go back to the allocator nor scatter their entries over the table.
    TextObject* slot(std::uintptr_t index) { return &_blocks[index / kBlock][index % kBlock]; }
    TextObject const* slot(std::uintptr_t index) const { return &_blocks[index / kBlock][index % kBlock]; }
    TextObject* entry(std::uintptr_t key) const;
    static constexpr std::uintptr_t kBlock = 256;
    std::vector<std::unique_ptr<TextObject[]>> _blocks;
    std::uintptr_t _slotCount = 0;
    FreeSlots _free;
    int _live = 0;
    // The range, paragraph and line entries of each story, which its edits move; each knows its
    // place, so that it leaves without a search.
    std::unordered_map<int, std::vector<TextObject*>> _spanned;
    // (kind, entity) -> handle; the entry knows its entity, so that it leaves without a search.
    std::map<std::pair<int, std::uintptr_t>, std::uintptr_t> _stable;
    std::map<int, TextDocument*> _documents;
    std::map<int, StoryModel*> _stories;
    CallCounter _calls;
    struct Fault {
        ATE::ATEErr error;
        int times;
        int after;
    };
    std::map<std::string, Fault> _failures;
    std::set<std::string> _nulls;
    std::vector<std::uintptr_t> _freed;  // handles freed while reuse was on
    int _overReport = 0;
    bool _reuse = false;
    int _nextDocument = 1;
    int _nextStory = 1;
};

}  // namespace text
}  // namespace host
