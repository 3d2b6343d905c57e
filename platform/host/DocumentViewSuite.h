#pragma once
// The host's document views ("AI Document View Suite") over the views each document's model
// keeps (platform/host/model/ViewList.h), and "AI Grid Suite" over its grid settings.
#include "platform/host/model/ViewList.h"
#include "platform/sdk/AIDocumentViewSuite.h"

namespace host {

void installDocumentViewSuite();
void installGridSuite();

// The current view of an open document (its first open view), null for none.
AIDocumentViewHandle documentView(AIDocumentHandle document);
// Another view onto an open document, after its others; null for a document that is not open.
AIDocumentViewHandle openView(AIDocumentHandle document);
// The user closes a view: its handle answers an error from then on.
bool closeView(AIDocumentViewHandle view);

}  // namespace host
