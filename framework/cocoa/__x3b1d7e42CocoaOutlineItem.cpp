/*
 * An outline item that retains and releases its own id path string and index path. Its id path can
 * instead be computed once, on demand, from a node of a shared key tree.
 */
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginTreeKeys.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSString.h"

NSObject* __x3b1d7e42CocoaOutlineItem::init()
{
    if (!NSObject::init())
        return nullptr;
    // The id path starts as a retained empty string, so idPath() builds nothing from keys until
    // __setKeyNode clears it.
    _idPath = static_cast<NSString*>(NSString::string()->retain());
    _indexPath = nullptr;
    return this;
}

__x3b1d7e42CocoaOutlineItem::~__x3b1d7e42CocoaOutlineItem()
{
    if (_idPath)
        _idPath->release();
    if (_indexPath)
        _indexPath->release();
}

NSString* __x3b1d7e42CocoaOutlineItem::idPath() const
{
    if (!_idPath && _keys)
        _idPath = static_cast<NSString*>(nuv::plugin::stdStringToNSString(_keys->path(_keyNode))->retain());
    return _idPath;
}

void __x3b1d7e42CocoaOutlineItem::__setKeyNode(std::shared_ptr<nuv::plugin::TreeKeys const> keys, uint32_t node)
{
    // Dropping the old string makes the next idPath() call spell out the new node's path.
    setIdPath(nullptr);
    _keys = std::move(keys);
    _keyNode = node;
}

void __x3b1d7e42CocoaOutlineItem::setIdPath(NSString* idPath)
{
    if (idPath)
        idPath->retain();
    if (_idPath)
        _idPath->release();
    _idPath = idPath;
}

void __x3b1d7e42CocoaOutlineItem::setIndexPath(NSIndexPath* indexPath)
{
    if (indexPath)
        indexPath->retain();
    if (_indexPath)
        _indexPath->release();
    _indexPath = indexPath;
}
