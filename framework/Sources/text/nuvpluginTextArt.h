#pragma once
// The text side of an implementation art: the host text frame of its art object, reached through
// "AI Text Frame Suite" each time. An Art makes its own (not owning it); stories, ranges and lines
// hand out text art that owns a new Art and deletes it. Not copyable: nothing copies one, and a
// copy of an owning one would delete its Art twice.
#include "framework/utils/Vector.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {

class Art;
class TextLine;
class TextRange;
class TextStory;

class TextArt {
public:
    TextArt(Art* art, bool owns);
    virtual ~TextArt();

    Art* art() const { return _art; }

    // The art's host frame; null without art, or when the art is no text frame.
    ATE::ITextFrame iTextFrame() const;

    void setOpticalAlignment(bool on);
    bool opticalAlignment() const;
    void setSpacing(double spacing);
    double spacing() const;
    void setColumnGutter(double gutter);
    double columnGutter() const;
    void setRowGutter(double gutter);
    double rowGutter() const;
    void setRowMajorOrder(bool rowMajor);
    bool rowMajorOrder() const;
    void setColumnCount(int count);
    int columnCount() const;
    void setRowCount(int count);
    int rowCount() const;
    void setLineOrientation(ATE::LineOrientation orientation);
    // The host's values; 0 without a frame.
    ATE::LineOrientation lineOrientation() const;
    bool selected() const;
    ATE::FrameType frameType() const;

    // A new vector, never null, of the frame's lines, one use each for the caller.
    nuv::utils::Vector<TextLine*>* textLines() const;
    // One use for the caller, or null.
    TextRange* textRange() const;
    TextStory* parentStory() const;

    // The art handle of a host frame through the suite (entry 15); null when it gives none.
    static void* artHandleOf(ATE::ITextFrame const& frame);
    // A new text art owning a new Art for a host frame, or null when the frame has no art.
    static TextArt* ofFrame(ATE::ITextFrame const& frame);

private:
    TextArt(TextArt const&) = delete;
    TextArt& operator=(TextArt const&) = delete;

    Art* _art;
    bool _owns;
};

}  // namespace plugin
}  // namespace nuv
