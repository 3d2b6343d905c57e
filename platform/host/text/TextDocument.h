#pragma once
// One document's text: its story set (stories in index order, the text focus, the text
// selection, the named styles) and its text frames. A story holds UTF-16 text with per-character
// attributes (manual kerning, automatic kerning type, local features flags, named styles); a
// frame is an art object of type 12 in the document's art tree with the settings below. Lines are
// laid out by TextComposer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/text/TextAttributes.h"
#include "platform/host/text/TextEngine.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/ATETypes.h"

namespace host {

class HostDocument;

namespace text {

struct Composition;  // TextComposer.h

// A named style: its UTF-16 name, its parent's id (-1: none) and its features.
struct StyleModel {
    int id = 0;
    Units name;
    int parent = -1;
    AttrsPtr features = std::make_shared<Attributes>();
};

struct StylesView {
    enum Kind { All, Unreferenced, ReferencedIn } kind = All;
    std::vector<Span> spans;  // ReferencedIn: the range
};

struct FrameModel {
    // Which of the document's frames it is: art given a gone frame's value makes another.
    std::uint64_t serial = 0;
    int story = 0;
    ATE::FrameType type = ATE::kPointTextFrame;
    ATE::LineOrientation orientation = ATE::kHorizontal;
    ASInt32 columns = 1;
    ASInt32 rows = 1;
    float columnGutter = 0;
    float rowGutter = 0;
    float spacing = 0;
    bool opticalAlignment = false;
    bool rowMajorOrder = true;
    // For the composer: characters per line (0: lines end only at breaks) and lines per column
    // and row (0: the frame takes every line left).
    int lineWidth = 0;
    int maxLines = 0;
    // Each line runs in two segments (as around something in the frame's middle): TextLayout.h.
    bool splitLines = false;
};

struct StoryModel {
    int id = 0;
    int document = 0;
    Units text;
    std::vector<ASInt32> kern;          // manual kerning per character
    std::vector<ATE::AutoKernType> autoKern;
    std::vector<AttrsPtr> localChar;    // local character features (null: none)
    std::vector<AttrsPtr> localPara;
    std::vector<int> charStyle;         // the id of the character's named style
    std::vector<int> paraStyle;
    std::vector<AIArtHandle> frames;    // in thread order
    int reflowSuspended = 0;
    // Counts the changes of the text (whatever writes it counts one), so that what is made from
    // the text is made again only after a change.
    unsigned version = 0;
    // The end of each paragraph, made from the text at paragraphsVersion (TextSpans.cpp).
    mutable std::vector<int> paragraphEnds;
    mutable unsigned paragraphsVersion = ~0u;

    int size() const { return (int)text.size(); }
    // Inserted characters take default attributes.
    void insert(int at, Units const& s);
    void erase(int from, int to);
};

class TextDocument {
public:
    TextDocument();
    ~TextDocument();
    TextDocument(TextDocument const&) = delete;
    TextDocument& operator=(TextDocument const&) = delete;
    // The document closed: its text ends as with a frame's dispose (what the engine handed out of
    // it answers an error) and it holds nothing more. Its destructor does the same.
    void end();

    int id() const { return _id; }
    HostDocument* owner = nullptr;

    // Stories -------------------------------------------------------------------------------------
    std::vector<int> const& stories() const { return _stories; }
    StoryModel* story(int id) const;
    int indexOf(int story) const;
    // A new story at the end of the set. Stories keep the order they were made in (so a story's
    // id orders it, as range sets take it: RangeSetOrder.h).
    int newStory(Units const& text);
    // A copy of the story's text and attributes, without frames, at the end of the set.
    int duplicateStory(int story);

    // Frames ----------------------------------------------------------------------------------------
    // The frame of the art; null when the art is gone or no text frame of this document.
    FrameModel* frame(AIArtHandle art);
    // The same, only while it is still the frame that id names.
    FrameModel* frame(FrameId const& id);
    // The frame of the art as entries keep it (serial 0 when the art is no frame).
    FrameId frameId(AIArtHandle art);
    // The story's frames whose art still exists, in thread order.
    std::vector<AIArtHandle> framesOf(int story);
    // Makes art a frame of the story, at the end of its thread.
    void addFrame(AIArtHandle art, int story, ATE::FrameType type);
    // Duplicated art, each original with its copy: each copy of a frame gets the frame's settings.
    // The frames of one story copied together thread one new copy of its text, in the story's
    // thread order; a frame copied alone gets a story of its own with a copy of the text.
    void copyFrames(std::vector<std::pair<AIArtHandle, AIArtHandle>> const& copies);
    // The frame's art is being disposed of: the frame goes, and its story with its last frame.
    void frameDisposed(AIArtHandle art);

    // Driver: a new text frame art on top of the current layer, showing a new story of the text.
    AIArtHandle newTextFrame(std::string const& utf8, ATE::FrameType type = ATE::kPointTextFrame);
    // Driver: one more frame art threaded onto the story.
    AIArtHandle threadFrame(int story, ATE::FrameType type = ATE::kInPathTextFrame);
    // Driver: the story a frame shows (0 for none) and a story's text in UTF-8.
    int storyOf(AIArtHandle frame);
    std::string storyText(int story) const;

    // Focus, selection, styles ----------------------------------------------------------------------
    int focus = 0;  // a story id, 0 for none
    std::vector<Span> selection;
    // Named styles in collection order; the first, id 0, is the normal style.
    std::vector<StyleModel> charStyles;
    std::vector<StyleModel> paraStyles;
    // What the document's style collections show, per kind.
    StylesView charView, paraView;
    // Driver: a new named style at the end (parent -1: none); its id, or -1 (nothing added) when
    // the parent is no style of the kind.
    int addStyle(bool character, std::string const& utf8Name, int parent = -1);
    int reflowSuspended = 0;
    // Ranges whose headlines were fitted, in call order.
    std::vector<Span> fittedHeadlines;
    // Each story's last composition (TextComposer.h), kept while it holds.
    std::map<int, std::shared_ptr<const Composition>> compositions;

private:
    int _id;
    std::vector<int> _stories;
    std::map<int, std::unique_ptr<StoryModel>> _owned;
    std::map<AIArtHandle, FrameModel> _frames;
    std::uint64_t _framesMade = 0;
};

}  // namespace text
}  // namespace host
