#pragma once
// What a window tells its delegate. The defaults mean "not implemented": a window closes when
// windowShouldClose is not implemented, and notifications go nowhere.
class NSNotification;
class NSObject;

class NSWindowDelegate {
public:
    virtual ~NSWindowDelegate() = default;
    virtual bool windowShouldClose(NSObject* sender)
    {
        (void)sender;
        return true;
    }
    virtual void windowWillClose(NSNotification* notification) { (void)notification; }
    virtual void windowDidBecomeKey(NSNotification* notification) { (void)notification; }
    virtual void windowDidResignKey(NSNotification* notification) { (void)notification; }
    virtual void windowDidResize(NSNotification* notification) { (void)notification; }
    virtual void windowDidMove(NSNotification* notification) { (void)notification; }
};
