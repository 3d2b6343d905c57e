#pragma once
// The file manager: moves entries of the file system. Paths are NSStrings in UTF-8 form on disk.
#include "platform/appkit/NSError.h"
#include "platform/appkit/NSString.h"

class NSFileManager : public NSObject {
public:
    static const char* className() { return "NSFileManager"; }
    // One manager per process, never freed.
    static NSFileManager* defaultManager();

    // Moves a file, folder or link to dstPath, which must not exist yet (nothing is replaced).
    // Across file systems the entry is copied and the original removed. On failure answers false
    // and, when error is not null, sets it to an autoreleased POSIX error.
    virtual bool moveItemAtPath_toPath_error(NSString* srcPath, NSString* dstPath, NSError** error);

protected:
    ~NSFileManager() override;
};
