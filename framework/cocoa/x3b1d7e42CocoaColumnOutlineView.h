#pragma once
// The outline view of a column view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"

namespace nuv {
namespace plugin {
class ColumnView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaColumnOutlineView : public __x3b1d7e42CocoaOutlineView {
public:
    static const char* className() { return "x3b1d7e42CocoaColumnOutlineView"; }

    // Not owned; null until the column view sets it.
    nuv::plugin::ColumnView* cv() const { return __cv; }
    void setCv(nuv::plugin::ColumnView* cv) { __cv = cv; }
    nuv::plugin::Widget* __ownerWidget() const override;

private:
    nuv::plugin::ColumnView* __cv;
};
