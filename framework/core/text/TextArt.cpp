/*
 * Gives a public Art its text operations by finding the art's live implementation and its text art
 * on every call, then forwarding to that. The two macros hold the common shape: a setter does
 * nothing and a getter returns a fallback when there is no text art. The orientation and frame
 * type are moved between the host's codes 0 to 2 and the public 10 to 30.
 */
#include "framework/core/text/TextArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/core/art/Art.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextLine.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextStory.h"

namespace nuv {
namespace core {

namespace {

// The implementation text art of a public art, or null once the art has ended.
nuv::plugin::TextArt* implOf(Art* art)
{
    // Looked up on each call rather than kept, so a text art whose art has ended answers null.
    nuv::plugin::Art* impl = __accessLive(art);
    return impl ? impl->text() : nullptr;
}

}  // namespace

// Not owning: only __setOwns(true) makes the destructor delete the art.
TextArt::TextArt(Art* art) : _art(art), _owns(false) {}

TextArt::~TextArt()
{
    if (_owns && _art)
        delete _art;
    _art = nullptr;
}

#define TEXT_SET(call)                         \
    if (nuv::plugin::TextArt* t = implOf(_art)) \
        t->call;

// The fallback goes through T too, so it comes back as false, 0 or 0.0 in the getter's own type.
#define TEXT_GET(T, init, call)                  \
    nuv::plugin::TextArt* t = implOf(_art);      \
    return t ? T(t->call) : T(init);

void TextArt::setOpticalAlignment(bool on) { TEXT_SET(setOpticalAlignment(on)) }
bool TextArt::opticalAlignment() const { TEXT_GET(bool, false, opticalAlignment()) }
void TextArt::setSpacing(double v) { TEXT_SET(setSpacing(v)) }
double TextArt::spacing() const { TEXT_GET(double, 0.0, spacing()) }
void TextArt::setColumnGutter(double v) { TEXT_SET(setColumnGutter(v)) }
double TextArt::columnGutter() const { TEXT_GET(double, 0.0, columnGutter()) }
void TextArt::setRowGutter(double v) { TEXT_SET(setRowGutter(v)) }
double TextArt::rowGutter() const { TEXT_GET(double, 0.0, rowGutter()) }
void TextArt::setRowMajorOrder(bool on) { TEXT_SET(setRowMajorOrder(on)) }
bool TextArt::rowMajorOrder() const { TEXT_GET(bool, false, rowMajorOrder()) }
void TextArt::setColumnCount(int n) { TEXT_SET(setColumnCount(n)) }
int TextArt::columnCount() const { TEXT_GET(int, 0, columnCount()) }
void TextArt::setRowCount(int n) { TEXT_SET(setRowCount(n)) }
int TextArt::rowCount() const { TEXT_GET(int, 0, rowCount()) }
bool TextArt::selected() const { TEXT_GET(bool, false, selected()) }

void TextArt::setLineOrientation(LineOrientation o)
{
    // Checked first because the division alone would also map other values: 25 would give host 1.
    if (o != HorizontalLineOrientation && o != VerticalLeftToRightLineOrientation &&
        o != VerticalRightToLeftLineOrientation)
        return;
    // Public 10, 20 and 30 become host 0, 1 and 2; for 20, 20 / 10 − 1 = 1.
    TEXT_SET(setLineOrientation(ATE::LineOrientation(o / 10 - 1)))
}

TextArt::LineOrientation TextArt::lineOrientation() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    // Art that is no text frame has no orientation either.
    if (!t || t->iTextFrame().IsNull())
        return LineOrientation(0);
    int host = (int)t->lineOrientation();
    // Host 2 gives 30; any code outside 0 to 2 gives 0.
    return host >= 0 && host <= 2 ? LineOrientation((host + 1) * 10) : LineOrientation(0);
}

TextArt::FrameType TextArt::frameType() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    if (!t)
        return FrameType(0);
    // Art that is no text frame has no type either.
    if (t->iTextFrame().IsNull())
        return FrameType(0);
    int host = (int)t->frameType();
    // The same rule as the orientation: host 0 gives PointTextFrameType, 10.
    return host >= 0 && host <= 2 ? FrameType((host + 1) * 10) : FrameType(0);
}

std::unique_ptr<ATE::ITextFrame> TextArt::ateTextFrame() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    // A new wrapper, copy-constructed from the one the implementation returns, that the caller
    // owns.
    return t ? std::unique_ptr<ATE::ITextFrame>(new ATE::ITextFrame(t->iTextFrame())) : nullptr;
}

std::unique_ptr<TextStory> TextArt::parentStory() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    return t ? __TextHandle::single<TextStory>(t->parentStory()) : nullptr;
}

std::unique_ptr<TextRange> TextArt::textRange() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    return t ? __TextHandle::single<TextRange>(t->textRange()) : nullptr;
}

std::vector<std::unique_ptr<TextLine>> TextArt::textLines() const
{
    nuv::plugin::TextArt* t = implOf(_art);
    // Without a text art, the result is an empty vector.
    return t ? __TextHandle::collection<TextLine>(t->textLines()) : std::vector<std::unique_ptr<TextLine>>();
}

}  // namespace core
}  // namespace nuv
