#pragma once
// The workspace's file operations. The Trash is the user's trash folder of the desktop's
// convention: $XDG_DATA_HOME/Trash (else $HOME/.local/share/Trash), holding the entries in "files"
// and a note of where each came from in "info".
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSString.h"

extern NSString* const NSWorkspaceMoveOperation;
extern NSString* const NSWorkspaceRecycleOperation;

class NSWorkspace : public NSObject {
public:
    static const char* className() { return "NSWorkspace"; }
    // One workspace per process, never freed.
    static NSWorkspace* sharedWorkspace();

    // Applies operation to each name of files (NSStrings) in the folder source. Move puts each entry
    // into the folder destination under its own name and replaces nothing; recycle moves each into
    // the Trash, renaming it there when the Trash already holds that name, and ignores destination.
    // Stops at the first entry that fails. tag, when not null, gets 0 on success and -1 on failure.
    virtual bool performFileOperation_source_destination_files_tag(NSString* operation, NSString* source,
                                                                   NSString* destination, NSArray* files,
                                                                   NSInteger* tag);

protected:
    ~NSWorkspace() override;
};
