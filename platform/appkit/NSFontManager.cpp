/*
 * Finds the family by cutting the font name at its first dash, applies the requested trait changes
 * to the font's bits, and rebuilds a face name from the result.
 */
#include "platform/appkit/NSFontManager.h"

#include "platform/appkit/NSFont.h"

NSFontManager* NSFontManager::sharedFontManager()
{
    static NSFontManager* shared = static_cast<NSFontManager*>(alloc<NSFontManager>()->init());
    return shared;
}

NSFont* NSFontManager::convertFont_toHaveTrait(NSFont* font, NSFontTraitMask trait)
{
    if (!font)
        return nullptr;
    std::string family = font->name();
    // "Helvetica-Oblique" gives the family "Helvetica". The "un" masks are applied after the
    // additions, so asking for bold and unbold together removes bold.
    std::size_t dash = family.find('-');
    if (dash != std::string::npos)
        family.erase(dash);
    NSFontSymbolicTraits traits = font->traits();
    if (trait & NSBoldFontMask)
        traits |= NSFontBoldTrait;
    if (trait & NSItalicFontMask)
        traits |= NSFontItalicTrait;
    if (trait & NSUnboldFontMask)
        traits &= ~NSFontBoldTrait;
    if (trait & NSUnitalicFontMask)
        traits &= ~NSFontItalicTrait;
    std::string face = family;
    // Faces are named "Italic", so Helvetica made italic asks for "Helvetica-Italic". That face is
    // not in the default set, so the font comes back unchanged.
    if ((traits & NSFontBoldTrait) && (traits & NSFontItalicTrait))
        face += "-BoldItalic";
    else if (traits & NSFontBoldTrait)
        face += "-Bold";
    else if (traits & NSFontItalicTrait)
        face += "-Italic";
    if (!NSFont::isInstalled(face))
        return font;
    return NSFont::make(face, font->pointSize(), traits);
}
