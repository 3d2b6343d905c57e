#pragma once
// What the outline items of the list, column and tree views share: the cache key (id path) and the
// entry's position (index path). The item owns both and releases them when it goes.
#include <cstdint>
#include <memory>

#include "platform/appkit/NSObject.h"

class NSIndexPath;
class NSString;

namespace nuv {
namespace plugin {
class TreeKeys;
}  // namespace plugin
}  // namespace nuv

class __x3b1d7e42CocoaOutlineItem : public NSObject {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineItem"; }

    // idPath the empty string, indexPath nil.
    NSObject* init() override;

    NSString* idPath() const;
    void setIdPath(NSString* idPath);
    // A tree item's id path is a node of its cache's keys, spelled out on first need.
    void __setKeyNode(std::shared_ptr<nuv::plugin::TreeKeys const> keys, uint32_t node);
    uint32_t __keyNode() const { return _keyNode; }
    nuv::plugin::TreeKeys const* __keys() const { return _keys.get(); }
    NSIndexPath* indexPath() const { return _indexPath; }
    void setIndexPath(NSIndexPath* indexPath);

protected:
    ~__x3b1d7e42CocoaOutlineItem() override;

private:
    mutable NSString* _idPath;
    NSIndexPath* _indexPath;
    std::shared_ptr<nuv::plugin::TreeKeys const> _keys;
    uint32_t _keyNode = 0;
};
