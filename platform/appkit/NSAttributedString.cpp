/*
 * Stores text as UTF-16 units with one shared, immutable attribute set per unit. A run is a
 * stretch of adjacent units pointing at the very same set, so runs are found by pointer rather
 * than by content. Initialisers give all units one set, or share another string's sets, and
 * queries rebuild dictionaries or look keys up by their UTF-8 name. Layout walks the units with
 * fontAtIndex and the per-unit advance of NSFont, and drawing records one display item with the
 * runs into the current graphics context.
 */
#include "platform/appkit/NSAttributedString.h"

#include <algorithm>

#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSMutableAttributedString.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSParagraphStyle.h"
#include "platform/appkit/NSString.h"

namespace {
NSString* constantString(const char* text) { return alloc<NSString>()->initWithUTF8String(text); }
}  // namespace

// Built once at static initialisation and never released; their UTF-8 texts are the keys that
// fontAtIndex and textRuns look up directly.
NSString* const NSFontAttributeName = constantString("NSFont");
NSString* const NSForegroundColorAttributeName = constantString("NSColor");
NSString* const NSBackgroundColorAttributeName = constantString("NSBackgroundColor");
NSString* const NSUnderlineStyleAttributeName = constantString("NSUnderline");
NSString* const NSParagraphStyleAttributeName = constantString("NSParagraphStyle");

// Copying takes its own reference to every value, so that each Attributes owns what its destructor
// releases.
NSAttributedString::Attributes::Attributes(Attributes const& other) : values(other.values)
{
    for (auto& v : values)
        v.second->retain();
}

NSAttributedString::Attributes::~Attributes()
{
    for (auto& v : values)
        v.second->release();
}

NSObject* NSAttributedString::init() { return initWithString(nullptr); }

NSAttributedString* NSAttributedString::initWithString(NSString* string) { return initWithString_attributes(string, nullptr); }

NSAttributedString* NSAttributedString::initWithString_attributes(NSString* string, NSDictionary* attributes)
{
    if (!NSObject::init())
        return nullptr;
    if (string) {
        _units.resize(string->length());
        string->getCharacters_range(&_units[0], NSMakeRange(0, _units.size()));
    }
    // One set is shared by all units, so a fresh string is a single run; a key whose UTF-8 text is
    // null is stored under the empty key.
    auto a = std::make_shared<Attributes>();
    if (attributes)
        for (auto const& e : attributes->entries()) {
            const char* key = e.first->UTF8String();
            a->values[key ? key : ""] = e.second->retain();
        }
    _attributes.assign(_units.size(), a);
    return this;
}

NSAttributedString* NSAttributedString::initWithAttributedString(NSAttributedString* other)
{
    if (!NSObject::init())
        return nullptr;
    // Shares the other's attribute set pointers, so the run boundaries match those of other; a nil
    // other gives an empty string.
    if (other) {
        _units = other->_units;
        _attributes = other->_attributes;
    }
    return this;
}

NSAttributedString::~NSAttributedString() {}

NSString* NSAttributedString::string() const { return NSString::stringWithCharacters_length(_units.data(), _units.size()); }

NSRange NSAttributedString::runAt(NSUInteger index) const
{
    // Widens from index in both directions while the neighbours hold the same set pointer: units 0
    // to 4 with sets A A B B B give runAt(3) = {2, 3}. Callers check that index is inside the
    // string.
    NSUInteger start = index, end = index + 1;
    while (start > 0 && _attributes[start - 1] == _attributes[index])
        --start;
    while (end < _attributes.size() && _attributes[end] == _attributes[index])
        ++end;
    return NSMakeRange(start, end - start);
}

NSDictionary* NSAttributedString::attributesAtIndex_effectiveRange(NSUInteger index, NSRange* effectiveRange) const
{
    if (index >= _units.size())
        return nullptr;
    if (effectiveRange)
        *effectiveRange = runAt(index);
    std::vector<NSObject*> objects;
    std::vector<NSString*> keys;
    // Each call builds a new autoreleased dictionary with new key strings.
    for (auto const& v : _attributes[index]->values) {
        keys.push_back(NSString::stringWithUTF8String(v.first.c_str()));
        objects.push_back(v.second);
    }
    return static_cast<NSDictionary*>(
        alloc<NSDictionary>()->initWithObjects_forKeys_count(objects.data(), keys.data(), keys.size())->autorelease());
}

NSObject* NSAttributedString::attribute_atIndex_effectiveRange(NSString* name, NSUInteger index,
                                                               NSRange* effectiveRange) const
{
    if (index >= _units.size() || !name || !name->UTF8String())
        return nullptr;
    if (effectiveRange)
        *effectiveRange = runAt(index);
    auto it = _attributes[index]->values.find(name->UTF8String());
    return it == _attributes[index]->values.end() ? nullptr : it->second;
}

bool NSAttributedString::isEqualToAttributedString(NSAttributedString* other) const
{
    // Equal units mean equal lengths, so both attribute vectors can be walked by one index. Key
    // sets must match exactly, and values compare with isEqual.
    if (!other || other->_units != _units)
        return false;
    for (size_t i = 0; i < _attributes.size(); ++i) {
        auto const& a = _attributes[i]->values;
        auto const& b = other->_attributes[i]->values;
        if (a.size() != b.size())
            return false;
        for (auto const& v : a) {
            auto f = b.find(v.first);
            if (f == b.end() || !v.second->isEqual(f->second))
                return false;
        }
    }
    return true;
}

bool NSAttributedString::isEqual(NSObject* other) const
{
    return isEqualToAttributedString(dynamic_cast<NSAttributedString*>(other));
}

NSFont* NSAttributedString::fontAtIndex(NSUInteger index) const
{
    if (index < _attributes.size()) {
        // Absent or non-font values fall back to a new Helvetica 12 font, which is also used for
        // an index past the end.
        auto it = _attributes[index]->values.find("NSFont");
        if (it != _attributes[index]->values.end())
            if (NSFont* f = dynamic_cast<NSFont*>(it->second))
                return f;
    }
    return NSFont::make("Helvetica", 12, 0);
}

NSSize NSAttributedString::size() const
{
    CGFloat width = 0, height = 0, lineWidth = 0, lineHeight = 0;
    // Runs one step past the last unit so that the final line is closed like a newline. Each unit
    // adds one unit's advance at its font's size, and a line is as tall as its tallest font, or as
    // the font at that position when the line is empty. For example, "ab\nc" in one font gives a
    // width of 2 advances and a height of 2 lines; an empty string is one default line tall and 0
    // wide.
    for (size_t i = 0; i <= _units.size(); ++i) {
        NSFont* f = fontAtIndex(i < _units.size() ? i : (i ? i - 1 : 0));
        if (i == _units.size() || _units[i] == '\n') {
            if (lineHeight == 0)
                lineHeight = f->lineHeight();
            width = std::max(width, lineWidth);
            height += lineHeight;
            lineWidth = lineHeight = 0;
            continue;
        }
        lineWidth += NSFont::advanceOfUnits(1, f->pointSize());
        lineHeight = std::max(lineHeight, f->lineHeight());
    }
    return NSMakeSize(width, height);
}

std::vector<nuvappkit::TextRun> NSAttributedString::textRuns() const
{
    std::vector<nuvappkit::TextRun> runs;
    // Steps from one run to the next. Only font, colour and underline are carried into each run,
    // and values of the wrong class are ignored.
    for (NSUInteger i = 0; i < _units.size();) {
        NSRange r = runAt(i);
        nuvappkit::TextRun run{};
        run.location = r.location;
        run.length = r.length;
        NSFont* f = fontAtIndex(i);
        run.font = f->name();
        run.size = f->pointSize();
        auto const& values = _attributes[i]->values;
        auto c = values.find("NSColor");
        if (c != values.end())
            if (NSColor* color = dynamic_cast<NSColor*>(c->second)) {
                run.hasColor = true;
                run.color = nuvappkit::Rgba{color->redComponent(), color->greenComponent(), color->blueComponent(),
                                            color->alphaComponent()};
            }
        auto u = values.find("NSUnderline");
        if (u != values.end())
            if (NSNumber* n = dynamic_cast<NSNumber*>(u->second))
                run.underline = n->intValue();
        runs.push_back(run);
        i = r.location + r.length;
    }
    return runs;
}

void NSAttributedString::drawInRect(NSRect rect) const
{
    NSGraphicsContext* c = NSGraphicsContext::currentContext();
    if (!c)
        return;
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::String;
    it.rect = rect;
    NSString* s = string();
    it.text = s && s->UTF8String() ? s->UTF8String() : "";
    it.runs = textRuns();
    NSParagraphStyle* style = dynamic_cast<NSParagraphStyle*>(
        attribute_atIndex_effectiveRange(NSParagraphStyleAttributeName, 0, nullptr));
    it.alignment = (int)(style ? style->alignment() : NSTextAlignmentNatural);
    c->record(it);
}

void NSAttributedString::drawAtPoint(NSPoint point) const
{
    NSSize s = size();
    drawInRect(NSMakeRect(point.x, point.y, s.width, s.height));
}

NSMutableAttributedString* NSAttributedString::mutableCopy() const
{
    // Not autoreleased: the caller receives the reference from alloc and must release it.
    return static_cast<NSMutableAttributedString*>(
        alloc<NSMutableAttributedString>()->initWithAttributedString(const_cast<NSAttributedString*>(this)));
}
