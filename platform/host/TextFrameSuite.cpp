// "AI Text Frame Suite": new point text in the art tree (with a new, empty story), and the way
// between a text frame's art and the text engine's frame.
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextEngine.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AITextFrameSuite.h"

namespace host {

namespace {

// Clears the output first so every failure leaves it null, including no document. Only
// orientations 0 and 1 are accepted. The art is created and placed first; only then does it get a
// new story and a point-text frame in the document's text.
AIErr tfNewPointText(ASInt16 paintOrder, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                     AIArtHandle* newTextFrame)
{
    if (newTextFrame)
        *newTextFrame = nullptr;
    HostDocument* d = HostDocument::called("NewPointText");
    if (!d)
        return nuvFourCC("DOC?");
    if (!newTextFrame || orientation < 0 || orientation > 1)
        return kSPBadParameterError;
    AIArtHandle art = d->tree.create(kArtTypeTextFrame);
    ArtNode* n = d->tree.node(art);
    n->anchor = anchor;
    n->orientation = orientation;
    // If the art cannot be placed, the created node is disposed so the tree holds no unplaced text
    // art.
    if (!d->placeArt(art, paintOrder, prep)) {
        d->tree.dispose(art);
        return kSPBadParameterError;
    }
    // The frame is registered only after placement has succeeded. Its story is new and built from
    // default Units.
    d->text.addFrame(art, d->text.newStory(host::text::Units()), ATE::kPointTextFrame);
    *newTextFrame = art;
    return kNoErr;
}

AIErr tfGetATETextFrame(AIArtHandle textFrame, ATE::TextFrameRef* frame)
{
    if (frame)
        *frame = nullptr;
    HostDocument* d = HostDocument::called("GetATETextFrame");
    if (!d)
        return nuvFourCC("DOC?");
    text::TextEngine& e = text::TextEngine::instance();
    // The engine is entered before the output pointer is checked, so an engine fault is answered
    // ahead of a bad parameter.
    if (ATE::ATEErr fault = e.enter("AITextFrame.GetATETextFrame"))
        return fault;
    if (!frame)
        return kSPBadParameterError;
    // Art that the document's text does not know as a frame answers TXT? rather than a bad
    // parameter.
    if (!d->text.frame(textFrame))
        return nuvFourCC("TXT?");
    *frame = static_cast<ATE::TextFrameRef>(e.frameRef(d->text.id(), d->text.frameId(textFrame)));
    return kNoErr;
}

AIErr tfGetAITextFrame(ATE::TextFrameRef frame, AIArtHandle* textFrame)
{
    if (textFrame)
        *textFrame = nullptr;
    HostDocument* d = HostDocument::called("GetAITextFrame");
    text::TextEngine& e = text::TextEngine::instance();
    if (ATE::ATEErr fault = e.enter("AITextFrame.GetAITextFrame"))
        return fault;
    if (!textFrame)
        return kSPBadParameterError;
    // The ref must resolve to a text-frame object whose document and frame are still known. Any
    // other kind, or a stale ref, answers TXT?.
    text::TextObject* o = e.object(frame, text::Kind::TextFrame);
    text::TextDocument* td = o ? e.document(o->document) : nullptr;
    if (!td || !td->frame(o->more().frame))
        return nuvFourCC("TXT?");
    (void)d;
    *textFrame = o->more().frame.art;
    return kNoErr;
}

}  // namespace

void installTextFrameSuite()
{
    AITextFrameSuite& s = suiteTable<AITextFrameSuite>();
    s.NewPointText = tfNewPointText;
    s.GetATETextFrame = tfGetATETextFrame;
    s.GetAITextFrame = tfGetAITextFrame;
}

}  // namespace host
