#pragma once
// Between the public text enumerations and the text engine's. Public values without a row give
// the host's 0; host values without a row give 0 (no enumerator) unless said otherwise.
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/text/AutoKernType.h"
#include "framework/core/text/CaseChangeType.h"
#include "framework/core/text/ComposerEngine.h"
#include "framework/core/text/FigureStyle.h"
#include "framework/core/text/FontBaseline.h"
#include "framework/core/text/FontCapsType.h"
#include "framework/core/text/FontOpenTypePosition.h"
#include "framework/core/text/LeadingType.h"
#include "framework/core/text/ParagraphJustification.h"
#include "framework/core/text/StrikethroughPosition.h"
#include "framework/core/text/UnderlinePosition.h"
#include "platform/sdk/ATEAttributeTypes.h"
#include "platform/sdk/ATETypes.h"

namespace nuv {
namespace core {

ATE::AutoKernType __pubKernTypeToIntKernType(AutoKernType type);
AutoKernType __intKernTypeToPubKernType(ATE::AutoKernType type);

// Host values without a row give 100 (left).
ATE::ParagraphJustification __pubParaJustToIntParaJust(ParagraphJustification just);
ParagraphJustification __intParaJustToPubParaJust(ATE::ParagraphJustification just);
ATE::LeadingType __pubLeadingToIntLeading(LeadingType type);
LeadingType __intLeadingToPubLeading(ATE::LeadingType type);
ATE::ComposerEngine __pubComposerEngineToIntComposerEngine(ComposerEngine engine);
ComposerEngine __intComposerEngineToPubComposerEngine(ATE::ComposerEngine engine);
// Host values without a row give 100 (miter, butt).
ATE::LineJoinType __pubJoinStyleToIntJoinStyle(StrokeStyle::JoinStyle join);
StrokeStyle::JoinStyle __intJoinStyleToPubJoinStyle(ATE::LineJoinType join);
ATE::LineCapType __pubCapStyleToIntCapStyle(StrokeStyle::CapStyle cap);
StrokeStyle::CapStyle __intCapStyleToPubCapStyle(ATE::LineCapType cap);
ATE::FigureStyle __pubFigureStyleToIntFigureStyle(FigureStyle style);
FigureStyle __intFigureStyleToPubFigureStyle(ATE::FigureStyle style);
ATE::UnderlinePosition __pubUnderlinePositionToIntUnderlinePosition(UnderlinePosition position);
UnderlinePosition __intUnderlinePositionToPubUnderlinePosition(ATE::UnderlinePosition position);
ATE::StrikethroughPosition __pubStrikethroughPositionToIntStrikethroughPosition(StrikethroughPosition position);
StrikethroughPosition __intStrikethroughPositionToPubStrikethroughPosition(ATE::StrikethroughPosition position);
ATE::FontOpenTypePositionOption __pubFontOTPositionToIntFontOTPosition(FontOpenTypePosition position);
FontOpenTypePosition __intFontOTPositionToPubFontOTPosition(ATE::FontOpenTypePositionOption position);
ATE::FontBaselineOption __pubFontBaselineToIntFontBaseline(FontBaseline baseline);
FontBaseline __intFontBaselineToPubFontBaseline(ATE::FontBaselineOption baseline);
ATE::FontCapsOption __pubFontCapsToIntFontCaps(FontCapsType caps);
FontCapsType __intFontCapsToPubFontCaps(ATE::FontCapsOption caps);

// False for a value outside the table: there is no case change to make then.
bool __pubCaseChangeToIntCaseChange(CaseChangeType type, ATE::CaseChangeType& host);

}  // namespace core
}  // namespace nuv
