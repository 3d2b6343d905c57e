#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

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

// The interned implementation of a text range. Results come with one use for the caller (text
// art: owned by the caller); collections as a new vector, never null. A null object argument
// makes an operation do nothing; indices go to the host unchecked.
class TextRange : public __TextInterned<TextRange, ATE::TextRangeRef, ATE::ITextRange, ATE::TextRangeSuite> {
public:
    ATE::ITextRange iTextRange() const { return wrapper(); }

    // "AI Text Frame Suite" before the text engine's suites.
    static void __acquireExtraSuite();

    TextRange* duplicate() const;
    int start() const;
    void setStart(int start);
    int end() const;
    void setEnd(int end);
    int size() const;
    void setRange(int start, int end);
    void collapse(ATE::CollapseDirection direction);
    int move(int unit);
    TextStory* story() const;
    void setStory(TextStory* story);
    TextRangeSet* selections() const;
    nuv::utils::Vector<TextArt*>* textFrames() const;
    nuv::utils::Vector<TextPara*>* paragraphs() const;
    nuv::utils::Vector<TextWord*>* words() const;
    nuv::utils::Vector<TextRange*>* runs() const;
    TextCharInspector* charInspector() const;
    TextParaInspector* paraInspector() const;
    TextCharStyleSet* namedCharStyles() const;
    bool setNamedCharStyle(std::string const& name);
    void clearNamedCharStyle();
    TextParaStyleSet* namedParaStyles() const;
    bool setNamedParaStyle(std::string const& name);
    void clearNamedParaStyle();
    TextCharFeatures* uniqueCharFeatures() const;
    TextParaFeatures* uniqueParaFeatures() const;
    bool hasLocalCharFeatures() const;
    TextCharFeatures* localCharFeatures() const;
    void setLocalCharFeatures(TextCharFeatures* features);
    void replaceOrAddLocalCharFeatures(TextCharFeatures* features);
    void clearLocalCharFeatures();
    bool hasLocalParaFeatures() const;
    TextParaFeatures* localParaFeatures() const;
    void setLocalParaFeatures(TextParaFeatures* features);
    void replaceOrAddLocalParaFeatures(TextParaFeatures* features);
    void clearLocalParaFeatures();
    void insertBefore(std::string const& text);
    void insertAfter(std::string const& text);
    void insertBefore(TextRange* range);
    void insertAfter(TextRange* range);
    // The text in UTF-8, each CR LF and each CR written as lineEnding.
    std::string contents(std::string const& lineEnding) const;
    void select(bool addToSelection);
    void deselect();
    void changeCase(ATE::CaseChangeType type);
    void fitHeadlines();
    void remove();

private:
    friend class __TextInterned<TextRange, ATE::TextRangeRef, ATE::ITextRange, ATE::TextRangeSuite>;
    explicit TextRange(ATE::TextRangeRef const& ref);
    ~TextRange() {}
};

}  // namespace plugin
}  // namespace nuv
