/*
 * Edits the attributes and text of an attributed string whose units each point to a shared
 * attribute record. Attribute edits copy a unit's record before changing it. A per-call map makes
 * units that shared one record share the one new copy, so a run stays a run. Text edits give new
 * units a neighbour's record, and appending shares the other string's records.
 */
#include "platform/appkit/NSMutableAttributedString.h"

#include <map>

#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSString.h"

namespace {
// A nil name, or one without UTF-8 text, maps to the empty key.
std::string key(NSString* name)
{
    const char* s = name ? name->UTF8String() : nullptr;
    return s ? s : "";
}
}  // namespace

void NSMutableAttributedString::addAttribute_value_range(NSString* name, NSObject* value, NSRange range)
{
    // A nil name or value changes nothing; otherwise a one-entry dictionary goes through
    // addAttributes_range.
    if (!name || !value)
        return;
    NSDictionary* d = NSDictionary::dictionaryWithPairs({{name, value}});
    addAttributes_range(d, range);
}

void NSMutableAttributedString::addAttributes_range(NSDictionary* attributes, NSRange range)
{
    if (!attributes)
        return;
    // The range is clipped: with 10 units and range (8, 5), end is min(10, 8 + 5) = 10, so units 8
    // and 9 change. A location past the end changes nothing.
    NSUInteger end = std::min<NSUInteger>(_units.size(), range.location + std::min<NSUInteger>(range.length, _units.size()));
    // Units that shared attributes keep sharing them.
    std::map<const Attributes*, AttributesRef> changed;
    for (NSUInteger i = range.location; i < end; ++i) {
        // The copy made for the first unit with a given record is reused by every later unit with
        // it, so units 2 to 5 sharing record R all end up on one copy of R.
        auto& slot = changed[_attributes[i].get()];
        if (!slot) {
            auto a = std::make_shared<Attributes>(*_attributes[i]);
            for (auto const& e : attributes->entries()) {
                std::string k = key(e.first);
                auto old = a->values.find(k);
                if (old != a->values.end())
                    old->second->release();
                // Values are retained as they are stored.
                a->values[k] = e.second->retain();
            }
            slot = a;
        }
        _attributes[i] = slot;
    }
}

void NSMutableAttributedString::removeAttribute_range(NSString* name, NSRange range)
{
    std::string k = key(name);
    NSUInteger end = std::min<NSUInteger>(_units.size(), range.location + std::min<NSUInteger>(range.length, _units.size()));
    std::map<const Attributes*, AttributesRef> changed;
    for (NSUInteger i = range.location; i < end; ++i) {
        auto& slot = changed[_attributes[i].get()];
        if (!slot) {
            auto a = std::make_shared<Attributes>(*_attributes[i]);
            auto old = a->values.find(k);
            if (old != a->values.end()) {
                old->second->release();
                a->values.erase(old);
            }
            slot = a;
        }
        _attributes[i] = slot;
    }
}

void NSMutableAttributedString::setAttributes_range(NSDictionary* attributes, NSRange range)
{
    // One new record, empty for nil attributes, is shared by every unit of the range.
    auto a = std::make_shared<Attributes>();
    if (attributes)
        for (auto const& e : attributes->entries())
            a->values[key(e.first)] = e.second->retain();
    NSUInteger end = std::min<NSUInteger>(_units.size(), range.location + std::min<NSUInteger>(range.length, _units.size()));
    for (NSUInteger i = range.location; i < end; ++i)
        _attributes[i] = a;
}

void NSMutableAttributedString::replaceCharactersInRange_withString(NSRange range, NSString* string)
{
    // Start and length are clipped: with 5 units, range (3, 10) gives start 3 and length 2.
    NSUInteger start = std::min<NSUInteger>(range.location, _units.size());
    NSUInteger length = std::min<NSUInteger>(range.length, _units.size() - start);
    std::basic_string<unichar> units;
    if (string) {
        units.resize(string->length());
        if (!units.empty())
            string->getCharacters_range(&units[0], NSMakeRange(0, units.size()));
    }
    AttributesRef a;
    // The record is taken before the erase, since at the start it may belong to the first unit
    // about to be replaced; the shared pointer keeps it alive.
    if (start > 0)
        a = _attributes[start - 1];
    else if (start < _attributes.size())
        a = _attributes[start];
    else
        a = std::make_shared<Attributes>();
    _units.replace(start, length, units);
    _attributes.erase(_attributes.begin() + start, _attributes.begin() + start + length);
    // Every new unit points to that one record.
    _attributes.insert(_attributes.begin() + start, units.size(), a);
}

void NSMutableAttributedString::appendAttributedString(NSAttributedString* other)
{
    if (!other)
        return;
    // The units are appended directly; nil adds nothing.
    _units += other->_units;
    // Share the other string's attribute records.
    _attributes.insert(_attributes.end(), other->_attributes.begin(), other->_attributes.end());
}
