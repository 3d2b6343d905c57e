#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextPara;
}
namespace core {

class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

// The public handle of a paragraph of a story. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextPara {
public:
    // Empty.
    TextPara();
    explicit TextPara(nuv::plugin::TextPara const& impl);
    TextPara(TextPara const& other);
    virtual ~TextPara();

    virtual TextPara& operator=(TextPara const& other);
    virtual bool operator==(TextPara const& other) const;
    virtual bool operator!=(TextPara const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParagraph> ateParagraph() const;
    virtual bool isEmpty() const;

    // An empty handle answers -1, null, an empty vector or "". The length and text are the host's:
    // they count the CR that closes the paragraph.
    virtual int length() const;
    virtual std::unique_ptr<TextStory> story() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual std::unique_ptr<TextRangeSet> textRangeSet() const;
    // Null when nothing of the paragraph is selected.
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::unique_ptr<TextWord>> words() const;
    // UTF-8; each CR LF is taken as one CR and each CR written as the line ending.
    virtual std::string contents(std::string const& lineEnding);

private:
    friend nuv::plugin::TextPara* __accessImpl(TextPara const& handle);

    nuv::plugin::TextPara* _impl;
};

nuv::plugin::TextPara* __accessImpl(TextPara const& handle);
TextPara __accessCtor(nuv::plugin::TextPara const& impl);

}  // namespace core
}  // namespace nuv
