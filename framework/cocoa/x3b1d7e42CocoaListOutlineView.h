#pragma once
// The outline view of a list view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"

namespace nuv {
namespace plugin {
class ListView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaListOutlineView : public __x3b1d7e42CocoaOutlineView {
public:
    static const char* className() { return "x3b1d7e42CocoaListOutlineView"; }

    // Not owned; null until the list view sets it.
    nuv::plugin::ListView* lv() const { return __lv; }
    void setLv(nuv::plugin::ListView* lv) { __lv = lv; }
    nuv::plugin::Widget* __ownerWidget() const override;

private:
    nuv::plugin::ListView* __lv;
};
