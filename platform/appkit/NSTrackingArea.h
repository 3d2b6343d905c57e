#pragma once
// A rectangle of a view that reports the pointer entering, leaving and moving inside it to its
// owner. The owner is not retained; the user info is.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSDictionary;
class NSView;

typedef NSUInteger NSTrackingAreaOptions;
enum : NSTrackingAreaOptions {
    NSTrackingMouseEnteredAndExited = 0x01,
    NSTrackingMouseMoved = 0x02,
    NSTrackingCursorUpdate = 0x04,
    NSTrackingActiveWhenFirstResponder = 0x10,
    NSTrackingActiveInKeyWindow = 0x20,
    NSTrackingActiveInActiveApp = 0x40,
    NSTrackingActiveAlways = 0x80,
    NSTrackingAssumeInside = 0x100,
    NSTrackingInVisibleRect = 0x200,
    NSTrackingEnabledDuringMouseDrag = 0x400,
};

class NSTrackingArea : public NSObject {
public:
    static const char* className() { return "NSTrackingArea"; }

    virtual NSTrackingArea* initWithRect_options_owner_userInfo(NSRect rect, NSTrackingAreaOptions options,
                                                                NSObject* owner, NSDictionary* userInfo);
    NSRect rect() const { return _rect; }
    NSTrackingAreaOptions options() const { return _options; }
    NSObject* owner() const { return _owner; }
    NSDictionary* userInfo() const { return _userInfo; }

    // Tracking state kept by the window.
    bool isInside() const { return _inside; }
    void setInside(bool inside) { _inside = inside; }
    NSView* view() const { return _view; }
    void setView(NSView* view) { _view = view; }

protected:
    ~NSTrackingArea() override;

private:
    NSRect _rect;
    NSTrackingAreaOptions _options;
    NSObject* _owner;
    NSDictionary* _userInfo;
    NSView* _view;
    bool _inside;
};
