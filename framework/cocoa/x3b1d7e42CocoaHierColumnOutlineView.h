#pragma once
// The outline view of a tree view with columns: after every reload it expands again each shown
// row whose entry is marked expanded.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"

namespace nuv {
namespace plugin {
class HierColumnView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaHierColumnOutlineView : public __x3b1d7e42CocoaOutlineView {
public:
    static const char* className() { return "x3b1d7e42CocoaHierColumnOutlineView"; }

    // Not owned; null until the view sets it.
    nuv::plugin::HierColumnView* hcv() const { return __hcv; }
    void setHcv(nuv::plugin::HierColumnView* hcv) { __hcv = hcv; }
    nuv::plugin::Widget* __ownerWidget() const override;

    void reloadItem_reloadChildren(NSObject* item, bool reloadChildren) override;
    bool __itemMarkedExpanded(NSObject* item) const override;

private:
    nuv::plugin::HierColumnView* __hcv;
};
