#pragma once
// The working file helpers over POSIX calls and file streams. A path is a UTF-8 POSIX path used as
// given; failures are answered by the result (false, "" or -1).
#include <cstdint>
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

}  // namespace utils
}  // namespace nuv
