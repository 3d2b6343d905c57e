#pragma once
#include <memory>
#include <string>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextGlyphRun;
}
namespace core {

class ArtboardPoint;
class Font;
class TextCharFeatures;
class TextLine;

// The public handle of a glyph run of a composed line: glyphs set with one font and one set of
// character features, as the host laid them out. Copies share one implementation object; two
// handles on the same host object compare equal. glyphID(i) and origin(i) ask the host for the
// whole array at every call, so reading every glyph this way costs time quadratic in the run.
class TextGlyphRun {
public:
    enum GlyphOrientation {
        HorizontalGlyphOrientation = 10,
        VerticalGlyphOrientation = 20,
        HorizontalRotatedGlyphOrientation = 30,
        VerticalUprightRomanGlyphOrientation = 40
    };

    // Empty.
    TextGlyphRun();
    explicit TextGlyphRun(nuv::plugin::TextGlyphRun const& impl);
    TextGlyphRun(TextGlyphRun const& other);
    virtual ~TextGlyphRun();

    virtual TextGlyphRun& operator=(TextGlyphRun const& other);
    virtual bool operator==(TextGlyphRun const& other) const;
    virtual bool operator!=(TextGlyphRun const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IGlyphRun> ateGlyphRun() const;
    virtual bool isEmpty() const;

    // An empty handle answers null, -1, false, 0, 0.0 or "".
    virtual std::unique_ptr<TextLine> textLine() const;
    virtual int glyphCount() const;
    virtual int charCount() const;
    virtual int originsCount() const;
    // In artboard coordinates (y downward); false, with the point as it was, outside
    // 0..originsCount()-1.
    virtual bool origin(int index, ArtboardPoint& point) const;
    virtual int glyphIDCount() const;
    // False, with id as it was, outside 0..glyphIDCount()-1.
    virtual bool glyphID(int index, int& id) const;
    virtual std::unique_ptr<TextCharFeatures> charFeatures() const;
    // 0 for a host orientation outside the four.
    virtual GlyphOrientation glyphOrientation() const;
    virtual double ascent() const;
    virtual double descent() const;
    virtual double tracking() const;
    virtual double spaceGlyphWidth() const;
    virtual double distToBaseline() const;
    virtual double underlinePosition() const;
    virtual double underlineThickness() const;
    virtual double minCapHeight() const;
    virtual double maxCapHeight() const;
    // The font the run is drawn with; null when the host gives none or no font key for it.
    virtual std::unique_ptr<Font> flattenedFont() const;
    // UTF-8; each CR LF is taken as one CR and each CR written as the line ending.
    virtual std::string contents(std::string const& lineEnding) const;

private:
    friend nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle);

    nuv::plugin::TextGlyphRun* _impl;
};

nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle);
TextGlyphRun __accessCtor(nuv::plugin::TextGlyphRun const& impl);

}  // namespace core
}  // namespace nuv
