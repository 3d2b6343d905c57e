#pragma once
// Fonts from a configurable installed set, and the one fixed metric model every text size comes
// from, so that sizes are the same on every machine:
//   - each UTF-16 unit advances by 0.5 x the point size (bold and italic alike);
//   - a line is (point size + 4) high;
//   - text wraps greedily at spaces to fit a width; a word wider than the width breaks between
//     units; "\n" always starts a new line.
#include <string>
#include <vector>

#include "platform/appkit/NSFontDescriptor.h"
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSAffineTransform;
class NSString;

class NSFont : public NSObject {
public:
    static const char* className() { return "NSFont"; }
    // Autoreleased; nil for a name that is not installed. A size of 0 or less means 12.
    static NSFont* fontWithName_size(NSString* name, CGFloat size);
    static NSFont* fontWithName_size(std::string const& name, CGFloat size);
    // The system fonts are always there, whatever is installed.
    static NSFont* systemFontOfSize(CGFloat size);
    static NSFont* boldSystemFontOfSize(CGFloat size);
    static CGFloat systemFontSize() { return 13; }
    static CGFloat smallSystemFontSize() { return 11; }
    // The font with the descriptor's name and traits; a transform gives the size by its m11 (Cocoa scales
    // the matrix by the point size).
    static NSFont* fontWithDescriptor_textTransform(NSFontDescriptor* descriptor, NSAffineTransform* transform);

    // The installed set. Until configured: the system faces, Helvetica, Times and Courier families.
    static void setInstalledFontNames(std::vector<std::string> const& names);
    static bool isInstalled(std::string const& name);
    static const char* systemFontName() { return "LucidaGrande"; }
    static const char* boldSystemFontName() { return "LucidaGrande-Bold"; }

    NSString* fontName() const;
    std::string const& name() const { return _name; }
    CGFloat pointSize() const { return _size; }
    NSFontSymbolicTraits traits() const { return _traits; }
    NSFontDescriptor* fontDescriptor() const;
    bool isEqual(NSObject* other) const override;

    // The metric model.
    static CGFloat advanceOfUnits(NSUInteger units, CGFloat size) { return 0.5 * size * (CGFloat)units; }
    static CGFloat lineHeightOfSize(CGFloat size) { return size + 4; }
    CGFloat lineHeight() const { return lineHeightOfSize(_size); }
    // The size of text laid out in this font; width <= 0 means no wrapping.
    NSSize sizeOfText(std::basic_string<unichar> const& text, CGFloat wrapWidth) const;
    // Lines after wrapping, as [start, end) unit offsets into text.
    static std::vector<std::pair<size_t, size_t>> wrapLines(std::basic_string<unichar> const& text, CGFloat size, CGFloat wrapWidth);

    static NSFont* make(std::string const& name, CGFloat size, NSFontSymbolicTraits traits);

private:
    std::string _name;
    CGFloat _size;
    NSFontSymbolicTraits _traits;
};
