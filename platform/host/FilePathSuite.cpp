/*
 * Serves the file path suite with heap objects that each hold one UTF-8 string. gLive counts those
 * made and not yet disposed, whether they were made through the suite or by the host directly.
 */
#include "platform/host/FilePathSuite.h"

#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

int gLive = 0;

// The flag is ignored; each path made here must be disposed once for liveFilePaths to come back
// down.
AIErr newPath(const char* utf8, ASBoolean, AIFilePathRef* path)
{
    if (!utf8 || !path)
        return kSPBadParameterError;
    *path = newFilePath(utf8);
    return kNoErr;
}

AIErr copyPath(AIFilePathRef source, AIFilePathRef* copy)
{
    if (!source || !copy)
        return kSPBadParameterError;
    *copy = newFilePath(source->path);
    return kNoErr;
}

AIErr disposePath(AIFilePathRef path)
{
    // The suite answers a bad parameter for a null path, while disposeFilePath itself ignores null
    // without touching the count.
    if (!path)
        return kSPBadParameterError;
    disposeFilePath(path);
    return kNoErr;
}

// The answer points into the path object and stays valid until that object is disposed; the flag
// is ignored.
AIErr fullPath(AIFilePathRef path, ASBoolean, const char** utf8)
{
    if (!path || !utf8)
        return kSPBadParameterError;
    *utf8 = path->path.c_str();
    return kNoErr;
}

}  // namespace

void installFilePathSuite()
{
    AIFilePathSuite& s = suiteTable<AIFilePathSuite>();
    s.NewFilePath = newPath;
    s.Copy = copyPath;
    s.DisposeFilePath = disposePath;
    s.GetFullPath = fullPath;
}

AIFilePathRef newFilePath(const std::string& path)
{
    ++gLive;
    return new _t_AIFilePath{path};
}

void disposeFilePath(AIFilePathRef path)
{
    if (!path)
        return;
    --gLive;
    delete path;
}

int liveFilePaths() { return gLive; }

}  // namespace host
