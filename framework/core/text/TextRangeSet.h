#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/text/CaseChangeType.h"

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextRangeSet;
}
namespace core {

class TextCharFeatures;
class TextCharInspector;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextRange;
class TextWord;

// The public handle of a set of text ranges. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextRangeSet {
public:
    // A new host object.
    TextRangeSet();
    explicit TextRangeSet(nuv::plugin::TextRangeSet const& impl);
    TextRangeSet(TextRangeSet const& other);
    virtual ~TextRangeSet();

    virtual TextRangeSet& operator=(TextRangeSet const& other);
    virtual bool operator==(TextRangeSet const& other) const;
    virtual bool operator!=(TextRangeSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITextRanges> ateTextRangeSet() const;
    virtual bool isEmpty() const;

    // -1 for an empty handle.
    virtual int size() const;
    // The selected text inside the set's ranges; null without.
    virtual std::unique_ptr<TextRangeSet> selections() const;
    virtual std::vector<std::unique_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::unique_ptr<TextWord>> words() const;
    virtual std::vector<std::unique_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    virtual void clearNamedCharStyle();
    virtual void clearNamedParaStyle();
    virtual std::unique_ptr<TextCharFeatures> uniqueCharFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueParaFeatures() const;
    virtual bool hasLocalCharFeatures();
    virtual bool hasLocalParaFeatures();
    virtual std::unique_ptr<TextCharFeatures> localCharFeatures();
    virtual void setLocalCharFeatures(TextCharFeatures const& features);
    virtual void replaceOrAddLocalCharFeatures(TextCharFeatures const& features);
    virtual void clearLocalCharFeatures();
    virtual std::unique_ptr<TextParaFeatures> localParaFeatures();
    virtual void setLocalParaFeatures(TextParaFeatures const& features);
    virtual void replaceOrAddLocalParaFeatures(TextParaFeatures const& features);
    virtual void clearLocalParaFeatures();
    virtual void select(bool addToSelection);
    virtual void deselect();
    // The text of every range in UTF-8: each CR LF, and each CR, written as lineEnding.
    virtual std::string contents(std::string const& lineEnding) const;
    // Another value does nothing.
    virtual void changeCase(CaseChangeType type);
    virtual void add(TextRange const& range);
    // Null (nothing removed) outside 0 <= index < size().
    virtual std::unique_ptr<TextRange> textRange(int index) const;
    virtual void remove(int index);
    virtual void removeAll();

private:
    friend nuv::plugin::TextRangeSet* __accessImpl(TextRangeSet const& handle);

    nuv::plugin::TextRangeSet* _impl;
};

nuv::plugin::TextRangeSet* __accessImpl(TextRangeSet const& handle);
TextRangeSet __accessCtor(nuv::plugin::TextRangeSet const& impl);

}  // namespace core
}  // namespace nuv
