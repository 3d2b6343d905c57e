#pragma once
// The host's file path record: a path as the host stores it (UTF-8). The host fills it; its full
// path and file name are read through "AI File Path Suite".
#include <string>

#include "platform/sdk/UnicodeString.h"

namespace ai {

class FilePath {
public:
    FilePath() : _path() {}
    explicit FilePath(const std::string& utf8) : _path(utf8) {}
    // expandName is kept for callers; the stand-in stores the path as given.
    explicit FilePath(const UnicodeString& path, bool expandName = true);

    bool IsEmpty() const { return _path.empty(); }
    // Through "AI File Path Suite"; empty when the suite is not there.
    UnicodeString GetFullPath(bool displayName = true) const;
    UnicodeString GetFileName(bool displayName = true) const;

    // The stored form, for the host's side.
    const std::string& __utf8() const { return _path; }
    void __assign(const std::string& utf8) { _path = utf8; }

private:
    std::string _path;
};

}  // namespace ai
