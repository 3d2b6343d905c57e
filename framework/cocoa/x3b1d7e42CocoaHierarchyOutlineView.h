#pragma once
// The outline view of a tree view: after every reload it expands again each shown row whose
// entry is marked expanded, so that an entry under expanded parents comes back expanded.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"

namespace nuv {
namespace plugin {
class HierarchicalView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaHierarchyOutlineView : public __x3b1d7e42CocoaOutlineView {
public:
    static const char* className() { return "x3b1d7e42CocoaHierarchyOutlineView"; }

    // Not owned; null until the tree view sets it.
    nuv::plugin::HierarchicalView* hv() const { return __hv; }
    void setHv(nuv::plugin::HierarchicalView* hv) { __hv = hv; }
    nuv::plugin::Widget* __ownerWidget() const override;

    void reloadItem_reloadChildren(NSObject* item, bool reloadChildren) override;
    bool __itemMarkedExpanded(NSObject* item) const override;

private:
    nuv::plugin::HierarchicalView* __hv;
};
