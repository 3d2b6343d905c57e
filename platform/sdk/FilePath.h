#pragma once
// The host's file path class, one reference to a path the host keeps, over "AI File Path Suite".
// The suite must have been acquired before use; without it every path is empty.
#include "platform/sdk/AIFilePathSuite.h"
#include "platform/sdk/UnicodeString.h"

namespace ai {

class FilePath {
public:
    FilePath();
    explicit FilePath(const UnicodeString& path, bool expand = true);
    FilePath(const FilePath& other);
    FilePath& operator=(const FilePath& other);
    ~FilePath();

    bool IsEmpty() const;
    UnicodeString GetFullPath(bool displayName = false) const;

    // The path object that sits in a host record's path slot: read it, or replace it by a copy
    // of value (the old one is disposed; the host disposes the new one with the record).
    static UnicodeString GetFullPathOf(AIFilePathRef slot, bool displayName = false);
    static void AssignTo(AIFilePathRef& slot, const FilePath& value);

private:
    AIFilePathRef _ref;
};


}  // namespace ai
