#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "platform/sdk/ATEGlyphRuns.h"

namespace nuv {
namespace plugin {

class ArtboardPoint;
class Font;
class TextCharFeatures;
class TextLine;

// The interned implementation of a glyph run of a composed line. Metrics are widened from the
// host's single precision; indexed reads ask the host for the whole array at every call.
class TextGlyphRun : public __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite> {
public:
    ATE::IGlyphRun iGlyphRun() const { return wrapper(); }

    double maxCapHeight() const;
    double minCapHeight() const;
    double underlineThickness() const;
    double underlinePosition() const;
    double distToBaseline() const;
    double spaceGlyphWidth() const;
    double tracking() const;
    double descent() const;
    double ascent() const;
    // The host's code, unchanged.
    ATE::GlyphOrientation glyphOrientation() const;
    int charCount() const;
    int glyphCount() const;

    int glyphIDCount() const;
    // False and nothing written outside 0..glyphIDCount()-1.
    bool glyphID(int index, int& id) const;
    int originsCount() const;
    // Y downward; false and nothing written outside 0..originsCount()-1.
    bool origin(int index, ArtboardPoint& point) const;
    // One use each for the caller; null when the host gives none.
    Font* flattenedFont() const;
    TextCharFeatures* charFeatures() const;
    TextLine* textLine() const;
    // UTF-8, each CR LF taken as one CR and each CR written as the line ending.
    std::string contents(std::string const& lineEnding) const;

private:
    friend class __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite>;
    explicit TextGlyphRun(ATE::GlyphRunRef const& ref);
    ~TextGlyphRun() {}
};

}  // namespace plugin
}  // namespace nuv
