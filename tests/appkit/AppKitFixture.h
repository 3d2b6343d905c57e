/*
 * Gives AppKit tests manual time and an autorelease pool for each test, and after each test resets
 * the main run loop and the shared application before draining that pool. Recorder answers only
 * the "note:" selector itself: it appends "tag:text" to a log the caller owns, or "tag:nil" when
 * the argument is not an NSString, then runs onNote. It also counts its own destruction through an
 * optional counter.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSString.h"

// Manual time, a pool per test, and a clean loop and application afterwards.
class AppKitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        pool = NSAutoreleasePool::push();
    }
    void TearDown() override
    {
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }
    static NSString* str(const char* s) { return NSString::stringWithUTF8String(s); }

    NSAutoreleasePool* pool = nullptr;
};

// Writes "tag:argument" into a log for each selector it knows; counts its own deallocation.
class Recorder : public NSObject {
public:
    static const char* className() { return "Recorder"; }
    // Returns null when NSObject::init fails. The log and the counter are borrowed pointers that
    // must outlive the object, and deallocs may be null.
    Recorder* initWithLog(std::vector<std::string>* log, std::string const& tag, int* deallocs = nullptr)
    {
        if (!NSObject::init())
            return nullptr;
        _log = log;
        _tag = tag;
        _deallocs = deallocs;
        return this;
    }
    std::function<void()> onNote;

    // Claiming "note:" lets senders that check respondsToSelector deliver it; every other selector
    // gets NSObject's answer.
    bool respondsToSelector(SEL s) const override { return s == SEL("note:") || NSObject::respondsToSelector(s); }

protected:
    bool performSelectorImpl(SEL s, NSObject* arg, NSObject** result) override
    {
        if (s != SEL("note:"))
            return NSObject::performSelectorImpl(s, arg, result);
        NSString* text = dynamic_cast<NSString*>(arg);
        _log->push_back(_tag + ":" + (text ? text->UTF8String() : "nil"));
        // onNote runs after the line is appended, so a callback already sees its own note in the
        // log.
        if (onNote)
            onNote();
        return true;
    }
    ~Recorder() override
    {
        if (_deallocs)
            ++*_deallocs;
    }

private:
    std::vector<std::string>* _log;
    std::string _tag;
    int* _deallocs;
};
