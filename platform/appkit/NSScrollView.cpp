/*
 * Lays a document view out inside a border inset and keeps a table document's header view as its
 * own subview above the content area. Setting the document, frame, border or scroll position each
 * ends in tile, which clamps the stored scroll position and places header and document; a vertical
 * scroller is made on first request and reads and sets the position through this view.
 */
#include "platform/appkit/NSScrollView.h"

#include <algorithm>

#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSScroller.h"
#include "platform/appkit/NSTableHeaderView.h"
#include "platform/appkit/NSTableView.h"

NSScrollView::~NSScrollView()
{
    if (_verticalScroller) {
        // Detached first so the scroller, which does not retain this view, no longer points at it.
        _verticalScroller->__detach();
        _verticalScroller->release();
    }
    if (_documentView)
        _documentView->release();
}

NSScroller* NSScrollView::verticalScroller() const
{
    if (!_vertical)
        return nullptr;
    if (!_verticalScroller) {
        NSScrollView* self = const_cast<NSScrollView*>(this);
        self->_verticalScroller = alloc<NSScroller>()->initWithScrollView(self);
    }
    return _verticalScroller;
}

void NSScrollView::setBorderType(NSBorderType type)
{
    _borderType = type;
    tile();
}

NSView* NSScrollView::tableHeaderView() const
{
    NSTableView* table = dynamic_cast<NSTableView*>(_documentView);
    return table ? table->headerView() : nullptr;
}

void NSScrollView::setDocumentView(NSView* view)
{
    if (view == _documentView)
        return;
    // The header comes from the old document, so it must be taken out before that document is
    // replaced.
    if (NSView* header = tableHeaderView())
        if (header->superview() == this)
            header->removeFromSuperview();
    if (_documentView) {
        _documentView->removeFromSuperview();
        _documentView->release();
    }
    _documentView = view ? static_cast<NSView*>(view->retain()) : nullptr;
    _scroll = NSZeroPoint;
    if (view)
        addSubview(view);
    tile();
}

NSSize NSScrollView::contentSize() const
{
    NSView* header = tableHeaderView();
    CGFloat headerHeight = header ? header->frame().size.height : 0;
    return NSMakeSize(std::max<CGFloat>(0, frame().size.width - 2 * inset()),
                      std::max<CGFloat>(0, frame().size.height - 2 * inset() - headerHeight));
}

NSRect NSScrollView::documentVisibleRect() const
{
    NSSize c = contentSize();
    if (!_documentView)
        return NSMakeRect(0, 0, c.width, c.height);
    NSSize d = _documentView->frame().size;
    return NSMakeRect(_scroll.x, _scroll.y, std::min(c.width, d.width), std::min(c.height, d.height));
}

void NSScrollView::scrollDocumentToPoint(NSPoint point)
{
    if (!_documentView)
        return;
    NSSize c = contentSize(), d = _documentView->frame().size;
    // Example: a document 300 high in content 100 high lets y run from 0 to 200; 250 becomes 200,
    // and a document shorter than the content pins it at 0.
    _scroll.x = std::max<CGFloat>(0, std::min(point.x, d.width - c.width));
    _scroll.y = std::max<CGFloat>(0, std::min(point.y, d.height - c.height));
    tile();
}

void NSScrollView::setFrame(NSRect frame)
{
    NSView::setFrame(frame);
    tile();
}

void NSScrollView::tile()
{
    if (!_documentView)
        return;
    NSSize c = contentSize();
    if (NSView* header = tableHeaderView()) {
        if (header->superview() != this)
            addSubview(header);
        header->setFrame(NSMakeRect(inset(), inset() + c.height, c.width, header->frame().size.height));
    }
    NSRect d = _documentView->frame();
    // As the clip view does, a document that shrank pulls the scroll position back within it.
    _scroll.x = std::max<CGFloat>(0, std::min(_scroll.x, d.size.width - c.width));
    _scroll.y = std::max<CGFloat>(0, std::min(_scroll.y, d.size.height - c.height));
    // The visible rectangle's corner nearest the document's origin lands on the content area's.
    CGFloat x = inset() - _scroll.x;
    // Example, inset 1, content 100 high, document 300 high, scroll y 50: flipped gives y = 1 +
    // 100 - 250 = -149, so document y 50 sits at 101, the content's top; unflipped gives -49,
    // putting document y 50 at the bottom edge 1.
    CGFloat y = _documentView->isFlipped() ? inset() + c.height - (d.size.height - _scroll.y)
                                           : inset() - _scroll.y;
    // A flipped document shorter than the content is pinned to the top of the content area instead
    // of its bottom.
    if (_documentView->isFlipped() && d.size.height < c.height)
        y = inset() + c.height - d.size.height;
    _documentView->setFrameOrigin(NSMakePoint(x, y));
}

void NSScrollView::drawRect(NSRect)
{
    if (_borderType != NSNoBorder) {
        NSColor::grayColor()->setFill();
        NSFrameRect(bounds());
    }
}
