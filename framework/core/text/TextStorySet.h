#pragma once
#include <memory>
#include <string>
#include <vector>


#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextStorySet;
}
namespace core {

class TextPara;
class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

// The public handle of a document's story set. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextStorySet {
public:
    // Empty.
    TextStorySet();
    explicit TextStorySet(nuv::plugin::TextStorySet const& impl);
    TextStorySet(TextStorySet const& other);
    virtual ~TextStorySet();

    virtual TextStorySet& operator=(TextStorySet const& other);
    virtual bool operator==(TextStorySet const& other) const;
    virtual bool operator!=(TextStorySet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IStories> ateStorySet() const;
    virtual bool isEmpty() const;

    // -1 for an empty handle.
    virtual int size() const;
    virtual bool hasFocus() const;
    // Null without focus.
    virtual std::unique_ptr<TextStory> focusedStory() const;
    virtual void setFocusedStory(TextStory const& story);
    virtual void loseFocus();
    virtual std::unique_ptr<TextRangeSet> textRanges() const;
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::unique_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::unique_ptr<TextWord>> words() const;
    virtual std::vector<std::unique_ptr<TextRange>> runs() const;
    // Null outside 0 <= index < size().
    virtual std::unique_ptr<TextStory> story(int index) const;
    virtual void suspendReflow();
    virtual void resumeReflow();

private:
    friend nuv::plugin::TextStorySet* __accessImpl(TextStorySet const& handle);

    nuv::plugin::TextStorySet* _impl;
};

nuv::plugin::TextStorySet* __accessImpl(TextStorySet const& handle);
TextStorySet __accessCtor(nuv::plugin::TextStorySet const& impl);

}  // namespace core
}  // namespace nuv
