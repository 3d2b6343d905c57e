#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a composed line of a text frame.
class TextLine : public __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite> {
public:
    ATE::ITextLine iTextLine() const { return wrapper(); }

    // "AI Text Frame Suite" before the text engine's suites.
    static void __acquireExtraSuite();

private:
    friend class __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite>;
    explicit TextLine(ATE::TextLineRef const& ref);
    ~TextLine() {}
};

}  // namespace plugin
}  // namespace nuv
