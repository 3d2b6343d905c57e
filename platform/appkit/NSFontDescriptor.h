/*
 * Declares the trait bits shared by fonts, descriptors and the font manager. It also declares the
 * descriptor that NSFont::fontDescriptor produces and fontWithDescriptor_textTransform reads back.
 */
#pragma once
// What names a font: its name, size and trait bits.
#include <string>

#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

typedef uint32_t NSFontSymbolicTraits;
enum : NSFontSymbolicTraits {
    // These bits differ from NSFontTraitMask values, and convertFont_toHaveTrait translates
    // between the two.
    NSFontItalicTrait = 1u << 0,
    NSFontBoldTrait = 1u << 1,
};

class NSString;

class NSFontDescriptor : public NSObject {
public:
    static const char* className() { return "NSFontDescriptor"; }
    // Autoreleased.
    static NSFontDescriptor* fontDescriptorWithName_size(std::string const& name, CGFloat size);

    NSString* fontName() const;
    std::string const& name() const { return _name; }
    CGFloat pointSize() const { return _size; }
    NSFontSymbolicTraits symbolicTraits() const { return _traits; }
    void setSymbolicTraits(NSFontSymbolicTraits traits) { _traits = traits; }

private:
    std::string _name;
    CGFloat _size;
    NSFontSymbolicTraits _traits;
};
