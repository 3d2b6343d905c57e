#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/text/CaseChangeType.h"

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextRange;
}
namespace core {

class TextArt;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyleSet;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyleSet;
class TextRangeSet;
class TextStory;
class TextWord;

// The public handle of a text range. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextRange {
public:
    // Empty.
    TextRange();
    explicit TextRange(nuv::plugin::TextRange const& impl);
    TextRange(TextRange const& other);
    virtual ~TextRange();

    virtual TextRange& operator=(TextRange const& other);
    virtual bool operator==(TextRange const& other) const;
    virtual bool operator!=(TextRange const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITextRange> ateTextRange() const;
    virtual bool isEmpty() const;

    enum CollapseDirection {
        EndCollapseDirection = 10,
        StartCollapseDirection = 20,
    };

    // A new range on the host's copy of this one.
    virtual std::unique_ptr<TextRange> duplicate() const;
    // 0 for an empty handle. Indices go to the host unchecked.
    virtual int start() const;
    virtual void setStart(int start);
    virtual int end() const;
    virtual void setEnd(int end);
    virtual int size() const;
    virtual void setRange(int start, int end);
    // Another value does nothing.
    virtual void collapse(CollapseDirection direction);
    virtual int move(int unit);
    virtual std::unique_ptr<TextStory> story() const;
    virtual void setStory(TextStory const& story);
    // The selected text inside the range; null without.
    virtual std::unique_ptr<TextRangeSet> selections() const;
    // Each a text art owning a new Art.
    virtual std::vector<std::unique_ptr<TextArt>> textFrames() const;
    virtual std::vector<std::unique_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::unique_ptr<TextWord>> words() const;
    virtual std::vector<std::unique_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    virtual std::unique_ptr<TextCharStyleSet> namedCharStyles() const;
    // False when the document has no style of that name.
    virtual bool setNamedCharStyle(std::string const& name);
    virtual void clearNamedCharStyle();
    virtual std::unique_ptr<TextParaStyleSet> namedParaStyles() const;
    virtual bool setNamedParaStyle(std::string const& name);
    virtual void clearNamedParaStyle();
    virtual std::unique_ptr<TextCharFeatures> uniqueCharFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueParaFeatures() const;
    virtual bool hasLocalCharFeatures() const;
    virtual std::unique_ptr<TextCharFeatures> localCharFeatures() const;
    virtual void setLocalCharFeatures(TextCharFeatures const& features);
    virtual void replaceOrAddLocalCharFeatures(TextCharFeatures const& features);
    virtual void clearLocalCharFeatures();
    virtual bool hasLocalParaFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> localParaFeatures() const;
    virtual void setLocalParaFeatures(TextParaFeatures const& features);
    virtual void replaceOrAddLocalParaFeatures(TextParaFeatures const& features);
    virtual void clearLocalParaFeatures();
    virtual void insertBefore(std::string const& text);
    virtual void insertAfter(std::string const& text);
    virtual void insertBefore(TextRange const& range);
    virtual void insertAfter(TextRange const& range);
    // The text in UTF-8: each CR LF, and each CR, written as lineEnding.
    virtual std::string contents(std::string const& lineEnding) const;
    virtual void select(bool addToSelection);
    virtual void deselect();
    // Another value does nothing.
    virtual void changeCase(CaseChangeType type);
    virtual void fitHeadlines();
    virtual void remove();

private:
    friend nuv::plugin::TextRange* __accessImpl(TextRange const& handle);

    nuv::plugin::TextRange* _impl;
};

nuv::plugin::TextRange* __accessImpl(TextRange const& handle);
TextRange __accessCtor(nuv::plugin::TextRange const& impl);

}  // namespace core
}  // namespace nuv
