/*
 * Builds autoreleased fonts from a name, size and trait bits, checked against a process-wide set
 * of installed names that setInstalledFontNames replaces wholesale. The system names count as
 * installed whatever the set holds. Traits come from substrings of the face name, plus any a
 * descriptor adds. wrapLines splits UTF-16 text into line ranges under the fixed metric model, and
 * sizeOfText measures the widest range and counts the lines.
 */
#include "platform/appkit/NSFont.h"

#include <algorithm>
#include <set>

#include "platform/appkit/NSAffineTransform.h"
#include "platform/appkit/NSString.h"

namespace {

std::set<std::string>& installed()
{
    // Heap-allocated and never destroyed, so it stays usable during static destruction.
    static std::set<std::string>* names = new std::set<std::string>{
        "LucidaGrande", "LucidaGrande-Bold", "Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
        "Helvetica-BoldOblique", "Times-Roman", "Times-Bold", "Courier", "Courier-Bold"};
    return *names;
}

// A substring test: "Helvetica-BoldOblique" gives bold and italic, while "Courier" gives 0.
NSFontSymbolicTraits traitsOfName(std::string const& name)
{
    NSFontSymbolicTraits t = 0;
    if (name.find("Bold") != std::string::npos)
        t |= NSFontBoldTrait;
    if (name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos)
        t |= NSFontItalicTrait;
    return t;
}

std::string utf8(NSString* s)
{
    const char* c = s ? s->UTF8String() : nullptr;
    return c ? c : "";
}

}  // namespace

void NSFont::setInstalledFontNames(std::vector<std::string> const& names)
{
    installed() = std::set<std::string>(names.begin(), names.end());
}

bool NSFont::isInstalled(std::string const& name)
{
    return name == systemFontName() || name == boldSystemFontName() || installed().count(name) > 0;
}

NSFont* NSFont::make(std::string const& name, CGFloat size, NSFontSymbolicTraits traits)
{
    NSFont* f = static_cast<NSFont*>(alloc<NSFont>()->init());
    f->_name = name;
    // A non-positive size becomes 12; the system-font makers substitute 13 before reaching here.
    f->_size = size > 0 ? size : 12;
    f->_traits = traits;
    return static_cast<NSFont*>(f->autorelease());
}

NSFont* NSFont::fontWithName_size(NSString* name, CGFloat size) { return name ? fontWithName_size(utf8(name), size) : nullptr; }

NSFont* NSFont::fontWithName_size(std::string const& name, CGFloat size)
{
    if (!isInstalled(name))
        return nullptr;
    return make(name, size, traitsOfName(name));
}

NSFont* NSFont::systemFontOfSize(CGFloat size) { return make(systemFontName(), size > 0 ? size : systemFontSize(), 0); }

NSFont* NSFont::boldSystemFontOfSize(CGFloat size)
{
    return make(boldSystemFontName(), size > 0 ? size : systemFontSize(), NSFontBoldTrait);
}

NSFont* NSFont::fontWithDescriptor_textTransform(NSFontDescriptor* descriptor, NSAffineTransform* transform)
{
    if (!descriptor)
        return nullptr;
    // A text transform carries the size (its matrix is scaled by the point size), so the
    // descriptor's own size only counts without one.
    CGFloat size = descriptor->pointSize();
    // Only m11 is read, so a transform scaled by 24 gives size 24 whatever the descriptor says.
    if (transform)
        size = transform->transformStruct().m11;
    // The name must be installed. The descriptor's traits are ORed onto those taken from the name
    // and can never clear one.
    NSFont* f = fontWithName_size(descriptor->name(), size);
    if (f)
        f->_traits |= descriptor->symbolicTraits();
    return f;
}

NSString* NSFont::fontName() const { return NSString::stringWithUTF8String(_name.c_str()); }

NSFontDescriptor* NSFont::fontDescriptor() const
{
    NSFontDescriptor* d = NSFontDescriptor::fontDescriptorWithName_size(_name, _size);
    d->setSymbolicTraits(_traits);
    return d;
}

bool NSFont::isEqual(NSObject* other) const
{
    const NSFont* f = dynamic_cast<const NSFont*>(other);
    // Equality is by name, size and traits; anything that is not an NSFont is unequal.
    return f && f->_name == _name && f->_size == _size && f->_traits == _traits;
}

std::vector<std::pair<size_t, size_t>> NSFont::wrapLines(std::basic_string<unichar> const& text, CGFloat size, CGFloat wrapWidth)
{
    std::vector<std::pair<size_t, size_t>> lines;
    size_t perLine = 0;
    // perLine is the number of units that fit. Width 60 at size 12 gives 60/6 = 10, and the
    // epsilon keeps an exact quotient from rounding down to 9. It is at least 1 so a tiny width
    // still advances, and it stays 0 for no wrapping.
    if (wrapWidth > 0)
        perLine = std::max<size_t>(1, (size_t)(wrapWidth / advanceOfUnits(1, size) + 1e-9));
    size_t start = 0;
    while (true) {
        size_t nl = text.find((unichar)'\n', start);
        size_t end = nl == std::basic_string<unichar>::npos ? text.size() : nl;
        // Wrap [start, end) into lines of at most perLine units.
        size_t s = start;
        while (perLine && end - s > perLine) {
            size_t cut = s + perLine;
            // rfind from cut finds the last space at or before cut; the line ends there and the
            // space is dropped. For "hello world" with perLine 8: cut is 8, the space is at 5,
            // giving lines [0,5) and [6,11).
            size_t space = text.rfind((unichar)' ', cut);
            if (space != std::basic_string<unichar>::npos && space > s) {
                lines.emplace_back(s, space);
                s = space + 1;
            } else {
                lines.emplace_back(s, cut);
                s = cut;
            }
        }
        // The remainder is always pushed, so an empty paragraph or a trailing "\n" yields an empty
        // line.
        lines.emplace_back(s, end);
        if (nl == std::basic_string<unichar>::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

NSSize NSFont::sizeOfText(std::basic_string<unichar> const& text, CGFloat wrapWidth) const
{
    // Empty text is one line high with zero width.
    if (text.empty())
        return NSMakeSize(0, lineHeight());
    auto lines = wrapLines(text, _size, wrapWidth);
    size_t widest = 0;
    for (auto const& l : lines)
        widest = std::max(widest, l.second - l.first);
    // For "hello world" at size 12 and width 60: 2 lines, the widest 5 units, giving 30 by 2 x 16
    // = 32.
    return NSMakeSize(advanceOfUnits(widest, _size), lineHeight() * (CGFloat)lines.size());
}
