/*
 * Reaches the host text frame behind an Art on every call and forwards frame settings and text
 * objects through it. Each accessor starts from iTextFrame and caches no frame between calls. A
 * missing art, a missing suite entry or a host error makes setters do nothing and getters answer
 * their zero defaults. The static helpers go the other way, from a host frame to its art handle
 * and to a new owning TextArt.
 */
#include "framework/Sources/text/nuvpluginTextArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// Deletes one text art; an owning one deletes its Art with it through the destructor.
void __disposeElement(TextArt* e) { delete e; }

TextArt::TextArt(Art* art, bool owns) : _art(nullptr), _owns(owns)
{
    // iTextFrame reads the frame suite pointer without loading it, so the constructor loads it
    // here along with the text-engine suites.
    acquireSuite<AITextFrameSuite>();
    __acquireATESuites();
    _art = art;
}

TextArt::~TextArt()
{
    if (_owns && _art)
        delete _art;
    _art = nullptr;
}

ATE::ITextFrame TextArt::iTextFrame() const
{
    AITextFrameSuite* suite = __nuvplugin_sAITextFrame;
    if (!_art || !suite || !suite->GetATETextFrame)
        return ATE::ITextFrame();
    ATE::TextFrameRef ref = nullptr;
    // A failed lookup answers a null frame whatever ref holds, so callers test only IsNull.
    if (suite->GetATETextFrame(_art->artHandle(), &ref) != kNoErr)
        return ATE::ITextFrame();
    return ATE::ITextFrame(ref);
}

// Fetches the frame anew and calls the setter only when there is one; without a frame the value is
// dropped with no report.
#define FRAME_SET(call)             \
    ATE::ITextFrame f = iTextFrame(); \
    if (!f.IsNull())                \
        f.call;

// Declares a local f and returns, so each use must be the whole body of its method; a null frame
// yields T(init), for example false, 0.0 or 0.
#define FRAME_GET(T, init, call)      \
    ATE::ITextFrame f = iTextFrame(); \
    return f.IsNull() ? T(init) : T(f.call);

void TextArt::setOpticalAlignment(bool on) { FRAME_SET(SetOpticalAlignment(on)) }
bool TextArt::opticalAlignment() const { FRAME_GET(bool, false, GetOpticalAlignment()) }
void TextArt::setSpacing(double v) { FRAME_SET(SetSpacing((ASReal)v)) }
double TextArt::spacing() const { FRAME_GET(double, 0.0, GetSpacing()) }
void TextArt::setColumnGutter(double v) { FRAME_SET(SetColumnGutter((ASReal)v)) }
double TextArt::columnGutter() const { FRAME_GET(double, 0.0, GetColumnGutter()) }
void TextArt::setRowGutter(double v) { FRAME_SET(SetRowGutter((ASReal)v)) }
double TextArt::rowGutter() const { FRAME_GET(double, 0.0, GetRowGutter()) }
void TextArt::setRowMajorOrder(bool on) { FRAME_SET(SetRowMajorOrder(on)) }
bool TextArt::rowMajorOrder() const { FRAME_GET(bool, false, GetRowMajorOrder()) }
void TextArt::setColumnCount(int n) { FRAME_SET(SetColumnCount(n)) }
int TextArt::columnCount() const { FRAME_GET(int, 0, GetColumnCount()) }
void TextArt::setRowCount(int n) { FRAME_SET(SetRowCount(n)) }
int TextArt::rowCount() const { FRAME_GET(int, 0, GetRowCount()) }
void TextArt::setLineOrientation(ATE::LineOrientation o) { FRAME_SET(SetLineOrientation(o)) }
ATE::LineOrientation TextArt::lineOrientation() const { FRAME_GET(ATE::LineOrientation, 0, GetLineOrientation()) }
bool TextArt::selected() const { FRAME_GET(bool, false, GetSelected()) }
ATE::FrameType TextArt::frameType() const { FRAME_GET(ATE::FrameType, 0, GetType()) }

nuv::utils::Vector<TextLine*>* TextArt::textLines() const
{
    ATE::ITextFrame f = iTextFrame();
    // An empty vector rather than null, so callers can always walk and free the result.
    if (f.IsNull())
        return new nuv::utils::Vector<TextLine*>;
    ATE::ITextLinesIterator lines = f.GetTextLinesIterator();
    // Each host line becomes one acquired TextLine, a use the caller must give back.
    return __textWalk<TextLine>(lines, [](ATE::ITextLine const& l) { return TextLine::acquire(l.GetRef()); });
}

TextRange* TextArt::textRange() const
{
    ATE::ITextFrame f = iTextFrame();
    if (f.IsNull())
        return nullptr;
    ATE::ITextRange r = f.GetTextRange(true);
    return r.IsNull() ? nullptr : TextRange::acquire(r.GetRef());
}

TextStory* TextArt::parentStory() const
{
    ATE::ITextFrame f = iTextFrame();
    if (f.IsNull())
        return nullptr;
    ATE::IStory s = f.GetStory();
    return s.IsNull() ? nullptr : TextStory::acquire(s.GetRef());
}

void* TextArt::artHandleOf(ATE::ITextFrame const& frame)
{
    AITextFrameSuite* suite = acquireSuite<AITextFrameSuite>();
    if (frame.IsNull() || !suite || !suite->GetAITextFrame)
        return nullptr;
    AIArtHandle art = nullptr;
    if (suite->GetAITextFrame(frame.GetRef(), &art) != kNoErr)
        return nullptr;
    return art;
}

TextArt* TextArt::ofFrame(ATE::ITextFrame const& frame)
{
    AIArtHandle art = static_cast<AIArtHandle>(artHandleOf(frame));
    // owns is true, so deleting the returned TextArt deletes the Art made here with it.
    return art ? new TextArt(new Art(art), true) : nullptr;
}

}  // namespace plugin
}  // namespace nuv
