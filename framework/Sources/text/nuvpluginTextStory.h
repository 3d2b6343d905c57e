#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class TextArt;
class TextPara;
class TextRange;
class TextRangeSet;
class TextStorySet;
class TextWord;

// The interned implementation of a story: its text as ranges, paragraphs, words and runs, its
// frames as text art that owns a new Art, and its kerning. Results come with one use for the
// caller (text art: owned by the caller); collections as a new vector, never null.
class TextStory : public __TextInterned<TextStory, ATE::StoryRef, ATE::IStory, ATE::StorySuite> {
public:
    ATE::IStory iStory() const { return wrapper(); }

    // "AI Text Frame Suite" before the text engine's suites.
    static void __acquireExtraSuite();

    TextStory* duplicate();
    int index() const;
    int charCount() const;
    TextRange* textRange() const;
    // The indices go to the host unchecked.
    TextRange* textRange(int start, int end) const;
    TextRangeSet* selections() const;
    TextStorySet* stories() const;
    // Frames whose art the host does not give are left out.
    nuv::utils::Vector<TextArt*>* textFrames() const;
    nuv::utils::Vector<TextPara*>* paragraphs() const;
    nuv::utils::Vector<TextWord*>* words() const;
    nuv::utils::Vector<TextRange*>* runs() const;
    // Null for a negative index or when the frame has no art.
    TextArt* textFrame(int index) const;
    // False for a null range; writes both outputs otherwise.
    bool kerningForRange(TextRange* range, ATE::AutoKernType& kernType, int& value) const;
    void setAutoKerningForRange(TextRange* range, ATE::AutoKernType kernType);
    // False, writing nothing, outside 0 <= charIndex < charCount().
    bool getKerningForChar(int charIndex, ATE::AutoKernType& kernType, int& value) const;
    void setKerningForChar(int charIndex, int value);
    void suspendReflow();
    void resumeReflow();

private:
    friend class __TextInterned<TextStory, ATE::StoryRef, ATE::IStory, ATE::StorySuite>;
    explicit TextStory(ATE::StoryRef const& ref);
    ~TextStory() {}
};

}  // namespace plugin
}  // namespace nuv
