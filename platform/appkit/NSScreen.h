#pragma once
// The screens of the machine. Headless, they are configured: the first frame given is the main
// screen, which is moved to the origin; the others keep their frames relative to it.
#include <vector>

#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSArray;

class NSScreen : public NSObject {
public:
    static const char* className() { return "NSScreen"; }
    // The screen with the key window, which headless is always the first; nil with no screens.
    static NSScreen* mainScreen();
    // Autoreleased; the main screen first.
    static NSArray* screens();

    NSRect frame() const { return _frame; }

    // One 1920 x 1080 screen until configured otherwise.
    static void setScreenFrames(std::vector<NSRect> const& frames);

protected:
    ~NSScreen() override;

private:
    NSRect _frame;
};
