#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "platform/appkit/NSWindow.h"

bool __x3b1d7e42CocoaOutlineScrollView::hasFocus() const
{
    NSWindow* w = window();
    return w && w->firstResponder() == this;
}

__x3b1d7e42CocoaOutlineScrollView::~__x3b1d7e42CocoaOutlineScrollView()
{
    if (__olv)
        __olv->release();
    __olv = nullptr;
}

bool __x3b1d7e42CocoaOutlineScrollView::__build(NSRect frame, __x3b1d7e42CocoaOutlineView* olv, bool header,
                                                bool resizableColumns)
{
    if (!NSScrollView::initWithFrame(frame)) {
        olv->release();
        return false;
    }
    setBorderType(NSLineBorder);
    setHasVerticalScroller(true);
    setHasHorizontalScroller(false);
    __olv = static_cast<__x3b1d7e42CocoaOutlineView*>(
        olv->initWithFrame(NSMakeRect(0, 0, frame.size.width - 15, frame.size.height)));
    if (!__olv)
        return false;
    __olv->setAutoresizingMask(NSViewNotSizable);
    if (!header)
        __olv->setHeaderView(nullptr);
    __olv->setAllowsColumnResizing(resizableColumns);
    __olv->setAllowsColumnReordering(false);
    __olv->setAllowsMultipleSelection(false);
    __olv->setAllowsEmptySelection(true);
    __olv->setAllowsTypeSelect(false);
    __olv->setFocusRingType(NSFocusRingTypeNone);
    __olv->setUsesAlternatingRowBackgroundColors(false);
    __olv->setSelectionHighlightStyle(NSTableViewSelectionHighlightStyleNone);
    __olv->setIntercellSpacing(NSMakeSize(0, 4));
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    __olv->setBackgroundColor(
        app->uiThemeColor(nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::BackgroundThemeComponent)
            .toNSColor());
    return true;
}

void __x3b1d7e42CocoaOutlineScrollView::__finish()
{
    if (__olv)
        setDocumentView(__olv);
}
