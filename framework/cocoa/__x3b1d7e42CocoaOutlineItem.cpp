#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"

#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSString.h"

NSObject* __x3b1d7e42CocoaOutlineItem::init()
{
    if (!NSObject::init())
        return nullptr;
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
