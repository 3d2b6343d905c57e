/*
 * Carries out the move and recycle file operations for plain names inside a source folder. A move
 * goes through NSFileManager. A recycle goes into a per-user trash folder under the XDG data home,
 * with files and info subfolders. There, an info note holding the original path and time is made
 * exclusively first, and the item is moved beside it under the same free name. A failed move
 * removes the note it made.
 */
#include "platform/appkit/NSWorkspace.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/appkit/NSFileManager.h"

// Operations are matched by string contents, so any equal string selects them.
NSString* const NSWorkspaceMoveOperation = alloc<NSString>()->initWithUTF8String("move");
NSString* const NSWorkspaceRecycleOperation = alloc<NSString>()->initWithUTF8String("recycle");

namespace {

std::string join(std::string const& folder, std::string const& name)
{
    // An empty folder gives the bare name; a trailing slash is not doubled: "/a/" and "b" give
    // "/a/b".
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string absoluteEnv(const char* name)
{
    const char* v = std::getenv(name);
    // Unset or relative values count as missing.
    return (v && v[0] == '/') ? std::string(v) : std::string();
}

std::string trashFolder()
{
    // XDG_DATA_HOME/Trash when absolute, else HOME/.local/share/Trash; empty when neither is
    // absolute, which makes recycling fail.
    std::string data = absoluteEnv("XDG_DATA_HOME");
    if (data.empty()) {
        std::string home = absoluteEnv("HOME");
        if (home.empty())
            return std::string();
        data = join(home, ".local/share");
    }
    return join(data, "Trash");
}

// Makes folder and its missing parents; true when it is a folder afterwards.
bool makeFolders(std::string const& folder, mode_t mode)
{
    struct stat st;
    // An existing path that is not a folder fails instead of being replaced.
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    size_t slash = folder.find_last_of('/');
    // Parents are made first, recursing toward the root; a leading slash stops the recursion.
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash), mode))
        return false;
    // A folder made by someone else between stat and mkdir still counts as success.
    return ::mkdir(folder.c_str(), mode) == 0 || (errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// The Path line of a trash note keeps "/" and unreserved characters and escapes every other byte.
std::string escapePath(std::string const& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // Each other byte becomes % and two uppercase hex digits: a space becomes %20.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

bool writeAll(int fd, std::string const& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted writes are retried; a write of zero bytes fails rather than looping forever.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool moveOne(std::string const& from, std::string const& to)
{
    NSString* src = NSString::stringWithUTF8String(from.c_str());
    NSString* dst = NSString::stringWithUTF8String(to.c_str());
    // The error is ignored, and a path that will not convert to a string fails.
    return src && dst && NSFileManager::defaultManager()->moveItemAtPath_toPath_error(src, dst, nullptr);
}

bool recycle(std::string const& path)
{
    struct stat st;
    // lstat, so a symbolic link is recycled itself rather than its target.
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    std::string trash = trashFolder();
    if (trash.empty() || !makeFolders(join(trash, "files"), 0700) || !makeFolders(join(trash, "info"), 0700))
        return false;

    std::string original = path;
    // The note needs an absolute path, so a relative one is joined to the current directory.
    if (original[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        original = join(cwd, original);
    }
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    // The note is created exclusively first, so two recycles never pick the same name.
    for (int n = 1; n < 10000; ++n) {
        // Free names are tried in turn: "a.txt", then "a.txt.2", "a.txt.3", up to 9999.
        std::string trashName = n == 1 ? name : name + "." + std::to_string(n);
        std::string note = join(join(trash, "info"), trashName + ".trashinfo");
        int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        std::string target = join(join(trash, "files"), trashName);
        // A name already taken in files gives up its fresh note and the next name is tried.
        if (::lstat(target.c_str(), &st) == 0) {
            ::close(fd);
            ::unlink(note.c_str());
            continue;
        }
        char when[32] = "";
        std::time_t now = std::time(nullptr);
        struct tm local;
        if (::localtime_r(&now, &local))
            std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &local);
        bool written = writeAll(fd, "[Trash Info]\nPath=" + escapePath(original) + "\nDeletionDate=" + when + "\n");
        written = (::close(fd) == 0) && written;
        // The note is written and closed before the move; if either step fails, the note is
        // removed and recycling stops without trying another name.
        if (written && moveOne(path, target))
            return true;
        ::unlink(note.c_str());
        return false;
    }
    return false;
}

}  // namespace

NSWorkspace* NSWorkspace::sharedWorkspace()
{
    // Made on the first call and kept for the life of the process.
    static NSWorkspace* workspace = static_cast<NSWorkspace*>(alloc<NSWorkspace>()->init());
    return workspace;
}

NSWorkspace::~NSWorkspace() {}

bool NSWorkspace::performFileOperation_source_destination_files_tag(NSString* operation, NSString* source,
                                                                    NSString* destination, NSArray* files,
                                                                    NSInteger* tag)
{
    bool move = operation && operation->isEqualToString(NSWorkspaceMoveOperation);
    bool recycling = operation && operation->isEqualToString(NSWorkspaceRecycleOperation);
    const char* folder = source ? source->UTF8String() : nullptr;
    const char* target = destination ? destination->UTF8String() : nullptr;
    // Move needs a non-empty destination; recycle ignores it. An empty or missing file list fails.
    bool ok = (move || recycling) && folder && files && files->count() > 0 && (recycling || (target && *target));
    for (NSUInteger i = 0; ok && i < files->count(); ++i) {
        NSObject* entry = files->objectAtIndex(i);
        NSString* file = entry && entry->isKindOfClass(classOf<NSString>()) ? static_cast<NSString*>(entry) : nullptr;
        const char* name = file ? file->UTF8String() : nullptr;
        // Only a name within source: never "/", "." or "..", which would reach other folders.
        std::string entryName = name ? name : "";
        // Entries that are not strings fail too.
        if (entryName.empty() || entryName == "." || entryName == ".." || entryName.find('/') != std::string::npos) {
            ok = false;
            break;
        }
        std::string from = join(folder, name);
        // The loop stops at the first failure; entries already handled stay moved or recycled.
        ok = move ? moveOne(from, join(target, name)) : recycle(from);
    }
    if (tag)
        *tag = ok ? 0 : -1;
    return ok;
}
