/*
 * Reads paths back from the host. GetFullPath and GetFileName ask the file path suite for a host
 * string, and adopt copies that string out as UTF-8 and destroys it. A missing suite, a missing
 * function or an error yields an empty UnicodeString.
 */
#include "platform/sdk/FilePath.h"

#include <vector>

#include "framework/suites/SuiteAccess.h"

namespace ai {

namespace {

// Takes over a host string made by the file path suite.
UnicodeString adopt(AIUnicodeStringRef ref)
{
    AIUnicodeStringSuite* strings = nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    if (!ref || !strings)
        return UnicodeString();
    size_t size = 0;
    std::string utf8;
    // The first call passes no buffer and only asks for the byte count. A zero size or an error
    // leaves utf8 empty.
    if (strings->GetBytes(ref, kAIUTF8CharacterEncoding, nullptr, 0, &size) == kNoErr && size > 0) {
        std::vector<char> buffer(size);
        if (strings->GetBytes(ref, kAIUTF8CharacterEncoding, buffer.data(), size, &size) == kNoErr)
            utf8.assign(buffer.data(), size);
    }
    // Once ref is non-null and the string suite is present, the string is destroyed even if its
    // bytes could not be read.
    strings->Destroy(ref);
    return UnicodeString(utf8, kAIUTF8CharacterEncoding);
}

}  // namespace

FilePath::FilePath(const UnicodeString& path, bool) : _path(path.getInStdString(kAIUTF8CharacterEncoding)) {}

UnicodeString FilePath::GetFullPath(bool displayName) const
{
    AIFilePathSuite* paths = nuv::plugin::acquireSuite<AIFilePathSuite>();
    AIUnicodeStringRef ref = nullptr;
    if (!paths || !paths->GetFullPath || paths->GetFullPath(*this, displayName, &ref) != kNoErr)
        return UnicodeString();
    return adopt(ref);
}

UnicodeString FilePath::GetFileName(bool displayName) const
{
    AIFilePathSuite* paths = nuv::plugin::acquireSuite<AIFilePathSuite>();
    AIUnicodeStringRef ref = nullptr;
    if (!paths || !paths->GetFileName || paths->GetFileName(*this, displayName, &ref) != kNoErr)
        return UnicodeString();
    return adopt(ref);
}

}  // namespace ai
