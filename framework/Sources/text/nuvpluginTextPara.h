#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a paragraph of a story.
class TextPara : public __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite> {
public:
    ATE::IParagraph iParagraph() const { return wrapper(); }

private:
    friend class __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite>;
    explicit TextPara(ATE::ParagraphRef const& ref);
    ~TextPara() {}
};

}  // namespace plugin
}  // namespace nuv
