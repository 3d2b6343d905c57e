#pragma once
// The notification centre: observers registered by name and sender. Only registration and removal
// are kept for now; nothing posts yet.
#include <string>
#include <vector>

#include "platform/appkit/NSObject.h"

class NSString;

class NSNotificationCenter : public NSObject {
public:
    static const char* className() { return "NSNotificationCenter"; }
    static NSNotificationCenter* defaultCenter();

    // A nil name or object observes every name or sender. The observer is not retained.
    void addObserver_selector_name_object(NSObject* observer, SEL selector, NSString* name, NSObject* object);
    void removeObserver(NSObject* observer);
    // Registrations of the observer (for tests).
    NSUInteger observationCount(NSObject* observer) const;

private:
    struct Observation {
        NSObject* observer;
        SEL selector;
        std::string name;
        NSObject* object;
    };
    std::vector<Observation> _observations;
};
