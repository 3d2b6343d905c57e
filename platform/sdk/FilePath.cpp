#include "platform/sdk/FilePath.h"

#include "framework/suites/SuiteGlobals.h"

namespace ai {

namespace {
AIFilePathSuite* suite() { return __nuvplugin_sAIFilePath; }
}

FilePath::FilePath() : _ref(nullptr) {}

FilePath::FilePath(const UnicodeString& path, bool expand) : _ref(nullptr)
{
    std::string utf8 = path.getInStdString(kAIUTF8CharacterEncoding);
    if (suite() && suite()->NewFilePath && suite()->NewFilePath(utf8.c_str(), expand, &_ref) != kNoErr)
        _ref = nullptr;
}

FilePath::FilePath(const FilePath& other) : _ref(nullptr)
{
    if (other._ref && suite() && suite()->Copy && suite()->Copy(other._ref, &_ref) != kNoErr)
        _ref = nullptr;
}

FilePath& FilePath::operator=(const FilePath& other)
{
    if (this != &other) {
        FilePath copy(other);
        AIFilePathRef old = _ref;
        _ref = copy._ref;
        copy._ref = old;
    }
    return *this;
}

FilePath::~FilePath()
{
    if (_ref && suite() && suite()->DisposeFilePath)
        suite()->DisposeFilePath(_ref);
    _ref = nullptr;
}

bool FilePath::IsEmpty() const { return GetFullPath(false).empty(); }

UnicodeString FilePath::GetFullPath(bool displayName) const { return GetFullPathOf(_ref, displayName); }

UnicodeString FilePath::GetFullPathOf(AIFilePathRef slot, bool displayName)
{
    const char* utf8 = nullptr;
    if (slot && suite() && suite()->GetFullPath && suite()->GetFullPath(slot, displayName, &utf8) == kNoErr && utf8)
        return UnicodeString(utf8, kAIUTF8CharacterEncoding);
    return UnicodeString();
}

void FilePath::AssignTo(AIFilePathRef& slot, const FilePath& value)
{
    FilePath copy(value);
    if (slot && suite() && suite()->DisposeFilePath)
        suite()->DisposeFilePath(slot);
    slot = copy._ref;
    copy._ref = nullptr;
}

}  // namespace ai
