#pragma once
// Driving the headless AppKit as a user would, for tests and the host program: find windows and
// controls, click, type, choose items, close windows from their title bars, switch the
// application, run the loop, script modal sessions, and describe what is on screen.
//
// Input is queued as events and delivered at once through NSApplication::sendEvent, except inside
// a modal session, where the modal loop delivers it. Window points are in the window's base
// coordinates (y up).
#include <functional>
#include <string>
#include <vector>

#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGeometry.h"

class NSComboBox;
class NSControl;
class NSPopUpButton;
class NSResponder;
class NSView;
class NSWindow;

namespace nuvappkit {
namespace automation {

// Visible windows front to back, then the hidden ones in creation order.
std::vector<NSWindow*> windows();
NSWindow* keyWindow();
NSResponder* firstResponder(NSWindow* window);
// The first visible control (tree order) whose title or string value is title.
NSControl* findControlByTitle(NSWindow* window, std::string const& title);
// The first visible view of the class (or a subclass).
NSView* findViewOfClass(NSWindow* window, Class cls);
NSView* findViewByTag(NSWindow* window, NSInteger tag);
template <typename T>
T* findView(NSWindow* window)
{
    return dynamic_cast<T*>(findViewOfClass(window, classOf<T>()));
}

// Mouse input at a window point.
void mouseDown(NSWindow* window, NSPoint point, NSInteger clickCount = 1, NSEventModifierFlags flags = 0);
void mouseUp(NSWindow* window, NSPoint point, NSInteger clickCount = 1, NSEventModifierFlags flags = 0);
void mouseDragged(NSWindow* window, NSPoint point, NSEventModifierFlags flags = 0);
void mouseMoved(NSWindow* window, NSPoint point, NSEventModifierFlags flags = 0);
void rightMouseDown(NSWindow* window, NSPoint point, NSEventModifierFlags flags = 0);
void rightMouseUp(NSWindow* window, NSPoint point, NSEventModifierFlags flags = 0);
void rightMouseDragged(NSWindow* window, NSPoint point, NSEventModifierFlags flags = 0);
// A press at the first point, a drag to each further one and a release at the last, queued
// together (a control's tracking loop sees them all); at least two points.
void dragAlong(NSWindow* window, std::vector<NSPoint> const& points, NSEventModifierFlags flags = 0);
// Down and up at the point, delivered together (a button's tracking sees the up).
void clickAt(NSWindow* window, NSPoint point, NSInteger clickCount = 1, NSEventModifierFlags flags = 0);
// At the centre of the view's visible part; false when the view is not in a window.
bool click(NSView* view, NSInteger clickCount = 1);
// Two clicks, with click counts 1 and 2.
bool doubleClick(NSView* view);
NSPoint centreInWindow(NSView* view);

// One key down to the key window: characters as UTF-8 ("\r", "\x1b", "\t", "\x19", "\x7f",
// "\xef\x9c\x80" for U+F700...) with modifiers (NSEventModifierFlagCommand with "." and so on).
void typeKey(std::string const& characters, NSEventModifierFlags flags = 0);
// The same with the characters as UTF-16 units, which need not be well formed (a lone surrogate).
void typeKeyUnits(std::u16string const& units, NSEventModifierFlags flags = 0);
// One key down per character (a whole one: a surrogate pair, a letter with its marks, a flag).
void typeText(std::string const& text);
// Makes the control first responder in its window (which must be key), then types the text.
bool typeInto(NSControl* control, std::string const& text);

// The user's choices.
bool choosePopUpItem(NSPopUpButton* popUp, NSInteger index);
bool choosePopUpItemWithTitle(NSPopUpButton* popUp, std::string const& title);
bool pickComboBoxItem(NSComboBox* comboBox, NSInteger index);
void closeFromTitleBar(NSWindow* window);
void activateApp();
void deactivateApp();

// Runs n passes of the main loop; answers what ran.
NSUInteger runPasses(NSUInteger n);
// Moves manual time on and runs one pass.
void advanceClock(double seconds);

// Scripts modal sessions: each time a modal loop would wait, the next step runs. When the steps
// run dry while a session still runs, the session is aborted and ranDry() answers true, so a
// test fails instead of hanging. clearModalScript() removes the driver.
void scriptModal(std::vector<std::function<void()>> steps);
bool modalScriptRanDry();
size_t modalStepsRun();
void clearModalScript();

// "window "Title" key visible frame 100 100 300 222" and then one line per visible view worth
// naming, in tree order: kind, title or value, state, enabled, frame in window coordinates.
std::string describeWindow(NSWindow* window);
// The window's last display list, one line per item.
std::string describeDisplayList(NSWindow* window);
// Class names of the subviews, back to front.
std::vector<std::string> subviewOrder(NSView* view);
NSRect frameInWindow(NSView* view);
std::vector<NSEvent*> postedEvents();
int beepCount();
NSUInteger monitorCount();

}  // namespace automation
}  // namespace nuvappkit
