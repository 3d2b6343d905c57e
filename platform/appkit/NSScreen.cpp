/*
 * Keeps the configured screens in one process-wide vector, created on first use; mainScreen fills
 * it with a single 1920 x 1080 screen if nothing was configured, and screens wraps those same
 * objects in an autoreleased array.
 */
#include "platform/appkit/NSScreen.h"

#include "platform/appkit/NSArray.h"

namespace {
std::vector<NSScreen*>* gScreens = nullptr;
}

NSScreen::~NSScreen() {}

void NSScreen::setScreenFrames(std::vector<NSRect> const& frames)
{
    std::vector<NSScreen*> made;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        NSScreen* s = static_cast<NSScreen*>(alloc<NSScreen>()->init());
        s->_frame = frames[i];
        // Example: frames at (100, 50) and (2020, 50) give the main screen (0, 0) and the second
        // (1920, 0).
        if (i > 0) {
            s->_frame.origin.x -= frames[0].origin.x;
            s->_frame.origin.y -= frames[0].origin.y;
        } else {
            s->_frame.origin = NSMakePoint(0, 0);
        }
        made.push_back(s);
    }
    if (!gScreens)
        gScreens = new std::vector<NSScreen*>;
    for (NSScreen* s : *gScreens)
        s->release();
    gScreens->swap(made);
}

NSScreen* NSScreen::mainScreen()
{
    if (!gScreens)
        setScreenFrames({NSMakeRect(0, 0, 1920, 1080)});
    return gScreens->empty() ? nullptr : gScreens->front();
}

NSArray* NSScreen::screens()
{
    mainScreen();
    return static_cast<NSArray*>(
        alloc<NSArray>()->initWithObjects_count(reinterpret_cast<NSObject* const*>(gScreens->data()), gScreens->size())->autorelease());
}
