#pragma once
// A string with attributes on ranges of its UTF-16 units. Its size follows the metric model of
// NSFont, per unit in the unit's font (Helvetica 12 where none is set), lines broken at "\n".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSRange.h"

class NSDictionary;
class NSFont;
class NSMutableAttributedString;
class NSString;

extern NSString* const NSFontAttributeName;
extern NSString* const NSForegroundColorAttributeName;
extern NSString* const NSBackgroundColorAttributeName;
extern NSString* const NSUnderlineStyleAttributeName;
extern NSString* const NSParagraphStyleAttributeName;

class NSAttributedString : public NSObject {
public:
    static const char* className() { return "NSAttributedString"; }

    NSObject* init() override;
    virtual NSAttributedString* initWithString(NSString* string);
    virtual NSAttributedString* initWithString_attributes(NSString* string, NSDictionary* attributes);
    virtual NSAttributedString* initWithAttributedString(NSAttributedString* other);

    // Autoreleased.
    NSString* string() const;
    std::basic_string<unichar> const& units() const { return _units; }
    NSUInteger length() const { return _units.size(); }
    // Autoreleased; nil outside the string. effectiveRange receives the run holding index.
    NSDictionary* attributesAtIndex_effectiveRange(NSUInteger index, NSRange* effectiveRange) const;
    NSObject* attribute_atIndex_effectiveRange(NSString* name, NSUInteger index, NSRange* effectiveRange) const;
    bool isEqualToAttributedString(NSAttributedString* other) const;
    bool isEqual(NSObject* other) const override;

    NSSize size() const;
    // Records a string item with its runs into the current graphics context.
    void drawInRect(NSRect rect) const;
    void drawAtPoint(NSPoint point) const;

    // A mutable copy owned by the caller.
    NSMutableAttributedString* mutableCopy() const;

    // The attributes of the runs as a display list records them.
    std::vector<nuvappkit::TextRun> textRuns() const;
    // The font at index, or the default font.
    NSFont* fontAtIndex(NSUInteger index) const;

protected:
    friend class NSMutableAttributedString;
    struct Attributes {
        std::map<std::string, NSObject*> values;
        Attributes() = default;
        Attributes(Attributes const& other);
        Attributes& operator=(Attributes const&) = delete;
        ~Attributes();
    };
    typedef std::shared_ptr<const Attributes> AttributesRef;

    ~NSAttributedString() override;
    NSRange runAt(NSUInteger index) const;

    std::basic_string<unichar> _units;
    std::vector<AttributesRef> _attributes;  // one per unit
};
