#pragma once
// The public file helpers. Paths are UTF-8 POSIX paths; every function reports by its result and
// shows nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace nuv {
namespace core {
namespace files {

// Blanks at both ends and trailing "/" or "\\" are removed first; an empty result is false.
bool exists(std::string const& path);
// -1 when the path cannot be examined.
int64_t getSize(std::string const& path);
bool getPermissions(std::string const& path, unsigned short& mode);
bool makeDirectory(std::string const& path, unsigned short mode);
bool filesInDirectory(std::string const& path, std::vector<std::string>& names);
std::string getTextContents(std::string const& path);
bool setTextContents(std::string const& path, std::string const& text);
bool copy(std::string const& source, std::string const& destination);
// destinationFolder is the folder that receives the entry, not its new path.
bool move(std::string const& source, std::string const& destinationFolder);
bool rename(std::string const& path, std::string const& newName);
bool moveToTrash(std::string const& path);
// A decompression error passes through as boost::iostreams::gzip_error.
bool ungzip(std::string const& source, std::string const& destination);
std::string platformPrefsPath(std::string const& name, bool create);

}  // namespace files
}  // namespace core
}  // namespace nuv
