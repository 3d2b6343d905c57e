#include "framework/utils/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace nuv {
namespace utils {

namespace {

// Writes all of size bytes, going on after partial writes; false on any error.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// close() is where network file systems report a write that did not reach the server.
// Any failure counts, EINTR too: the descriptor is gone then and the data may not have arrived.
bool closeChecked(int fd) { return ::close(fd) == 0; }

int openForWriting(std::string const& path)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool fileExists(std::string const& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

int64_t getFileSize(std::string const& path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

bool getFilePermissions(std::string const& path, unsigned short& mode)
{
    mode = 0;
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    mode = static_cast<unsigned short>(st.st_mode & 0177777);
    return true;
}

bool makeDirectory(std::string const& path, unsigned short mode)
{
    if (path.empty())
        return false;
    mode_t previous = ::umask(0);
    int result = ::mkdir(path.c_str(), static_cast<mode_t>(mode & 07777));
    int error = errno;
    ::umask(previous);
    if (result == 0)
        return true;
    // Something already there counts only when it is a folder (or a link to one).
    struct stat st;
    return error == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool filesInDirectory(std::string const& path, std::vector<std::string>& names)
{
    if (!fileExists(path))
        return false;
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return true;
}

std::string getPlainFileContents(std::string const& path)
{
    std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return std::string();
    std::string result;
    std::string line;
    while (std::getline(in, line)) {
        for (char c : line)
            if (c != '\r')
                result.push_back(c);
        result.push_back('\n');
    }
    // A read error part way (or a folder opened as a file) is no contents at all.
    if (in.bad())
        return std::string();
    return result;
}

bool setPlainFileContents(std::string const& path, std::string const& text)
{
    if (path.empty())
        return false;
    int fd = openForWriting(path);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, text.data(), text.size());
    bool closed = closeChecked(fd);
    return written && closed;
}

bool copyFileToPath(std::string const& source, std::string const& destination)
{
    if (!fileExists(source) || destination.empty())
        return false;
    int in;
    do {
        in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    } while (in < 0 && errno == EINTR);
    if (in < 0)
        return false;
    struct stat from;
    struct stat to;
    // A folder opens but cannot be read: refuse it before the destination is touched.
    if (::fstat(in, &from) != 0 || S_ISDIR(from.st_mode)) {
        ::close(in);
        return false;
    }
    // Copying a file onto itself would empty it before it is read: it already holds the bytes.
    if (::stat(destination.c_str(), &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino) {
        ::close(in);
        return true;
    }
    int out = openForWriting(destination);
    if (out < 0) {
        ::close(in);
        return false;
    }

    // Streamed in pieces, so large files need no memory of their size.
    bool ok = true;
    int64_t copied = 0;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
        copied += n;
    }
    // Fewer bytes than the file held when opened is a short read.
    if (S_ISREG(from.st_mode) && copied < static_cast<int64_t>(from.st_size))
        ok = false;
    ::close(in);
    bool closed = closeChecked(out);
    return ok && closed;
}

FileRead readRegularFile(std::string const& path, std::size_t bound, std::string& bytes, struct stat& st, int& error)
{
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return FileRead::NotOpened;
    }
    struct stat os;
    if (::fstat(fd, &os) != 0) {
        error = errno;
        ::close(fd);
        return FileRead::Failed;
    }
    st = os;
    if (!S_ISREG(os.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    // Room for the size the file has and one byte more; grown, to bound + 1 at most, only if the
    // file grows meanwhile.
    std::size_t got = 0;
    bytes.resize(std::min(static_cast<std::size_t>(std::max<off_t>(os.st_size, 0)), bound) + 1);
    for (;;) {
        if (got == bytes.size()) {
            if (got > bound)
                break;
            bytes.resize(std::min(bound + 1, got * 2));
        }
        ssize_t n = ::read(fd, &bytes[got], bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            bytes.clear();
            return FileRead::Failed;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return FileRead::Read;
}

namespace {

bool folderHasNoHardLinks(int e) { return e == EPERM || e == EOPNOTSUPP || e == EXDEV || e == ENOSYS || e == EMLINK; }

Placed renameNoReplace(std::string const& from, std::string const& to, int& error)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Placed::Done;
    error = errno;
    return error == EEXIST ? Placed::Taken : Placed::Failed;
}

}  // namespace

bool keepAside(std::string const& path, std::function<std::string(int)> const& nameFor, int count, std::string& kept,
               bool& linked, int& error,
               std::function<Placed(std::string const& from, std::string const& to, int& error)> const& move)
{
    for (int n = 1; n <= count; ++n) {
        std::string name = nameFor(n);
        linked = ::link(path.c_str(), name.c_str()) == 0;
        if (linked) {
            kept = name;
            return true;
        }
        int e = errno;
        if (e == EEXIST)
            continue;
        if (!folderHasNoHardLinks(e)) {
            error = e;
            return false;
        }
        Placed placed = move ? move(path, name, e) : renameNoReplace(path, name, e);
        if (placed == Placed::Done) {
            kept = name;
            return true;
        }
        if (placed == Placed::Failed) {
            error = e;
            return false;
        }
    }
    error = EEXIST;
    return false;
}

}  // namespace utils
}  // namespace nuv
