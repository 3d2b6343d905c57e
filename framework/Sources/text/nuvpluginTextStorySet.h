#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class TextPara;
class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

// The interned implementation of a document's story set: its stories, focus and selection.
// Results come with one use for the caller; collections as a new vector, never null.
class TextStorySet : public __TextInterned<TextStorySet, ATE::StoriesRef, ATE::IStories, ATE::StoriesSuite> {
public:
    ATE::IStories iStories() const { return wrapper(); }

    int size() const;
    bool hasFocus() const;
    TextStory* focusedStory() const;
    void setFocusedStory(TextStory* story);
    void loseFocus();
    TextRangeSet* textRanges() const;
    TextRangeSet* selections() const;
    nuv::utils::Vector<TextPara*>* paragraphs() const;
    nuv::utils::Vector<TextWord*>* words() const;
    nuv::utils::Vector<TextRange*>* runs() const;
    // Null outside 0 <= index < size().
    TextStory* story(int index) const;
    void suspendReflow();
    void resumeReflow();

private:
    friend class __TextInterned<TextStorySet, ATE::StoriesRef, ATE::IStories, ATE::StoriesSuite>;
    explicit TextStorySet(ATE::StoriesRef const& ref);
    ~TextStorySet() {}
};

}  // namespace plugin
}  // namespace nuv
