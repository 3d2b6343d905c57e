#pragma once
// What the outline items of the list, column and tree views share: the cache key (id path) and the
// entry's position (index path). The item owns both and releases them when it goes.
#include "platform/appkit/NSObject.h"

class NSIndexPath;
class NSString;

class __x3b1d7e42CocoaOutlineItem : public NSObject {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineItem"; }

    // idPath the empty string, indexPath nil.
    NSObject* init() override;

    NSString* idPath() const { return _idPath; }
    void setIdPath(NSString* idPath);
    NSIndexPath* indexPath() const { return _indexPath; }
    void setIndexPath(NSIndexPath* indexPath);

protected:
    ~__x3b1d7e42CocoaOutlineItem() override;

private:
    NSString* _idPath;
    NSIndexPath* _indexPath;
};
