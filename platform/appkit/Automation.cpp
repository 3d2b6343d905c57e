/*
 * Implements the automation helpers over the shared NSApplication. Mouse and key helpers build
 * NSEvents, queue them with enqueueEvent and then call deliver, which drains the queue through
 * sendEvent, each event in its own autorelease pool, and then updates the windows; while a modal
 * window is up deliver does nothing and the modal loop takes the events instead. View lookups and
 * descriptions walk the visible view tree depth-first from a window's content view, parents before
 * their subviews. Modal scripting keeps one Script in a process-wide shared pointer and installs a
 * modal driver that runs its steps one per call.
 */
#include "platform/appkit/Automation.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSBox.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImageView.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSPopUpButton.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSSlider.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextField.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/OutlineAutomation.h"
#include "platform/appkit/WebView.h"

namespace nuvappkit {
namespace automation {

namespace {

NSApplication* app() { return NSApplication::sharedApplication(); }

std::string utf8(NSString* s)
{
    // A null string, or one whose UTF8String is null, reads as empty.
    const char* c = s ? s->UTF8String() : nullptr;
    return c ? c : "";
}

void visibleViews(NSView* v, std::vector<NSView*>* out)
{
    // A hidden view is skipped together with all its subviews, even ones that are not hidden
    // themselves.
    if (!v || v->isHidden())
        return;
    out->push_back(v);
    for (NSView* s : v->subviewList())
        visibleViews(s, out);
}

std::vector<NSView*> viewsOf(NSWindow* window)
{
    std::vector<NSView*> views;
    if (window)
        visibleViews(window->contentView(), &views);
    return views;
}

// Delivers queued input now, unless a modal loop is there to do it.
void deliver()
{
    // With a modal window up, events stay queued for the modal loop to fetch.
    if (app()->modalWindow())
        return;
    // The loop runs until the queue is empty, so events a handler enqueues are delivered in the
    // same call.
    while (NSEvent* e = app()->nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMaskAny, nullptr, nullptr, true)) {
        // The retain keeps e alive while its own pool drains; the per-event pool releases what
        // handling it autoreleased before the next event is sent.
        e->retain();
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        app()->sendEvent(e);
        pool->drain();
        e->release();
    }
    // Runs even when nothing was queued, so windows are brought up to date after every helper.
    app()->updateWindows();
}

void queueMouse(NSWindow* window, NSEventType type, NSPoint point, NSInteger clickCount, NSEventModifierFlags flags)
{
    // With no window nothing is queued, though callers still run deliver.
    if (!window)
        return;
    // The global mouse location is set at queue time, in screen coordinates; when several events
    // are queued before deliver, it holds the last one's point.
    NSEvent::setMouseLocation(window->convertBaseToScreen(point));
    app()->enqueueEvent(
        NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
            type, point, flags, Clock::now(), window->windowNumber(), nullptr, 0, clickCount, 1));
}

// One modal script: steps run in order, next is the index of the next one and so the number
// started, and ranDry is set once a driver call finds none left.
struct Script {
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    bool ranDry = false;
};
std::shared_ptr<Script>& script()
{
    // Allocated once and never destroyed, so the pointer stays usable whatever order static
    // objects are destroyed in.
    static std::shared_ptr<Script>* s = new std::shared_ptr<Script>;
    return *s;
}

std::string num(double v)
{
    char buf[32];
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06 and 100.0 as 100.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string rectText(NSRect r) { return num(r.origin.x) + " " + num(r.origin.y) + " " + num(r.size.width) + " " + num(r.size.height); }

std::string quoted(std::string const& s) { return "\"" + s + "\""; }

// Kind and details of a view worth naming; empty for plain views.
std::string describeView(NSView* v)
{
    std::string d;
    bool control = false;
    // The casts are tried in order and the first one that succeeds decides the description.
    if (NSOutlineView* o = dynamic_cast<NSOutlineView*>(v)) {
        // The first line names the view and its frame; its rows follow, indented once more.
        std::string rows = automation::describeOutlineView(o);
        size_t eol = rows.find('\n');
        std::string head = rows.substr(0, eol), rest = eol == std::string::npos ? "" : rows.substr(eol + 1);
        d = head + " frame " + rectText(frameInWindow(v));
        // Each remaining row line gets "\n  " in front; a trailing newline in rows adds no empty
        // line, because the walk stops at the end of rest.
        size_t at = 0;
        while (at < rest.size()) {
            size_t end = rest.find('\n', at);
            d += "\n  " + rest.substr(at, end - at);
            at = end == std::string::npos ? rest.size() : end + 1;
        }
        return d;
    }
    if (NSPopUpButton* p = dynamic_cast<NSPopUpButton*>(v)) {
        d = "pop-up " + quoted(utf8(p->titleOfSelectedItem())) + " items=" + std::to_string(p->numberOfItems()) +
            " selected=" + std::to_string(p->indexOfSelectedItem());
        control = true;
    } else if (NSButton* b = dynamic_cast<NSButton*>(v)) {
        NSButtonType t = b->buttonType();
        std::string kind = t == NSButtonTypeSwitch ? "checkbox" : (t == NSButtonTypeRadio ? "radio" : "button");
        d = kind + " " + quoted(utf8(b->title()));
        // State is shown only for buttons whose cell toggles state.
        if (b->buttonCell() && b->buttonCell()->togglesState())
            d += " state=" + std::to_string(b->state());
        control = true;
    } else if (NSComboBox* c = dynamic_cast<NSComboBox*>(v)) {
        d = "combo-box " + quoted(utf8(c->stringValue())) + " items=" + std::to_string(c->numberOfItems()) +
            " selected=" + std::to_string(c->indexOfSelectedItem());
        control = true;
    } else if (NSTextField* f = dynamic_cast<NSTextField*>(v)) {
        d = std::string(f->isEditable() ? "text-field " : "label ") + quoted(utf8(f->stringValue()));
        control = true;
    } else if (NSSlider* s = dynamic_cast<NSSlider*>(v)) {
        d = "slider value=" + num(s->doubleValue());
        control = true;
    } else if (dynamic_cast<NSImageView*>(v)) {
        d = "image";
    } else if (WebView* web = dynamic_cast<WebView*>(v)) {
        d = "web-view " + quoted(web->currentURL()) + (web->isLoading() ? " loading" : "");
    } else if (NSBox* b = dynamic_cast<NSBox*>(v)) {
        d = "box " + quoted(utf8(b->title()));
    } else if (NSTextView* t = dynamic_cast<NSTextView*>(v)) {
        // Field editors get an empty description, so describeWindow leaves them out.
        if (t->isFieldEditor())
            return "";
        d = "text-view " + quoted(utf8(t->string()));
    } else {
        return "";
    }
    // Enabled or disabled is added only for the kinds whose branch set control.
    if (control)
        d += static_cast<NSControl*>(v)->isEnabled() ? " enabled" : " disabled";
    return d + " frame " + rectText(frameInWindow(v));
}

}  // namespace

std::vector<NSWindow*> windows()
{
    // allWindows contributes only windows that are not visible, after the ordered list.
    std::vector<NSWindow*> out = NSWindow::orderedWindows();
    for (NSWindow* w : NSWindow::allWindows())
        if (!w->isVisible())
            out.push_back(w);
    return out;
}

NSWindow* keyWindow() { return app()->keyWindow(); }

NSResponder* firstResponder(NSWindow* window) { return window ? window->firstResponder() : nullptr; }

NSControl* findControlByTitle(NSWindow* window, std::string const& title)
{
    // A pop-up button matches on its selected item's title and every other control on stringValue;
    // the first match in tree order wins.
    for (NSView* v : viewsOf(window)) {
        NSControl* c = dynamic_cast<NSControl*>(v);
        if (!c)
            continue;
        if (NSPopUpButton* p = dynamic_cast<NSPopUpButton*>(c)) {
            if (utf8(p->titleOfSelectedItem()) == title)
                return c;
        } else if (utf8(c->stringValue()) == title) {
            return c;
        }
    }
    return nullptr;
}

NSView* findViewOfClass(NSWindow* window, Class cls)
{
    for (NSView* v : viewsOf(window))
        if (v->isKindOfClass(cls))
            return v;
    return nullptr;
}

NSView* findViewByTag(NSWindow* window, NSInteger tag)
{
    // Tags are compared on every visible view, not only controls, in tree order.
    for (NSView* v : viewsOf(window))
        if (v->tag() == tag)
            return v;
    return nullptr;
}

void mouseDown(NSWindow* window, NSPoint point, NSInteger clickCount, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeLeftMouseDown, point, clickCount, flags);
    deliver();
}

void mouseUp(NSWindow* window, NSPoint point, NSInteger clickCount, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeLeftMouseUp, point, clickCount, flags);
    deliver();
}

void mouseDragged(NSWindow* window, NSPoint point, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeLeftMouseDragged, point, 1, flags);
    deliver();
}

void mouseMoved(NSWindow* window, NSPoint point, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeMouseMoved, point, 0, flags);
    deliver();
}

void rightMouseDown(NSWindow* window, NSPoint point, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeRightMouseDown, point, 1, flags);
    deliver();
}

void rightMouseUp(NSWindow* window, NSPoint point, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeRightMouseUp, point, 1, flags);
    deliver();
}

void rightMouseDragged(NSWindow* window, NSPoint point, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeRightMouseDragged, point, 1, flags);
    deliver();
}

void dragAlong(NSWindow* window, std::vector<NSPoint> const& points, NSEventModifierFlags flags)
{
    // Fewer than two points queue nothing and deliver nothing.
    if (points.size() < 2)
        return;
    // Everything is queued before the one deliver, so a tracking loop started by the press can
    // pull the drags and the release: three points give down, one drag and up; two give down and
    // up only.
    queueMouse(window, NSEventTypeLeftMouseDown, points.front(), 1, flags);
    for (size_t i = 1; i + 1 < points.size(); ++i)
        queueMouse(window, NSEventTypeLeftMouseDragged, points[i], 1, flags);
    queueMouse(window, NSEventTypeLeftMouseUp, points.back(), 1, flags);
    deliver();
}

void clickAt(NSWindow* window, NSPoint point, NSInteger clickCount, NSEventModifierFlags flags)
{
    queueMouse(window, NSEventTypeLeftMouseDown, point, clickCount, flags);
    queueMouse(window, NSEventTypeLeftMouseUp, point, clickCount, flags);
    deliver();
}

NSPoint centreInWindow(NSView* view)
{
    // The visible rect is converted to window coordinates with a nullptr target: a visible rect
    // 100 by 20 placed at 10, 30 in the window gives the point 60, 40.
    NSRect r = view->convertRect_toView(view->visibleRect(), nullptr);
    return NSMakePoint(NSMidX(r), NSMidY(r));
}

bool click(NSView* view, NSInteger clickCount)
{
    if (!view || !view->window())
        return false;
    clickAt(view->window(), centreInWindow(view), clickCount, 0);
    return true;
}

bool doubleClick(NSView* view)
{
    if (!view || !view->window())
        return false;
    NSWindow* w = view->window();
    NSPoint p = centreInWindow(view);
    // Each click is queued and delivered on its own, four events in all, with click counts 1 then
    // 2.
    clickAt(w, p, 1, 0);
    clickAt(w, p, 2, 0);
    return true;
}

namespace {

void typeKeyOf(NSString* chars, NSEventModifierFlags flags)
{
    NSWindow* w = app()->keyWindow();
    // Addressed to the key window's number, or 0 when no window is key; the same string serves as
    // characters and charactersIgnoringModifiers, with key code 0 at the zero point.
    app()->enqueueEvent(
        NSEvent::keyEventWithType_location_modifierFlags_timestamp_windowNumber_context_characters_charactersIgnoringModifiers_isARepeat_keyCode(
            NSEventTypeKeyDown, NSZeroPoint, flags, Clock::now(), w ? w->windowNumber() : 0, nullptr, chars, chars, false, 0));
    deliver();
}

}  // namespace

void typeKey(std::string const& characters, NSEventModifierFlags flags)
{
    typeKeyOf(NSString::stringWithUTF8String(characters.c_str()), flags);
}

void typeKeyUnits(std::u16string const& units, NSEventModifierFlags flags)
{
    // Guards the reinterpret_cast below, which needs both unit types to be the same size.
    static_assert(sizeof(char16_t) == sizeof(unichar), "UTF-16 units");
    typeKeyOf(NSString::stringWithCharacters_length(reinterpret_cast<const unichar*>(units.data()), units.size()),
              flags);
}

void typeText(std::string const& text)
{
    NSString* s = NSString::stringWithUTF8String(text.c_str());
    // When s is null nothing is typed; otherwise each pass covers one composed sequence, so "e"
    // followed by U+0301 is a single key of two units.
    for (NSUInteger i = 0; s && i < s->length();) {
        NSRange c = s->rangeOfComposedCharacterSequenceAtIndex(i);
        std::basic_string<unichar> units(c.length, 0);
        s->getCharacters_range(&units[0], c);
        // The units go back to UTF-8 for typeKey, one key down per sequence.
        typeKey(utf8(NSString::stringWithCharacters_length(units.data(), units.size())), 0);
        i = NSMaxRange(c);
    }
}

bool typeInto(NSControl* control, std::string const& text)
{
    // Nothing is typed unless the control is in a window and becomes its first responder.
    if (!control || !control->window() || !control->window()->makeFirstResponder(control))
        return false;
    typeText(text);
    return true;
}

bool choosePopUpItem(NSPopUpButton* popUp, NSInteger index)
{
    if (!popUp)
        return false;
    bool chosen = popUp->chooseItemAtIndex(index);
    // Windows are updated whether or not the choice succeeded; the answer is the pop-up's own.
    app()->updateWindows();
    return chosen;
}

bool choosePopUpItemWithTitle(NSPopUpButton* popUp, std::string const& title)
{
    return popUp && choosePopUpItem(popUp, popUp->indexOfItemWithTitle(NSString::stringWithUTF8String(title.c_str())));
}

bool pickComboBoxItem(NSComboBox* comboBox, NSInteger index)
{
    if (!comboBox)
        return false;
    bool picked = comboBox->pickItemAtIndex(index);
    app()->updateWindows();
    return picked;
}

void closeFromTitleBar(NSWindow* window)
{
    if (!window)
        return;
    // The window itself is passed as the sender.
    window->performClose(window);
    app()->updateWindows();
}

void activateApp() { app()->activateIgnoringOtherApps(true); }

void deactivateApp() { app()->deactivate(); }

NSUInteger runPasses(NSUInteger n) { return app()->runPasses(n); }

void advanceClock(double seconds)
{
    Clock::advance(seconds);
    // One pass of the loop follows, so anything the loop checks against the clock sees the new
    // time.
    app()->runPasses(1);
}

void scriptModal(std::vector<std::function<void()>> steps)
{
    // A new Script replaces any earlier one in script(), and the driver captures its own pointer
    // to it, so the steps live as long as the driver does.
    auto s = std::make_shared<Script>();
    s->steps = std::move(steps);
    script() = s;
    NSApplication::setModalDriver([s]() {
        // Each driver call runs at most one step, and next moves on before the step runs, so
        // modalStepsRun already counts the step in progress.
        if (s->next < s->steps.size()) {
            // Copied out first, so the step stays alive if it clears or replaces the script while
            // it runs.
            auto step = s->steps[s->next++];
            step();
            return;
        }
        s->ranDry = true;
        // With no steps left the session is aborted instead of waiting; ranDry stays set until a
        // new script or clearModalScript replaces the pointer.
        NSApplication::sharedApplication()->abortModal();
    });
}

// Both answer false or 0 when no script is installed.
bool modalScriptRanDry() { return script() && script()->ranDry; }

size_t modalStepsRun() { return script() ? script()->next : 0; }

void clearModalScript()
{
    // Drops the script and the driver; the Script is freed once the driver's captured pointer goes
    // too.
    script().reset();
    NSApplication::setModalDriver(nullptr);
}

std::string describeWindow(NSWindow* window)
{
    if (!window)
        return "";
    std::ostringstream o;
    o << "window " << quoted(utf8(window->title())) << (window->isKeyWindow() ? " key" : "")
      << (window->isVisible() ? " visible" : " hidden") << " frame " << rectText(window->frame()) << "\n";
    // Views with an empty description, plain views and field editors among them, give no line; the
    // rest are indented two spaces.
    for (NSView* v : viewsOf(window)) {
        std::string d = describeView(v);
        if (!d.empty())
            o << "  " << d << "\n";
    }
    return o.str();
}

std::string describeDisplayList(NSWindow* window)
{
    return window ? nuvappkit::describeDisplayList(window->displayList()) : "";
}

std::vector<std::string> subviewOrder(NSView* view)
{
    std::vector<std::string> names;
    // Hidden subviews are listed too, in subviewList order, by their class names.
    if (view)
        for (NSView* v : view->subviewList())
            names.push_back(v->classNameOfInstance());
    return names;
}

// bounds is converted with a nullptr target, so the rect is in window coordinates; a null view
// gives NSZeroRect.
NSRect frameInWindow(NSView* view) { return view ? view->convertRect_toView(view->bounds(), nullptr) : NSZeroRect; }

std::vector<NSEvent*> postedEvents() { return app()->postedEvents(); }

int beepCount() { return nuvappkit::beepCount(); }

NSUInteger monitorCount() { return NSEvent::localMonitorCount(); }

}  // namespace automation
}  // namespace nuvappkit
