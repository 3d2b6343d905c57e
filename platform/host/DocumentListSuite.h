#pragma once
// The host's "AI Document List Suite" over the host's open documents.
namespace host {

void installDocumentListSuite();

}  // namespace host
