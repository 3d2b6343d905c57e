#pragma once
#include <memory>
#include <vector>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextLine;
}
namespace core {

class ArtboardPoint;
class TextArt;
class TextGlyphRun;
class TextRange;

// The public handle of a composed line of a text frame, as the host laid it out when the line was
// handed out. Copies share one implementation object; two handles on the same host object compare
// equal.
class TextLine {
public:
    // Empty.
    TextLine();
    explicit TextLine(nuv::plugin::TextLine const& impl);
    TextLine(TextLine const& other);
    virtual ~TextLine();

    virtual TextLine& operator=(TextLine const& other);
    virtual bool operator==(TextLine const& other) const;
    virtual bool operator!=(TextLine const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITextLine> ateTextLine() const;
    virtual bool isEmpty() const;

    // An empty handle answers an empty vector, null or -1.
    virtual std::vector<std::unique_ptr<TextGlyphRun>> glyphRuns() const;
    // A text art that owns its Art (deleting it deletes the Art); null when the line has no
    // frame or the host gives no art for it.
    virtual std::unique_ptr<TextArt> textFrame() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual int baselineCount() const;
    // Start and end of the baseline in artboard coordinates (y downward); false, with both points
    // as they were, outside 0..baselineCount()-1.
    virtual bool baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const;

private:
    friend nuv::plugin::TextLine* __accessImpl(TextLine const& handle);

    nuv::plugin::TextLine* _impl;
};

nuv::plugin::TextLine* __accessImpl(TextLine const& handle);
TextLine __accessCtor(nuv::plugin::TextLine const& impl);

}  // namespace core
}  // namespace nuv
