// The engine's smaller kinds: paragraphs and lines (a stretch of a story, which follows edits),
// glyph runs, tab stops, features, inspectors and styles (counted entries whose contents come
// with their own work), and font references. Also where every text-engine suite is installed.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"

namespace host {
namespace text {

// Installers for the other text suites; each is called once, from installTextEngineSuites below.
void installStoriesSuite();
void installStorySuite();
void installTextRangeSuite();
void installTextRangesSuite();
void installAteTextFrameSuite();
void installIteratorSuites();
void installDocumentTextFunctions();
void installAttributeSuites();
void installStyleSuites();
void installTabStopSuites();
void installParagraphFunctions();
void installLineSuites();

namespace {

ATE::ATEErr paragraphRange(ATE::ParagraphRef ref, ATE::TextRangeRef* out)
{
    ATE_ENTER_OUT("Paragraph.GetTextRange", out)
    TextObject* o = E.object(ref, Kind::Paragraph);
    // A paragraph whose span no longer passes validSpan fails with kBadParameter instead of giving
    // a range.
    if (!o || !validSpan(o->span))
        return ATE::kBadParameter;
    *out = as<ATE::TextRangeRef>(E.newRange(o->span));
    return ATE::kNoError;
}

ATE::ATEErr lineRange(ATE::TextLineRef ref, ATE::TextRangeRef* out)
{
    ATE_ENTER_OUT("TextLine.GetTextRange", out)
    TextObject* o = E.object(ref, Kind::TextLine);
    if (!o || !validSpan(o->span))
        return ATE::kBadParameter;
    *out = as<ATE::TextRangeRef>(E.newRange(o->span));
    return ATE::kNoError;
}

ATE::ATEErr lineFrame(ATE::TextLineRef ref, ATE::TextFrameRef* out)
{
    ATE_ENTER_OUT("TextLine.GetTextFrame", out)
    TextObject* o = E.object(ref, Kind::TextLine);
    // The line's document must still exist. When the line's frame id no longer resolves in that
    // document, out is left unwritten and the call still succeeds.
    TextDocument* d = o ? E.document(o->document) : nullptr;
    if (!d)
        return ATE::kBadParameter;
    if (d->frame(o->more().frame))
        *out = as<ATE::TextFrameRef>(E.frameRef(o->document, o->more().frame));
    return ATE::kNoError;
}

// Sets only AddRef and Release for suite S; kinds that callers can also make get Initialize
// through installMade.
template <typename S, Kind K, typename R>
void installCounted()
{
    S& s = suiteTable<S>();
    s.AddRef = countedAddRef<K, R>;
    s.Release = countedRelease<K, R>;
}

template <typename S, Kind K, typename R>
void installMade()
{
    installCounted<S, K, R>();
    suiteTable<S>().Initialize = countedInitialize<K, R>;
}

}  // namespace

void installTextEngineSuites()
{
    // The engine is reset first, before any suite table is filled.
    TextEngine::instance().reset();
    installStoriesSuite();
    installStorySuite();
    installTextRangeSuite();
    installTextRangesSuite();
    installAteTextFrameSuite();
    installIteratorSuites();
    installDocumentTextFunctions();
    installTabStopSuites();

    // The Paragraph and TextLine tables are filled in two parts: counting and ranges here, the
    // rest by installParagraphFunctions and installLineSuites. The two parts set different
    // members, so neither overwrites the other.
    installCounted<ATE::ParagraphSuite, Kind::Paragraph, ATE::ParagraphRef>();
    suiteTable<ATE::ParagraphSuite>().GetTextRange = paragraphRange;
    installParagraphFunctions();
    installCounted<ATE::TextLineSuite, Kind::TextLine, ATE::TextLineRef>();
    suiteTable<ATE::TextLineSuite>().GetTextRange = lineRange;
    suiteTable<ATE::TextLineSuite>().GetTextFrame = lineFrame;
    installLineSuites();
    // These four kinds also get Initialize from installMade; the styles, style sets, fonts and
    // text resources below get counting only.
    installMade<ATE::CharFeaturesSuite, Kind::CharFeatures, ATE::CharFeaturesRef>();
    installMade<ATE::ParaFeaturesSuite, Kind::ParaFeatures, ATE::ParaFeaturesRef>();
    installMade<ATE::CharInspectorSuite, Kind::CharInspector, ATE::CharInspectorRef>();
    installMade<ATE::ParaInspectorSuite, Kind::ParaInspector, ATE::ParaInspectorRef>();
    installCounted<ATE::CharStyleSuite, Kind::CharStyle, ATE::CharStyleRef>();
    installCounted<ATE::CharStylesSuite, Kind::CharStyles, ATE::CharStylesRef>();
    installCounted<ATE::ParaStyleSuite, Kind::ParaStyle, ATE::ParaStyleRef>();
    installCounted<ATE::ParaStylesSuite, Kind::ParaStyles, ATE::ParaStylesRef>();
    installCounted<ATE::FontSuite, Kind::Font, ATE::FontRef>();
    installAttributeSuites();
    installStyleSuites();
    installCounted<ATE::DocumentTextResourcesSuite, Kind::DocumentTextResources, ATE::DocumentTextResourcesRef>();
}

}  // namespace text
}  // namespace host
