#pragma once
// The general pasteboard, kept in the process: an ordered list of items, which are strings.
// Tests fill it by clearing and writing, and can take it away to pose as a system without one.
#include <vector>

#include "platform/appkit/NSObject.h"

class NSArray;

class NSPasteboard : public NSObject {
public:
    static const char* className() { return "NSPasteboard"; }
    // Nil while the pasteboard is taken away.
    static NSPasteboard* generalPasteboard();
    static void setGeneralPasteboardAvailable(bool available);

    // Empties the pasteboard and answers the new change count.
    NSInteger clearContents();
    // Appends the objects; refuses the whole array (and writes nothing) when one is not a string.
    bool writeObjects(NSArray* objects);
    // Autoreleased array of the items that are instances of one of the classes, in order; nil
    // when no class is given. The options are not used.
    NSArray* readObjectsForClasses_options(std::vector<Class> const& classes, NSObject* options);
    NSInteger changeCount() const { return _changeCount; }

protected:
    ~NSPasteboard() override;

private:
    std::vector<NSObject*> _items;
    NSInteger _changeCount;
};
