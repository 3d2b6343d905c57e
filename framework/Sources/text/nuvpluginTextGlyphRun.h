#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a glyph run of a composed line.
class TextGlyphRun : public __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite> {
public:
    ATE::IGlyphRun iGlyphRun() const { return wrapper(); }

private:
    friend class __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite>;
    explicit TextGlyphRun(ATE::GlyphRunRef const& ref);
    ~TextGlyphRun() {}
};

}  // namespace plugin
}  // namespace nuv
