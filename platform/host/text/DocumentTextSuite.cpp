// The text functions of "AI Document Suite": the current document's text resources, its text
// focus and its text selection, over the document's story set.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/sdk/AIDocumentSuite.h"

namespace host {
namespace text {

namespace {

// The current document's text, counting the call; null without a document.
TextDocument* currentText(const char* function)
{
    HostDocument* d = HostDocument::called(function);
    return d ? &d->text : nullptr;
}

// Without a current document, every function here answers the same four-character error and leaves
// its output alone. With one, this function answers the engine's resources handle for the
// document's id.
AIErr getDocumentTextResources(ATE::DocumentTextResourcesRef* resources)
{
    ATE_ENTER_OUT("Document.GetDocumentTextResources", resources)
    TextDocument* d = currentText("GetDocumentTextResources");
    if (!d)
        return nuvFourCC("DOC?");
    *resources = as<ATE::DocumentTextResourcesRef>(E.resourcesRef(d->id()));
    return kNoErr;
}

AIErr getTextFocus(ATE::StoryRef* story)
{
    ATE_ENTER_OUT("Document.GetTextFocus", story)
    TextDocument* d = currentText("GetTextFocus");
    if (!d)
        return nuvFourCC("DOC?");
    // A focus of 0 means none; story is then left as it was, and the call still succeeds.
    if (d->focus)
        *story = as<ATE::StoryRef>(E.storyRef(d->focus));
    return kNoErr;
}

AIErr setTextFocus(ATE::StoryRef story)
{
    ATE_ENTER("Document.SetTextFocus")
    TextDocument* d = currentText("SetTextFocus");
    if (!d)
        return nuvFourCC("DOC?");
    TextObject* s = E.object(story, Kind::Story);
    // Only a Story object whose story id this document knows can take the focus. The focus keeps
    // that id, not the handle passed in.
    if (!s || !d->story(s->span.story))
        return kSPBadParameterError;
    d->focus = s->span.story;
    return kNoErr;
}

AIErr hasTextFocus(ASBoolean* focus)
{
    ATE_ENTER("Document.HasTextFocus")
    TextDocument* d = currentText("HasTextFocus");
    if (!d)
        return nuvFourCC("DOC?");
    if (!focus)
        return kSPBadParameterError;
    *focus = d->focus != 0;
    return kNoErr;
}

AIErr loseTextFocus()
{
    ATE_ENTER("Document.LoseTextFocus")
    TextDocument* d = currentText("LoseTextFocus");
    if (!d)
        return nuvFourCC("DOC?");
    d->focus = 0;
    return kNoErr;
}

AIErr getTextSelection(ATE::TextRangesRef* selection)
{
    ATE_ENTER_OUT("Document.GetTextSelection", selection)
    TextDocument* d = currentText("GetTextSelection");
    if (!d)
        return nuvFourCC("DOC?");
    // An empty selection answers no set. Otherwise newRangeSet sorts the selection's spans into
    // document order and gives the new set an entry of its own for each.
    if (!d->selection.empty())
        *selection = as<ATE::TextRangesRef>(newRangeSet(d->selection));
    return kNoErr;
}

}  // namespace

// Fills only the text functions of the document suite table; its other slots are left as they are.
void installDocumentTextFunctions()
{
    AIDocumentSuite& s = suiteTable<AIDocumentSuite>();
    s.GetDocumentTextResources = getDocumentTextResources;
    s.GetTextFocus = getTextFocus;
    s.SetTextFocus = setTextFocus;
    s.HasTextFocus = hasTextFocus;
    s.LoseTextFocus = loseTextFocus;
    s.GetTextSelection = getTextSelection;
}

}  // namespace text
}  // namespace host
