#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/text/AutoKernType.h"

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextStory;
}
namespace core {

class TextArt;
class TextPara;
class TextRange;
class TextRangeSet;
class TextStorySet;
class TextWord;

// The public handle of a story. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextStory {
public:
    // Empty.
    TextStory();
    explicit TextStory(nuv::plugin::TextStory const& impl);
    TextStory(TextStory const& other);
    virtual ~TextStory();

    virtual TextStory& operator=(TextStory const& other);
    virtual bool operator==(TextStory const& other) const;
    virtual bool operator!=(TextStory const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IStory> ateStory() const;
    virtual bool isEmpty() const;

    // A new story on the host's copy of this one.
    virtual std::unique_ptr<TextStory> duplicate();
    // -1 for an empty handle.
    virtual int index() const;
    virtual int charCount() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    // The indices go to the host unchecked.
    virtual std::unique_ptr<TextRange> textRange(int start, int end) const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::unique_ptr<TextStorySet> stories() const;
    // Each a text art owning a new Art; frames whose art the host does not give are left out.
    virtual std::vector<std::unique_ptr<TextArt>> textFrames() const;
    virtual std::vector<std::unique_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::unique_ptr<TextWord>> words() const;
    virtual std::vector<std::unique_ptr<TextRange>> runs() const;
    // A text art owning a new Art; null for a negative index or a frame without art.
    virtual std::unique_ptr<TextArt> textFrame(int index) const;
    virtual bool kerningForRange(TextRange const& range, AutoKernType& kernType, int& value) const;
    // 20, 30 and 40 set that kind; any other value sets none.
    virtual void setAutoKerningForRange(TextRange const& range, AutoKernType kernType);
    // False, writing nothing, outside 0 <= charIndex < charCount().
    virtual bool kerningForChar(int charIndex, AutoKernType& kernType, int& value) const;
    virtual void setKerningForChar(int charIndex, int value);
    virtual void suspendReflow();
    virtual void resumeReflow();

private:
    friend nuv::plugin::TextStory* __accessImpl(TextStory const& handle);

    nuv::plugin::TextStory* _impl;
};

nuv::plugin::TextStory* __accessImpl(TextStory const& handle);
TextStory __accessCtor(nuv::plugin::TextStory const& impl);

}  // namespace core
}  // namespace nuv
