#pragma once
// The text side of a public Art: its frame kind, orientation, columns and rows, gutters, spacing,
// optical alignment, story, range and lines. The facet an Art makes points back at its art and
// never owns it; the text art that stories, ranges and lines hand out owns a new Art and deletes
// it. Not copyable: a copy of an owning one would delete its Art twice. Without art, or over art
// that is no text frame, every operation answers 0, false, null or nothing.
#include <memory>
#include <vector>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace core {

class Art;
class TextLine;
class TextRange;
class TextStory;

class TextArt {
public:
    enum LineOrientation {
        HorizontalLineOrientation = 10,
        VerticalLeftToRightLineOrientation = 20,
        VerticalRightToLeftLineOrientation = 30,
    };

    enum FrameType {
        PointTextFrameType = 10,
        InPathTextFrameType = 20,
        OnPathTextFrameType = 30,
    };

    explicit TextArt(Art* art);
    virtual ~TextArt();

    // The art this text art belongs to.
    Art* art() const { return _art; }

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
    // Another value does nothing.
    void setLineOrientation(LineOrientation orientation);
    // 0 for none of the values.
    LineOrientation lineOrientation() const;
    bool selected() const;
    FrameType frameType() const;

    // A new host frame wrapper (null inside when the art is no text frame); null when the art has
    // no implementation.
    std::unique_ptr<ATE::ITextFrame> ateTextFrame() const;
    std::unique_ptr<TextStory> parentStory() const;
    std::unique_ptr<TextRange> textRange() const;
    std::vector<std::unique_ptr<TextLine>> textLines() const;

    // For the operations that hand out a text art with an Art of its own.
    void __setOwns(bool owns) { _owns = owns; }

private:
    TextArt(TextArt const&) = delete;
    TextArt& operator=(TextArt const&) = delete;

    Art* _art;
    bool _owns;
};

}  // namespace core
}  // namespace nuv
