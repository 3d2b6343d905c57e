/*
 * Finds the user's preferences folder from the environment, optionally creating it, and stores its
 * path in an FSRef. FSRefMakePath later copies the path back out. The FSRef is only a zero-padded
 * byte buffer holding that path.
 */
#include "platform/system/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

std::string absoluteEnv(const char* name)
{
    const char* v = std::getenv(name);
    // Unset and relative values both come back empty, so callers treat them alike.
    return (v && v[0] == '/') ? std::string(v) : std::string();
}

std::string preferencesFolder()
{
    std::string config = absoluteEnv("XDG_CONFIG_HOME");
    if (!config.empty())
        return config;
    std::string home = absoluteEnv("HOME");
    if (home.empty())
        return std::string();
    // Avoids a doubled slash: HOME "/home/a/" and HOME "/home/a" both give "/home/a/.config".
    return home.back() == '/' ? home + ".config" : home + "/.config";
}

bool isFolder(std::string const& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolders(std::string const& path)
{
    if (isFolder(path))
        return true;
    // Makes parents first: for "/a/b" it makes "/a", then "/a/b"; a slash at index 0 stops the
    // recursion at the root.
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash)))
        return false;
    // An EEXIST still counts as success when the path is a folder by then.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(path));
}

}  // namespace

OSErr FSFindFolder(FSVolumeRefNum vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef)
{
    if (!foundRef)
        return paramErr;
    // Zeroed first, so a failed lookup leaves an empty path, which FSRefMakePath refuses.
    std::memset(foundRef, 0, sizeof *foundRef);
    if (vRefNum != kOnAppropriateDisk && vRefNum != kUserDomain)
        return paramErr;
    if (folderType != kPreferencesFolderType)
        return fnfErr;
    std::string folder = preferencesFolder();
    // The strict bound keeps at least one zero byte after the path.
    if (folder.empty() || folder.size() >= sizeof foundRef->hidden)
        return fnfErr;
    if (createFolder ? !makeFolders(folder) : !isFolder(folder))
        return fnfErr;
    std::memcpy(foundRef->hidden, folder.data(), folder.size());
    return noErr;
}

OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize)
{
    if (!ref || !path)
        return paramErr;
    size_t n = strnlen(reinterpret_cast<const char*>(ref->hidden), sizeof ref->hidden);
    if (n == 0 || n == sizeof ref->hidden)
        return paramErr;
    // Leaves room for the terminator: a 10-byte path needs a maxPathSize of 11 or more.
    if (n >= maxPathSize)
        return paramErr;
    std::memcpy(path, ref->hidden, n);
    path[n] = 0;
    return noErr;
}
