/*
 * Keeps the current context in a global, with a stack of earlier ones for push and pop. push
 * retains and pop releases, so the two calls must pair. Each context records colour and
 * save/restore changes into a display list its caller owns and keeps its own stack of saved
 * states. saveGraphicsState and restoreGraphicsState forward to the current context.
 */
#include "platform/appkit/NSGraphicsContext.h"

namespace {
std::vector<NSGraphicsContext*>& stack()
{
    // Heap-allocated and never destroyed.
    static std::vector<NSGraphicsContext*>* s = new std::vector<NSGraphicsContext*>;
    return *s;
}
NSGraphicsContext* gCurrent = nullptr;
}  // namespace

NSGraphicsContext* NSGraphicsContext::currentContext() { return gCurrent; }

// Neither retains the context nor touches the push stack.
void NSGraphicsContext::setCurrentContext(NSGraphicsContext* context) { gCurrent = context; }

void NSGraphicsContext::saveGraphicsState()
{
    if (gCurrent)
        gCurrent->saveState();
}

void NSGraphicsContext::restoreGraphicsState()
{
    if (gCurrent)
        gCurrent->restoreState();
}

NSGraphicsContext* NSGraphicsContext::graphicsContextWithDisplayList(nuvappkit::DisplayList* list)
{
    NSGraphicsContext* c = static_cast<NSGraphicsContext*>(alloc<NSGraphicsContext>()->init());
    c->_list = list;
    c->_state.fill = nuvappkit::Rgba{0, 0, 0, 1};
    c->_state.stroke = nuvappkit::Rgba{0, 0, 0, 1};
    return static_cast<NSGraphicsContext*>(c->autorelease());
}

void NSGraphicsContext::push(NSGraphicsContext* context)
{
    // Pushing null is allowed and makes drawing calls no-ops until the matching pop.
    if (context)
        context->retain();
    stack().push_back(gCurrent);
    gCurrent = context;
}

void NSGraphicsContext::pop()
{
    // A pop without a push does nothing.
    if (stack().empty())
        return;
    NSGraphicsContext* done = gCurrent;
    gCurrent = stack().back();
    stack().pop_back();
    if (done)
        done->release();
}

void NSGraphicsContext::record(nuvappkit::DisplayItem item)
{
    // A context with a null list drops items but still tracks its state.
    if (_list)
        _list->push_back(std::move(item));
}

void NSGraphicsContext::setFillColor(nuvappkit::Rgba c)
{
    _state.fill = c;
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::FillColor;
    it.color = c;
    record(it);
}

void NSGraphicsContext::setStrokeColor(nuvappkit::Rgba c)
{
    _state.stroke = c;
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::StrokeColor;
    it.color = c;
    record(it);
}

void NSGraphicsContext::saveState()
{
    _saved.push_back(_state);
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::SaveState;
    record(it);
}

void NSGraphicsContext::restoreState()
{
    // An unmatched restore changes nothing and records nothing.
    if (_saved.empty())
        return;
    _state = _saved.back();
    _saved.pop_back();
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::RestoreState;
    record(it);
}
