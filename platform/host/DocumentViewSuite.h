#pragma once
// The host's document views ("AI Document View Suite"): each document shown in a window has one
// view, made when it is first asked for, with a zoom factor the user (or a test) sets. A view is a window of 800 by
// 600 pixels whose top-left corner shows the artwork's origin.
#include "platform/sdk/AIDocumentViewSuite.h"

struct _t_AIDocumentViewOpaque {
    AIDocumentHandle document;
    AIReal zoom;
};

namespace host {

void installDocumentViewSuite();

// The view of a document (the same handle every time), null for a null document and for a
// document shown in no window.
AIDocumentViewHandle documentView(AIDocumentHandle document);
// A document the host keeps open without a window (as a script may open one) has no view: the
// suite counts 0 views for it and hands out none. Every document has its view until a test says so.
void setDocumentShownInWindow(AIDocumentHandle document, bool shown);

}  // namespace host
