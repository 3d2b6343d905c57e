#pragma once
// Converts fonts between faces of a family by trait.
#include "platform/appkit/NSFontDescriptor.h"
#include "platform/appkit/NSObject.h"

class NSFont;

typedef NSUInteger NSFontTraitMask;
enum : NSFontTraitMask {
    NSItalicFontMask = 1,
    NSBoldFontMask = 2,
    NSUnboldFontMask = 4,
    NSUnitalicFontMask = 16777216,
};

class NSFontManager : public NSObject {
public:
    static const char* className() { return "NSFontManager"; }
    static NSFontManager* sharedFontManager();

    // The face of the family with the trait added (or removed for the "un" masks): the family name
    // with "-Bold", "-Italic" or "-BoldItalic". When that face is not installed the font comes back
    // unchanged, as Cocoa does. Nil for nil.
    NSFont* convertFont_toHaveTrait(NSFont* font, NSFontTraitMask trait);
};
