/*
 * Answers folder queries from a map of kind to path that setFolder fills; the map is empty after
 * each install.
 */
#include "platform/host/FoldersSuite.h"

#include <map>

#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

HostState<std::map<int, std::string>> gFolders;

AIErr findFolder(AIFolderType type, ASBoolean, AIUnicodeStringRef* path)
{
    if (!path)
        return kSPBadParameterError;
    *path = nullptr;
    auto it = gFolders->find(type);
    // Kinds below 0 or above 107 are refused even when setFolder stored them, and on any failure
    // the answered path stays null.
    if (type < 0 || type > 107 || it == gFolders->end())
        return nuvFourCC("FLD?");
    return makeHostString(it->second, path);
}

}  // namespace

void setFolder(int type, const std::string& path)
{
    if (path.empty())
        gFolders->erase(type);
    else
        (*gFolders)[type] = path;
}

void installFoldersSuite()
{
    gFolders->clear();
    suiteTable<AIFoldersSuite>().FindFolder = findFolder;
}

}  // namespace host
