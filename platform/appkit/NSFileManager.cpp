/*
 * Moves a file-system entry without replacing anything already at the destination. It first tries
 * a no-replace rename where the kernel offers one, then falls back to an existence check followed
 * by a plain rename. Across file systems it copies recursively and then removes the source.
 * moveItemAtPath_toPath_error turns the errno value that moveEntry answers into a POSIX NSError.
 */
#include "platform/appkit/NSFileManager.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Answers 0 or an errno value. lstat looks at the link itself rather than its target, so a
// dangling symlink can still be moved, and a missing source reports its own error.
int moveEntry(std::string const& from, std::string const& to)
{
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        return errno;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL: the file system may not know the flag (or the move is invalid, which the plain
    // rename below reports again).
    if (errno != EINVAL && errno != ENOSYS && errno != EXDEV)
        return errno;
#endif
    // A plain rename would overwrite the destination, so any existing entry there is refused with
    // EEXIST, including a dangling link.
    if (::lstat(to.c_str(), &st) == 0)
        return EEXIST;
    if (::rename(from.c_str(), to.c_str()) == 0)
        return 0;
    if (errno != EXDEV)
        return errno;

    // Another file system: copy the whole entry, then remove the original.
    std::error_code ec;
    // copy_symlinks copies links as links, not their targets. A failed copy removes the partial
    // destination and leaves the source alone, and an error value of 0 is reported as EIO.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return ec.value() ? ec.value() : EIO;
    }
    // The source is removed only after the whole copy succeeded; if that removal fails, both
    // entries exist and the error is answered.
    fs::remove_all(from, ec);
    return ec ? ec.value() : 0;
}

}  // namespace

NSFileManager* NSFileManager::defaultManager()
{
    static NSFileManager* manager = static_cast<NSFileManager*>(alloc<NSFileManager>()->init());
    return manager;
}

NSFileManager::~NSFileManager() {}

bool NSFileManager::moveItemAtPath_toPath_error(NSString* srcPath, NSString* dstPath, NSError** error)
{
    const char* from = srcPath ? srcPath->UTF8String() : nullptr;
    const char* to = dstPath ? dstPath->UTF8String() : nullptr;
    // A null or empty path gives EINVAL without touching the disk.
    int err = (from && to && *from && *to) ? moveEntry(from, to) : EINVAL;
    if (err != 0 && error)
        *error = NSError::errorWithDomain_code_userInfo(NSPOSIXErrorDomain, err, nullptr);
    return err == 0;
}
