/*
 * Keeps one general pasteboard per process, created on first request, which tests can hide. Writes
 * retain string items in order and bump the change count, clearing releases them and bumps it
 * again, and reads filter the items by class without changing the count.
 */
#include "platform/appkit/NSPasteboard.h"

#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSString.h"

namespace {
NSPasteboard* gGeneral = nullptr;
bool gUnavailable = false;
}  // namespace

NSPasteboard* NSPasteboard::generalPasteboard()
{
    // While hidden it answers nil, but the existing pasteboard and its items stay alive for when
    // it is made available again.
    if (gUnavailable)
        return nullptr;
    if (!gGeneral)
        gGeneral = static_cast<NSPasteboard*>(alloc<NSPasteboard>()->init());
    return gGeneral;
}

void NSPasteboard::setGeneralPasteboardAvailable(bool available) { gUnavailable = !available; }

NSPasteboard::~NSPasteboard()
{
    for (NSObject* o : _items)
        o->release();
}

NSInteger NSPasteboard::clearContents()
{
    std::vector<NSObject*> old;
    // The items are moved out before any release runs, so the pasteboard is already empty while
    // they are being released.
    old.swap(_items);
    for (NSObject* o : old)
        o->release();
    return ++_changeCount;
}

bool NSPasteboard::writeObjects(NSArray* objects)
{
    if (!objects)
        return false;
    for (NSUInteger i = 0; i < objects->count(); ++i)
        if (!objects->objectAtIndex(i)->isKindOfClass(classOf<NSString>()))
            return false;
    for (NSUInteger i = 0; i < objects->count(); ++i)
        _items.push_back(objects->objectAtIndex(i)->retain());
    ++_changeCount;
    return true;
}

NSArray* NSPasteboard::readObjectsForClasses_options(std::vector<Class> const& classes, NSObject*)
{
    if (classes.empty())
        return nullptr;
    std::vector<NSObject*> found;
    for (NSObject* o : _items)
        for (Class c : classes)
            if (o->isKindOfClass(c)) {
                found.push_back(o);
                // The break keeps an item that matches several of the classes from being listed
                // twice.
                break;
            }
    return static_cast<NSArray*>(alloc<NSArray>()->initWithObjects_count(found.data(), found.size())->autorelease());
}
