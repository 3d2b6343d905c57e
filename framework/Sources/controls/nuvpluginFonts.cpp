/*
 * Builds the controls' interface fonts. Plain and bold faces come from fixed name chains, where
 * the first installed name wins and the system font stands in when none is found. Bold variants
 * also pass through the font manager's bold trait. Italics are made by shearing the upright face
 * with a fixed slant and then asking for the italic trait. The public functions choose the sizes:
 * 10 for panels, 12 for modal dialogs and 9 for panel text fields.
 */
#include "framework/Sources/controls/nuvpluginFonts.h"

#include "framework/utils/Numeric.h"
#include "platform/appkit/NSAffineTransform.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSFontManager.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kPlainNames[] = {"LucidaGrandeUI", "LucidaGrande", "HelveticaNeueDeskInterface-Regular",
                                   "HelveticaNeue-Regular"};
const char* const kBoldNames[] = {"LucidaGrandeUI-Bold", "LucidaGrande-Bold", "HelveticaNeueDeskInterface-Bold",
                                  "HelveticaNeue-Bold"};

// The italic slant, 11 degrees, worked out once at load.
const NSAffineTransformStruct kSlant = {1, 0, nuv::utils::tan(0.19198621771937624, 1e-10), 1, 0, 0};

// A null face gives null. The matrix shifts x by the tangent of the slant for each unit of y, and
// scaling it by the size makes the transform carry the point size too.
NSFont* slanted(NSFont* upright, double size)
{
    if (!upright)
        return nullptr;
    NSAffineTransform* transform = static_cast<NSAffineTransform*>(alloc<NSAffineTransform>()->init());
    transform->setTransformStruct(kSlant);
    transform->scaleBy(size);
    NSFont* font = NSFont::fontWithDescriptor_textTransform(upright->fontDescriptor(), transform);
    transform->release();
    return font;
}

NSFont* bold(double size)
{
    return NSFontManager::sharedFontManager()->convertFont_toHaveTrait(baseBoldFontMac(size), NSBoldFontMask);
}

NSFont* italic(double size)
{
    // The plain face is slanted first, and then the italic trait is asked of the slanted font.
    return NSFontManager::sharedFontManager()->convertFont_toHaveTrait(slanted(basePlainFontMac(size), size),
                                                                       NSItalicFontMask);
}

NSFont* boldItalic(double size)
{
    NSFontManager* manager = NSFontManager::sharedFontManager();
    // The order is slant, then the bold trait, then the italic trait on the result.
    NSFont* font = manager->convertFont_toHaveTrait(slanted(baseBoldFontMac(size), size), NSBoldFontMask);
    return manager->convertFont_toHaveTrait(font, NSItalicFontMask);
}

}  // namespace

NSFont* basePlainFontMac(double size)
{
    // Names are tried in order; a name that is not installed gives null, and the next one is
    // tried.
    for (const char* name : kPlainNames)
        if (NSFont* font = NSFont::fontWithName_size(std::string(name), size))
            return font;
    return NSFont::systemFontOfSize(size);
}

NSFont* baseBoldFontMac(double size)
{
    for (const char* name : kBoldNames)
        if (NSFont* font = NSFont::fontWithName_size(std::string(name), size))
            return font;
    return NSFont::boldSystemFontOfSize(size);
}

NSFont* panelPlainFontMac() { return basePlainFontMac(10); }
NSFont* modalPlainFontMac() { return basePlainFontMac(12); }
// Panel text fields use 9 points, one smaller than panel labels.
NSFont* panelPlainTextFieldFontMac() { return basePlainFontMac(9); }
NSFont* panelBoldFontMac() { return bold(10); }
NSFont* modalBoldFontMac() { return bold(12); }
NSFont* panelItalicFontMac() { return italic(10); }
NSFont* modalItalicFontMac() { return italic(12); }
NSFont* panelBoldItalicFontMac() { return boldItalic(10); }
NSFont* modalBoldItalicFontMac() { return boldItalic(12); }

}  // namespace plugin
}  // namespace nuv
