#pragma once
// The working file helpers over POSIX calls and file streams. A path is a UTF-8 POSIX path used as
// given; failures are answered by the result (false, "" or -1).
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nuv {
namespace utils {

// True when stat succeeds on path (links followed; a dangling link is false).
bool fileExists(std::string const& path);
// The size stat reports, -1 when it fails.
int64_t getFileSize(std::string const& path);
// The whole mode word, file-type bits included; mode is 0 when stat fails.
bool getFilePermissions(std::string const& path, unsigned short& mode);
// Makes one folder with exactly the permission bits mode, whatever the file-creation mask. True when
// made or when a folder already stands at path; a plain file there is a failure.
bool makeDirectory(std::string const& path, unsigned short mode);
// Appends every entry name except "." and "..", unsorted; names is not emptied first.
bool filesInDirectory(std::string const& path, std::vector<std::string>& names);
// Every line with its carriage returns removed and one line feed after it; "" when unreadable.
std::string getPlainFileContents(std::string const& path);
// Creates or empties path and writes text as it is. False when any step fails, closing included.
bool setPlainFileContents(std::string const& path, std::string const& text);
// Copies the bytes of source into destination (created or emptied). False when the source cannot be
// read whole or the destination cannot be written whole.
bool copyFileToPath(std::string const& source, std::string const& destination);

// What readRegularFile found.
enum class FileRead {
    Read,        // bytes holds the file, at most bound + 1 bytes of it
    NotOpened,   // open failed; error tells why
    NotRegular,  // a folder, pipe or device stands there now; st tells which
    Failed,      // the open file could not be looked at or read; error tells why
};
// Reads a file of at most bound bytes: opened without blocking, even if a pipe has taken the
// place of the regular file the caller looked at (look first, so that no device is opened), and
// only while it is a regular file, to at most bound + 1 bytes, which tells a file too large or
// growing while read. st is the open file's status once known, left as given before; bytes is
// empty unless Read.
FileRead readRegularFile(std::string const& path, std::size_t bound, std::string& bytes, struct stat& st,
                         int& error);

// How a move that never replaces anything ended.
enum class Placed { Done, Taken, Failed };
// Gives the entry at path (a link as the link itself) the first free name of nameFor(1) ...
// nameFor(count) as well, never over anything: a hard link, so that the entry stays at path too
// (linked); where the folder has none, the entry moves there by move (by default an exclusive
// rename), which must never replace anything either. False with error when no name could be
// given, EEXIST when all were taken; kept is set only on success.
bool keepAside(std::string const& path, std::function<std::string(int)> const& nameFor, int count, std::string& kept,
               bool& linked, int& error,
               std::function<Placed(std::string const& from, std::string const& to, int& error)> const& move = nullptr);

}  // namespace utils
}  // namespace nuv
