/*
 * Implements the public file helpers by passing each call to a lower layer. Size, permissions,
 * directories, text contents and copy go to the utils layer, while move, rename, trash, ungzip and
 * the preferences path go to the plugin layer. Only exists does work of its own: it cleans the
 * path before asking.
 */
#include "framework/core/foundation/Files.h"

#include "framework/Sources/foundation/nuvpluginFiles.h"
#include "framework/utils/Files.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace core {
namespace files {

bool exists(std::string const& path)
{
    // Trimming comes first so that a trailing separator is still found when blanks follow it; e.g.
    // "  /tmp/a/ " becomes "/tmp/a/" here and "/tmp/a" after the loop.
    std::string cleaned = nuv::utils::stringTrim(path);
    // Every trailing slash and backslash is removed, so a path made only of separators, such as
    // "/", ends up empty and is reported false without asking the file system.
    while (!cleaned.empty() && (cleaned.back() == '/' || cleaned.back() == '\\'))
        cleaned.pop_back();
    return !cleaned.empty() && nuv::utils::fileExists(cleaned);
}

int64_t getSize(std::string const& path) { return nuv::utils::getFileSize(path); }

bool getPermissions(std::string const& path, unsigned short& mode) { return nuv::utils::getFilePermissions(path, mode); }

bool makeDirectory(std::string const& path, unsigned short mode) { return nuv::utils::makeDirectory(path, mode); }

bool filesInDirectory(std::string const& path, std::vector<std::string>& names)
{
    return nuv::utils::filesInDirectory(path, names);
}

std::string getTextContents(std::string const& path) { return nuv::utils::getPlainFileContents(path); }

bool setTextContents(std::string const& path, std::string const& text)
{
    return nuv::utils::setPlainFileContents(path, text);
}

bool copy(std::string const& source, std::string const& destination)
{
    return nuv::utils::copyFileToPath(source, destination);
}

bool move(std::string const& source, std::string const& destinationFolder)
{
    return nuv::plugin::moveFile(source, destinationFolder);
}

bool rename(std::string const& path, std::string const& newName) { return nuv::plugin::renameFile(path, newName); }

bool moveToTrash(std::string const& path) { return nuv::plugin::moveFileToTrash(path); }

bool ungzip(std::string const& source, std::string const& destination)
{
    return nuv::plugin::ungzipFile(source, destination);
}

std::string platformPrefsPath(std::string const& name, bool create)
{
    return nuv::plugin::getPlatformPrefsPath(name, create);
}

}  // namespace files
}  // namespace core
}  // namespace nuv
