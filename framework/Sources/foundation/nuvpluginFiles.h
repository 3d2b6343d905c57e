#pragma once
// The working file helpers over Foundation, CoreServices and Boost iostreams.
#include <string>

namespace nuv {
namespace plugin {

// Moves the entry into destinationFolder under its own name; nothing there is replaced.
bool moveFile(std::string const& source, std::string const& destinationFolder);
// Gives the entry newName in its own folder; a newName holding "/" is refused.
bool renameFile(std::string const& path, std::string const& newName);
bool moveFileToTrash(std::string const& path);
// Lets the gzip decompressor's error (boost::iostreams::gzip_error) through to the caller.
bool ungzipFile(std::string const& source, std::string const& destination);
// The user's preferences folder, "/" and name; "" when the platform cannot name that folder.
std::string getPlatformPrefsPath(std::string const& name, bool create);

}  // namespace plugin
}  // namespace nuv
