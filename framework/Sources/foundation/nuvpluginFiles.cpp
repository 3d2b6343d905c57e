/*
 * Wraps moving, renaming and trashing of files over the workspace and the file manager, each call
 * inside its own autorelease pool, plus gzip decompression into a file and a lookup of the
 * preferences folder. The move helpers refuse empty paths before any platform call and report
 * their outcome as a bool.
 */
#include "framework/Sources/foundation/nuvpluginFiles.h"

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <fstream>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/utils/Files.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSFileManager.h"
#include "platform/appkit/NSWorkspace.h"
#include "platform/system/Folders.h"

namespace nuv {
namespace plugin {

namespace {

// The Cocoa calls hand out autoreleased objects; they go when the call is over.
class LocalPool {
public:
    LocalPool() : _pool(NSAutoreleasePool::push()) {}
    ~LocalPool() { _pool->drain(); }
    // Copying is deleted so that each pushed pool is drained exactly once, when the scope that
    // pushed it ends.
    LocalPool(LocalPool const&) = delete;
    LocalPool& operator=(LocalPool const&) = delete;

private:
    NSAutoreleasePool* _pool;
};

bool workspaceOperation(NSString* operation, std::string const& path, NSString* destination)
{
    NSString* full = stdStringToNSString(path);
    // The workspace operation takes a folder and a list of names in it, so the path is split into
    // its parent and its last component.
    NSArray* files = NSArray::arrayWithObject(full->lastPathComponent());
    NSInteger tag = 0;
    // A null array refuses the operation; the tag the call fills in is not read.
    return files && NSWorkspace::sharedWorkspace()->performFileOperation_source_destination_files_tag(
                        operation, full->stringByDeletingLastPathComponent(), destination, files, &tag);
}

}  // namespace

bool moveFile(std::string const& source, std::string const& destinationFolder)
{
    if (source.empty() || destinationFolder.empty())
        return false;
    LocalPool pool;
    return workspaceOperation(NSWorkspaceMoveOperation, source, stdStringToNSString(destinationFolder));
}

bool renameFile(std::string const& path, std::string const& newName)
{
    // A name with "/" would reach into another folder: a rename stays in its own folder.
    if (path.empty() || newName.empty() || newName.find('/') != std::string::npos)
        return false;
    LocalPool pool;
    std::string folder = nsStringToStdString(stdStringToNSString(path)->stringByDeletingLastPathComponent());
    // A bare name lives in the current folder, not in the root.
    std::string target = folder.empty() ? newName : folder + "/" + newName;
    // No error object is collected; only the returned bool tells the caller the outcome.
    return NSFileManager::defaultManager()->moveItemAtPath_toPath_error(stdStringToNSString(path),
                                                                        stdStringToNSString(target), nullptr);
}

bool moveFileToTrash(std::string const& path)
{
    if (path.empty())
        return false;
    LocalPool pool;
    return workspaceOperation(NSWorkspaceRecycleOperation, path, NSString::string());
}

bool ungzipFile(std::string const& source, std::string const& destination)
{
    // The destination is opened and truncated before the source is checked, so a missing source
    // still leaves an empty destination file.
    std::ofstream out(destination.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return false;
    std::ifstream in(source.c_str(), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return false;
    boost::iostreams::filtering_istream gunzip;
    // Window bits 15 with a 4096-byte buffer, the same size as the copy's buffer below.
    gunzip.push(boost::iostreams::gzip_decompressor(15, 4096));
    gunzip.push(in);
    // The copy closes both ends itself; a failure to store the last bytes shows on the stream.
    boost::iostreams::copy(gunzip, out, 4096);
    if (out.is_open())
        out.close();
    return !out.fail();
}

std::string getPlatformPrefsPath(std::string const& name, bool create)
{
    FSRef folder;
    // Zero-filled, so the buffer holds a terminated string even before FSRefMakePath writes into
    // it.
    UInt8 path[1024] = {0};
    // kDontCreateFolder: the lookup does not create a missing preferences folder; any failure of
    // either call gives the empty string.
    if (FSFindFolder(kOnAppropriateDisk, kPreferencesFolderType, kDontCreateFolder, &folder) != noErr ||
        FSRefMakePath(&folder, path, sizeof path) != noErr)
        return std::string();
    std::string result = std::string(reinterpret_cast<const char*>(path)) + "/" + name;
    // The result of makeDirectory is not checked, so the path is returned whether or not the
    // folder now exists; 0770 gives owner and group full access.
    if (create)
        nuv::utils::makeDirectory(result, 0770);
    return result;
}

}  // namespace plugin
}  // namespace nuv
