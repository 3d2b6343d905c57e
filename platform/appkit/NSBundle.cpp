/*
 * Makes a bundle only for a path that exists on disk, and keeps its own copy of that path.
 */
#include "platform/appkit/NSBundle.h"

#include <sys/stat.h>

NSBundle* NSBundle::bundleWithPath(NSString* path)
{
    NSBundle* b = alloc<NSBundle>()->initWithPath(path);
    return b ? static_cast<NSBundle*>(b->autorelease()) : nullptr;
}

NSBundle* NSBundle::initWithPath(NSString* path)
{
    const char* utf8 = path ? path->UTF8String() : nullptr;
    struct stat st;
    // On failure the object drops its reference from alloc and returns nil.
    if (!utf8 || !*utf8 || ::stat(utf8, &st) != 0) {
        release();
        return nullptr;
    }
    _path = alloc<NSString>()->initWithUTF8String(utf8);
    return this;
}

NSBundle::~NSBundle()
{
    if (_path)
        _path->release();
}
