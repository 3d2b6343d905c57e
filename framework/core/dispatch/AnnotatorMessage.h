#pragma once
#include <vector>

#include "framework/core/art/DocumentView.h"
#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Message.h"
#include "framework/core/geometry/Rect.h"

namespace nuv {
namespace core {

// "AI Annotation": the annotator asked to draw (or to invalidate) and what the pass is about.
class AnnotatorMessage : public Message {
public:
    AnnotatorMessage(const Annotator& annotator, MessageType type, void* record);
    virtual ~AnnotatorMessage();

    Annotator* annotator() const;
    void* context() const;
    DocumentView* docView() const;
    bool triggeredByDragScroll() const;
    bool showEdges() const;
    std::vector<Rect>* invalidationRects() const;
};

}  // namespace core
}  // namespace nuv
