/*
 * Creates autoreleased descriptors holding a name and a size. Traits are not set here; callers
 * such as NSFont::fontDescriptor set them afterwards with setSymbolicTraits.
 */
#include "platform/appkit/NSFontDescriptor.h"

#include "platform/appkit/NSString.h"

NSFontDescriptor* NSFontDescriptor::fontDescriptorWithName_size(std::string const& name, CGFloat size)
{
    NSFontDescriptor* d = static_cast<NSFontDescriptor*>(alloc<NSFontDescriptor>()->init());
    d->_name = name;
    d->_size = size;
    return static_cast<NSFontDescriptor*>(d->autorelease());
}

NSString* NSFontDescriptor::fontName() const { return NSString::stringWithUTF8String(_name.c_str()); }
