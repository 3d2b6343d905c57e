#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class TextCharFeatures;
class TextCharInspector;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextRange;
class TextWord;

// The interned implementation of a set of text ranges. The set's ranges are the host's; nothing
// is kept here. Results come with one use for the caller; collections as a new vector, never null.
class TextRangeSet : public __TextInterned<TextRangeSet, ATE::TextRangesRef, ATE::ITextRanges, ATE::TextRangesSuite> {
public:
    ATE::ITextRanges iTextRanges() const { return wrapper(); }

    int size() const;
    // Null unless 0 <= index < size().
    TextRange* textRange(int index) const;
    // Nothing unless 0 <= index < size().
    void remove(int index);
    void removeAll();
    void add(TextRange* range);
    TextRangeSet* selections() const;
    nuv::utils::Vector<TextPara*>* paragraphs() const;
    nuv::utils::Vector<TextWord*>* words() const;
    nuv::utils::Vector<TextRange*>* runs() const;
    std::string contents(std::string const& lineEnding) const;
    void changeCase(ATE::CaseChangeType type);
    void select(bool addToSelection);
    void deselect();
    void clearLocalCharFeatures();
    void clearLocalParaFeatures();
    void clearNamedCharStyle();
    void clearNamedParaStyle();
    bool hasLocalCharFeatures();
    bool hasLocalParaFeatures();
    TextCharInspector* charInspector() const;
    TextParaInspector* paraInspector() const;
    TextCharFeatures* uniqueCharFeatures() const;
    TextParaFeatures* uniqueParaFeatures() const;
    TextCharFeatures* localCharFeatures();
    TextParaFeatures* localParaFeatures();
    void setLocalCharFeatures(TextCharFeatures* features);
    void replaceOrAddLocalCharFeatures(TextCharFeatures* features);
    void setLocalParaFeatures(TextParaFeatures* features);
    void replaceOrAddLocalParaFeatures(TextParaFeatures* features);

private:
    friend class __TextInterned<TextRangeSet, ATE::TextRangesRef, ATE::ITextRanges, ATE::TextRangesSuite>;
    explicit TextRangeSet(ATE::TextRangesRef const& ref);
    ~TextRangeSet() {}
};

}  // namespace plugin
}  // namespace nuv
