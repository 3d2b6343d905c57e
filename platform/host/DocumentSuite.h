#pragma once
// The host's "AI Document Suite" (the current document's file and modified flag) and
// "AI File Path Suite" (full path and file name of a file path record).
namespace host {

void installDocumentSuite();
void installFilePathSuite();

}  // namespace host
