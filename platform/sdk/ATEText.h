/*
 * Declares the wrappers the plug-in uses to reach the text engine, one per kind of engine object,
 * each built on ATE_COUNTED for its lifetime and comparison members. The classes hand one another
 * out by value: the set of stories gives a story, a story gives ranges and frames, and ranges,
 * sets of ranges, paragraphs and frames give iterators whose Item yields the next object. Every
 * iterator follows one loop: test IsNotDone, read Item, call Next. Feature, inspector and style
 * classes take their long member lists from macros such as ATE_CHAR_FEATURES_MEMBERS.
 */
#pragma once
// The text engine's wrapper classes as the plug-in uses them. Each holds one counted reference:
// made from a reference it adopts that count (no count added); a copy adds one (entry 0 of its
// suite), an assignment adds the new one and drops the old, destruction drops its own (entry 1).
// The classes whose default constructor is marked "new" ask their suite's entry 3 for a fresh
// object; the others hold null. Every call through a suite throws ATE::Exception when the engine
// answers an error or when the suite's pointer global is null.
#include "platform/sdk/ATESuites.h"

// Everything the macro declares is public except _ref, and because it ends on public:, the members
// a class declares after it are public too. The reference constructor is explicit, so a raw
// reference never silently becomes a wrapper and has its count adopted. GetRef lends the reference
// without adding a count. Equality compares references, so two wrappers are equal only when they
// hold the same reference, and any two null wrappers are equal.
#define ATE_COUNTED(Class, Ref)                                           \
public:                                                                   \
    explicit Class(Ref ref);                                              \
    Class(Class const& other);                                            \
    Class& operator=(Class const& other);                                 \
    ~Class();                                                             \
    Ref GetRef() const { return _ref; }                                   \
    bool IsNull() const { return _ref == nullptr; }                       \
    bool operator==(Class const& other) const { return _ref == other._ref; } \
    bool operator!=(Class const& other) const { return _ref != other._ref; } \
                                                                          \
private:                                                                  \
    Ref _ref;                                                             \
                                                                          \
public:

#include "platform/sdk/ATEFeatures.h"

namespace ATE {

// These are declared ahead so any class can name the others as return and parameter types before
// their definitions appear; the bodies shown live in .cpp files.
class IStories;
class IStory;
class ITextRange;
class ITextRanges;
class ITextFrame;
class IParagraph;
class ITextLine;
class IGlyphRun;
class IWordsIterator;
class IParagraphsIterator;
class ITextRunsIterator;
class ITextFramesIterator;
class ITextLinesIterator;
class ITabStop;
class ITabStops;
class ICharFeatures;
class IParaFeatures;
class ICharInspector;
class IParaInspector;
class ICharStyle;
class ICharStyles;
class IParaStyle;
class IParaStyles;
class IFont;
class IArrayLine;
class IArrayGlyphID;
class IArrayRealPoint;
class IGlyphRunsIterator;

class IStories {
    ATE_COUNTED(IStories, StoriesRef)
    IStories();
    ASInt32 GetSize() const;
    bool HasFocus() const;
    IStory GetFocus() const;
    void SetFocus(IStory const& story);
    void LoseFocus();
    // Both the ranges and the selection come back as an ITextRanges set, not as a single range.
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    IStory Item(ASInt32 index) const;
    void SuspendReflow();
    void ResumeReflow();
};

class IStory {
    ATE_COUNTED(IStory, StoryRef)
    IStory();
    ASInt32 GetIndex() const;
    ASInt32 GetSize() const;
    IStories GetStories() const;
    ITextRange GetTextRange() const;
    ITextRange GetTextRange(ASInt32 start, ASInt32 end) const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ITextFramesIterator GetTextFramesIterator() const;
    ITextFrame GetFrame(ASInt32 index) const;
    void SuspendReflow();
    void ResumeReflow();
    IStory Duplicate();
    // Answers through two out-pointers instead of a return value, so the caller must supply both.
    void GetKern(ITextRange const& range, AutoKernType* type, ASInt32* value) const;
    void SetKernForSelection(ITextRange const& range, AutoKernType type);
    // Returns the kern type and writes the manual value through manualKern.
    AutoKernType GetModelKernAtChar(ASInt32 index, ASInt32* manualKern) const;
    void SetKernAtChar(ASInt32 index, ASInt32 value);
};

class ITextRange {
    ATE_COUNTED(ITextRange, TextRangeRef)
    ITextRange();
    // A copy of an ITextRange shares its reference, so a SetStart made on the copy is seen through
    // the original. Clone instead wraps whatever reference the engine's Clone entry returns.
    ITextRange Clone() const;
    ASInt32 GetStart() const;
    void SetStart(ASInt32 start);
    ASInt32 GetEnd() const;
    void SetEnd(ASInt32 end);
    ASInt32 GetSize() const;
    void SetRange(ASInt32 start, ASInt32 end);
    void Collapse(CollapseDirection direction);
    // The result is the count the engine writes back, which is kept apart from the unit passed in.
    ASInt32 Move(ASInt32 unit);
    IStory GetStory() const;
    void SetStory(IStory const& story);
    ITextRanges GetTextSelection() const;
    ITextFramesIterator GetTextFramesIterator() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ICharInspector GetCharInspector() const;
    IParaInspector GetParaInspector() const;
    ICharStyles GetNamedCharStyles() const;
    IParaStyles GetNamedParaStyles() const;
    bool SetNamedCharStyle(const ASUnicode* name);
    bool SetNamedParaStyle(const ASUnicode* name);
    void ClearNamedCharStyle();
    void ClearNamedParaStyle();
    ICharFeatures GetUniqueCharFeatures() const;
    IParaFeatures GetUniqueParaFeatures() const;
    // These four are non-const while the getters around them are const, so a const ITextRange
    // cannot call them.
    bool HasLocalCharFeatures();
    bool HasLocalParaFeatures();
    ICharFeatures GetUniqueLocalCharFeatures();
    IParaFeatures GetUniqueLocalParaFeatures();
    void SetLocalCharFeatures(ICharFeatures const& features);
    void ReplaceOrAddLocalCharFeatures(ICharFeatures const& features);
    void ClearLocalCharFeatures();
    void SetLocalParaFeatures(IParaFeatures const& features);
    void ReplaceOrAddLocalParaFeatures(IParaFeatures const& features);
    void ClearLocalParaFeatures();
    // length defaults to -1, and the wrapper passes it to the engine unchanged.
    void InsertBefore(const ASUnicode* text, ASInt32 length = -1);
    void InsertAfter(const ASUnicode* text, ASInt32 length = -1);
    void InsertBefore(ITextRange const& text);
    void InsertAfter(ITextRange const& text);
    // Units written, at most maxLength; no terminator is written.
    ASInt32 GetContents(ASUnicode* text, ASInt32 maxLength) const;
    // addToSelection defaults to false, which the engine receives as 0.
    void Select(bool addToSelection = false);
    void DeSelect();
    void ChangeCase(CaseChangeType type);
    void FitHeadlines();
    void Remove();
};

class ITextRanges {
    ATE_COUNTED(ITextRanges, TextRangesRef)
    // new: an empty set.
    ITextRanges();
    ASInt32 GetSize() const;
    // Add lends the range's reference to the engine; the caller's wrapper keeps its own count.
    void Add(ITextRange const& range);
    ITextRange Item(ASInt32 index) const;
    void Remove(ASInt32 index);
    void RemoveAll();
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ASInt32 GetContents(ASUnicode* text, ASInt32 maxLength) const;
    void ChangeCase(CaseChangeType type);
    void Select(bool addToSelection = false);
    void DeSelect();
    ICharInspector GetCharInspector() const;
    IParaInspector GetParaInspector() const;
    void ClearNamedCharStyle();
    void ClearNamedParaStyle();
    ICharFeatures GetUniqueCharFeatures() const;
    IParaFeatures GetUniqueParaFeatures() const;
    bool HasLocalCharFeatures();
    bool HasLocalParaFeatures();
    ICharFeatures GetUniqueLocalCharFeatures();
    IParaFeatures GetUniqueLocalParaFeatures();
    void SetLocalCharFeatures(ICharFeatures const& features);
    void ReplaceOrAddLocalCharFeatures(ICharFeatures const& features);
    void ClearLocalCharFeatures();
    void SetLocalParaFeatures(IParaFeatures const& features);
    void ReplaceOrAddLocalParaFeatures(IParaFeatures const& features);
    void ClearLocalParaFeatures();
};

class ITextFrame {
    ATE_COUNTED(ITextFrame, TextFrameRef)
    ITextFrame();
    // A frame hands out its story and its range, which leads from the layout back to the text.
    IStory GetStory() const;
    ITextRange GetTextRange(bool includeOverflow = true) const;
    ITextLinesIterator GetTextLinesIterator() const;
    // Each layout getter pairs with a setter except GetType and GetSelected, which only read.
    FrameType GetType() const;
    LineOrientation GetLineOrientation() const;
    void SetLineOrientation(LineOrientation orientation);
    bool GetSelected() const;
    bool GetOpticalAlignment() const;
    void SetOpticalAlignment(bool on);
    ASReal GetSpacing() const;
    void SetSpacing(ASReal spacing);
    ASReal GetColumnGutter() const;
    void SetColumnGutter(ASReal gutter);
    ASReal GetRowGutter() const;
    void SetRowGutter(ASReal gutter);
    bool GetRowMajorOrder() const;
    void SetRowMajorOrder(bool rowMajor);
    ASInt32 GetColumnCount() const;
    void SetColumnCount(ASInt32 count);
    ASInt32 GetRowCount() const;
    void SetRowCount(ASInt32 count);
};

class IParagraph {
    ATE_COUNTED(IParagraph, ParagraphRef)
    IParagraph();
    ASInt32 GetLength() const;
    // Units written, at most maxLength; no terminator is written.
    ASInt32 GetContents(ASUnicode* text, ASInt32 maxLength) const;
    ITextRange GetTextRange() const;
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IStory GetStory() const;
    IWordsIterator GetWordsIterator() const;
};

// The array and iterator classes these hand out are in ATEGlyphRuns.h.
class ITextLine {
    ATE_COUNTED(ITextLine, TextLineRef)
    ITextLine();
    ITextRange GetTextRange() const;
    ITextFrame GetTextFrame() const;
    IArrayLine GetBaselines() const;
    IGlyphRunsIterator GetGlyphRunsIterator() const;
};

class IGlyphRun {
    ATE_COUNTED(IGlyphRun, GlyphRunRef)
    IGlyphRun();
    ASReal GetAscent() const;
    ASReal GetDescent() const;
    ASReal GetTracking() const;
    ASReal GetSpaceGlyphWidth() const;
    ASReal GetDistanceToBaseline() const;
    ASReal GetUnderlinePosition() const;
    ASReal GetUnderlineThickness() const;
    ASReal GetMinCapHeight() const;
    ASReal GetMaxCapHeight() const;
    GlyphOrientation GetGlyphOrientation() const;
    ASInt32 GetCharacterCount() const;
    // The number of glyphs.
    ASInt32 GetSize() const;
    IArrayGlyphID GetGlyphIDs() const;
    IArrayRealPoint GetOrigins() const;
    IFont GetFlattenedFont() const;
    ICharFeatures GetCharFeatures() const;
    ITextLine GetTextLine() const;
    // Units written, at most maxLength; no terminator is written.
    ASInt32 GetContents(ASUnicode* text, ASInt32 maxLength) const;
};

// Walks the words of a set of ranges; each item is the range of one word.
class IWordsIterator {
    ATE_COUNTED(IWordsIterator, WordsIteratorRef)
    IWordsIterator();
    // Built straight from a set of ranges and a direction, like ITabStopsIterator. The other
    // iterators here come only from the methods that return them or from a raw reference.
    IWordsIterator(ITextRanges const& ranges, Direction direction);
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    ITextRange Item() const;
    ASInt32 GetTrailingSpaceCount() const;
    ASInt32 GetTrailingCount() const;
    ASInt32 GetTrailingTerminatingPunctuationCount() const;
};

class IParagraphsIterator {
    ATE_COUNTED(IParagraphsIterator, ParagraphsIteratorRef)
    IParagraphsIterator();
    bool IsNotDone() const;
    // IsDone is just the negation of IsNotDone, here and in every iterator below.
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    IParagraph Item() const;
};

// Handed out by stories, a story, ranges and sets of ranges; each item is an ITextRange.
class ITextRunsIterator {
    ATE_COUNTED(ITextRunsIterator, TextRunsIteratorRef)
    ITextRunsIterator();
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    ITextRange Item() const;
};

// Handed out by a story and by a range; each item is an ITextFrame.
class ITextFramesIterator {
    ATE_COUNTED(ITextFramesIterator, TextFramesIteratorRef)
    ITextFramesIterator();
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    ITextFrame Item() const;
};

// Obtained from ITextFrame::GetTextLinesIterator; each item is an ITextLine.
class ITextLinesIterator {
    ATE_COUNTED(ITextLinesIterator, TextLinesIteratorRef)
    ITextLinesIterator();
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    ITextLine Item() const;
};

class ITabStop {
    ATE_COUNTED(ITabStop, TabStopRef)
    // new
    ITabStop();
    TabType GetTabType() const;
    void SetTabType(TabType type);
    ASReal GetPosition() const;
    void SetPosition(ASReal position);
    bool HasLeader() const;
    // Writes into the caller's buffer, bounded by maxLength, and returns nothing, so this call
    // gives the caller no count of what was written.
    void GetLeader(ASUnicode* leader, ASInt32 maxLength) const;
    void SetLeader(ASUnicode* leader);
    ASUnicode GetDecimalCharacter() const;
    void SetDecimalCharacter(ASUnicode character);
};

// A stop given to ReplaceOrAdd replaces the one at its position, else joins the set.
class ITabStops {
    ATE_COUNTED(ITabStops, TabStopsRef)
    // new: an empty set
    ITabStops();
    // Size and Item read the set by index; ITabStopsIterator walks it instead.
    ASInt32 GetSize() const;
    ITabStop Item(ASInt32 index) const;
    void ReplaceOrAdd(ITabStop const& stop);
    void Remove(ASInt32 index);
    void RemoveAll();
};

class ICharFeatures {
    ATE_COUNTED(ICharFeatures, CharFeaturesRef)
    // new
    ICharFeatures();
    // The member list expands after ATE_COUNTED, so all of it is public.
    ATE_CHAR_FEATURES_MEMBERS
};

class IParaFeatures {
    ATE_COUNTED(IParaFeatures, ParaFeaturesRef)
    // new
    IParaFeatures();
    ATE_PARA_FEATURES_MEMBERS
};

class ICharInspector {
    ATE_COUNTED(ICharInspector, CharInspectorRef)
    // new
    ICharInspector();
    ATE_CHAR_INSPECTOR_MEMBERS
};

class IParaInspector {
    ATE_COUNTED(IParaInspector, ParaInspectorRef)
    // new
    IParaInspector();
    ATE_PARA_INSPECTOR_MEMBERS
};

class ICharStyle {
    ATE_COUNTED(ICharStyle, CharStyleRef)
    ICharStyle();
    // One member macro serves both style classes; it is given the class and the features type that
    // class works with.
    ATE_STYLE_MEMBERS(ICharStyle, ICharFeatures)
};

class ICharStyles {
    ATE_COUNTED(ICharStyles, CharStylesRef)
    ICharStyles();
    // Style sets share one member macro as well, given the element class.
    ATE_STYLES_MEMBERS(ICharStyle)
};

class IParaStyle {
    ATE_COUNTED(IParaStyle, ParaStyleRef)
    IParaStyle();
    ATE_STYLE_MEMBERS(IParaStyle, IParaFeatures)
};

class IParaStyles {
    ATE_COUNTED(IParaStyles, ParaStylesRef)
    IParaStyles();
    ATE_STYLES_MEMBERS(IParaStyle)
};

// A font reference handed out by the font suite: adopted as it comes, dropped when destroyed.
class IFont {
    // Beyond the lifetime and comparison members there are none, and a default IFont holds null.
    ATE_COUNTED(IFont, FontRef)
    IFont();
};

}  // namespace ATE
