/*
 * Defines the text frame, text line and paragraph wrappers, each sending its reference to its own
 * suite. Frame getters read one value or one reference from the engine, and setters pass one value
 * through, with bools sent as 1 or 0. A frame gives its story, a text range and a lines iterator,
 * so walking a frame goes from the frame to its lines iterator, then to each line, then to that
 * line's range or frame.
 */
#include "platform/sdk/ATEWrapperSupport.h"

#define F_SUITE __need(__nuvplugin_sTextFrame)

namespace ATE {

// Default-constructed frames, lines and paragraphs hold null, through the NULL default here and
// below.
ATE_DEFINE_COUNTED(ITextFrame, TextFrameRef, __nuvplugin_sTextFrame)
ATE_DEFINE_NULL_DEFAULT(ITextFrame)

IStory ITextFrame::GetStory() const { ATE_GET_REF(IStory, StoryRef, __nuvplugin_sTextFrame, GetStory) }
ITextRange ITextFrame::GetTextRange(bool includeOverflow) const
{
    TextRangeRef out = nullptr;
    // The bool is sent as 1 or 0, and the header's default of true means a plain GetTextRange()
    // passes 1.
    __check(F_SUITE->GetTextRange(_ref, includeOverflow ? 1 : 0, &out));
    return ITextRange(out);
}
ITextLinesIterator ITextFrame::GetTextLinesIterator() const
{
    ATE_GET_REF(ITextLinesIterator, TextLinesIteratorRef, __nuvplugin_sTextFrame, GetTextLinesIterator)
}
FrameType ITextFrame::GetType() const
{
    ATE_GET(FrameType, kPointTextFrame, __nuvplugin_sTextFrame, GetType)
    return value;
}
LineOrientation ITextFrame::GetLineOrientation() const
{
    ATE_GET(LineOrientation, kHorizontal, __nuvplugin_sTextFrame, GetLineOrientation)
    return value;
}
void ITextFrame::SetLineOrientation(LineOrientation o) { __check(F_SUITE->SetLineOrientation(_ref, o)); }
bool ITextFrame::GetSelected() const
{
    // The engine answers an ATEBool8, and any nonzero value reads as true.
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextFrame, GetSelected)
    return value != 0;
}
bool ITextFrame::GetOpticalAlignment() const
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextFrame, GetOpticalAlignment)
    return value != 0;
}
void ITextFrame::SetOpticalAlignment(bool on) { __check(F_SUITE->SetOpticalAlignment(_ref, on ? 1 : 0)); }
ASReal ITextFrame::GetSpacing() const
{
    ATE_GET(ASReal, 0, __nuvplugin_sTextFrame, GetSpacing)
    return value;
}
void ITextFrame::SetSpacing(ASReal v) { __check(F_SUITE->SetSpacing(_ref, v)); }
ASReal ITextFrame::GetColumnGutter() const
{
    ATE_GET(ASReal, 0, __nuvplugin_sTextFrame, GetColumnGutter)
    return value;
}
void ITextFrame::SetColumnGutter(ASReal v) { __check(F_SUITE->SetColumnGutter(_ref, v)); }
ASReal ITextFrame::GetRowGutter() const
{
    ATE_GET(ASReal, 0, __nuvplugin_sTextFrame, GetRowGutter)
    return value;
}
void ITextFrame::SetRowGutter(ASReal v) { __check(F_SUITE->SetRowGutter(_ref, v)); }
bool ITextFrame::GetRowMajorOrder() const
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTextFrame, GetRowMajorOrder)
    return value != 0;
}
void ITextFrame::SetRowMajorOrder(bool on) { __check(F_SUITE->SetRowMajorOrder(_ref, on ? 1 : 0)); }
ASInt32 ITextFrame::GetColumnCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextFrame, GetColumnCount)
    return value;
}
void ITextFrame::SetColumnCount(ASInt32 n) { __check(F_SUITE->SetColumnCount(_ref, n)); }
ASInt32 ITextFrame::GetRowCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTextFrame, GetRowCount)
    return value;
}
void ITextFrame::SetRowCount(ASInt32 n) { __check(F_SUITE->SetRowCount(_ref, n)); }

// Lines and paragraphs get their lifetime calls from their own suites, not from the frame suite.
ATE_DEFINE_COUNTED(ITextLine, TextLineRef, __nuvplugin_sTextLine)
ATE_DEFINE_NULL_DEFAULT(ITextLine)
ITextRange ITextLine::GetTextRange() const { ATE_GET_REF(ITextRange, TextRangeRef, __nuvplugin_sTextLine, GetTextRange) }
ITextFrame ITextLine::GetTextFrame() const { ATE_GET_REF(ITextFrame, TextFrameRef, __nuvplugin_sTextLine, GetTextFrame) }

ATE_DEFINE_COUNTED(IParagraph, ParagraphRef, __nuvplugin_sParagraph)
ATE_DEFINE_NULL_DEFAULT(IParagraph)
ITextRange IParagraph::GetTextRange() const { ATE_GET_REF(ITextRange, TextRangeRef, __nuvplugin_sParagraph, GetTextRange) }

}  // namespace ATE
