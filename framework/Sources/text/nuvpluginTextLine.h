#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/utils/Vector.h"
#include "platform/sdk/ATEGlyphRuns.h"

namespace nuv {
namespace plugin {

class ArtboardPoint;
class TextArt;
class TextGlyphRun;
class TextRange;

// The interned implementation of a composed line of a text frame. Baselines are asked of the host
// afresh at every call; objects handed out carry one use (text art: ownership) for the caller.
class TextLine : public __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite> {
public:
    ATE::ITextLine iTextLine() const { return wrapper(); }

    // "AI Text Frame Suite" before the text engine's suites.
    static void __acquireExtraSuite();

    int baselineCount() const;
    // Start and end of the baseline, y downward; false and nothing written outside
    // 0..baselineCount()-1.
    bool baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const;
    TextRange* textRange() const;
    // A new text art owning a new Art for the line's frame; null when there is no frame or the
    // host gives no art for it.
    TextArt* textFrame() const;
    // A new vector, never null, of the line's glyph runs in the host's order.
    nuv::utils::Vector<TextGlyphRun*>* glyphRuns() const;

private:
    friend class __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite>;
    explicit TextLine(ATE::TextLineRef const& ref);
    ~TextLine() {}
};

}  // namespace plugin
}  // namespace nuv
