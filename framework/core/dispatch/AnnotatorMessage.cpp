/*
 * Copies one host annotation record into the message's private data when __accepts takes the type
 * and record for the range 20 to 30. Otherwise every field keeps its default and valid stays
 * false, so each accessor answers null or false through the valid helper instead of reading those
 * defaults.
 */
#include "framework/core/dispatch/AnnotatorMessage.h"

#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/core/dispatch/IntMsgData.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class __IntAnnotatorMsgData : public __IntMsgData {
public:
    explicit __IntAnnotatorMsgData(MessageType t)
        : __IntMsgData(t), context(nullptr), triggeredByDragScroll(false), showEdges(false)
    {
    }
    virtual ~__IntAnnotatorMsgData() {}

    Annotator annotator;
    void* context;
    DocumentView view;
    bool triggeredByDragScroll;
    bool showEdges;
    std::vector<Rect> invalidationRects;
};

AnnotatorMessage::AnnotatorMessage(const Annotator& annotator, MessageType type, void* record)
{
    auto* r = new __IntAnnotatorMsgData(type);
    _data = r;
    // A refused type or record leaves the message invalid and skips every read of the host record.
    if (!__accepts(type, record, 20, 30))
        return;
    r->valid = true;
    auto* host = static_cast<AIAnnotatorMessage*>(record);
    r->annotator = annotator;
    // The host gives a drag-scroll pointer rather than a flag; any non-null pointer counts as
    // triggered.
    r->triggeredByDragScroll = host->dragScroll != nullptr;
    r->showEdges = host->showEdges != 0;
    if (host->view) {
        // Wraps the host view in a new implementation view, which __accessCtor turns into the
        // public DocumentView stored on the message.
        nuv::plugin::DocumentView* view = new nuv::plugin::DocumentView(host->view);
        r->view = __accessCtor(view);
    }
    if (host->drawContext)
        r->context = host->drawContext;
    // A zero or negative count, or a null array, leaves the list empty.
    if (host->numInvalidationRects > 0 && host->invalidationRects) {
        for (int32_t i = 0; i < host->numInvalidationRects; ++i) {
            AIRect32 const& a = host->invalidationRects[i];
            // Host rectangles are edges, public ones origin and size: left 10, top 20, right 50,
            // bottom 80 becomes Rect(10, 20, 40, 60).
            float width = a.right - a.left;
            float height = a.bottom - a.top;
            r->invalidationRects.push_back(Rect(a.left, a.top, (double)width, (double)height));
        }
    }
}

AnnotatorMessage::~AnnotatorMessage()
{
    delete _data;
    _data = nullptr;
}

namespace {
// Casts back to this message's data and answers null unless the constructor marked it valid.
__IntAnnotatorMsgData* valid(__IntMsgData* d)
{
    auto* r = static_cast<__IntAnnotatorMsgData*>(d);
    return r && r->valid ? r : nullptr;
}
}  // namespace

Annotator* AnnotatorMessage::annotator() const
{
    auto* r = valid(_data);
    return r ? &r->annotator : nullptr;
}

void* AnnotatorMessage::context() const
{
    auto* r = valid(_data);
    return r ? r->context : nullptr;
}

DocumentView* AnnotatorMessage::docView() const
{
    auto* r = valid(_data);
    return r ? &r->view : nullptr;
}

bool AnnotatorMessage::triggeredByDragScroll() const
{
    auto* r = valid(_data);
    return r && r->triggeredByDragScroll;
}

bool AnnotatorMessage::showEdges() const
{
    auto* r = valid(_data);
    return r && r->showEdges;
}

std::vector<Rect>* AnnotatorMessage::invalidationRects() const
{
    auto* r = valid(_data);
    return r ? &r->invalidationRects : nullptr;
}

}  // namespace core
}  // namespace nuv
